/*
 * Finds the rectangle that holds a picture's content, and zeroes a picture's bytes. foregroundRect
 * builds one Search, which holds an ARGB32 copy and the background sample. It scans the inner
 * area, two pixels in from each edge: first for the first significant row from the top, then from
 * the bottom, then for columns outside the ones found, and only last the two-pixel frame. Every
 * test goes through significant, so a pixel counts only when enough of its neighbours also differ.
 */
#include "pdf/BitmapImageRep.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace BitmapImageRep {
namespace {

class Search {
public:
    explicit Search(const QImage &image) : m_image(image.convertToFormat(QImage::Format_ARGB32))
    {
        m_w = m_image.width();
        m_h = m_image.height();
        // foregroundRect only builds a Search for sides of 5 or more, so both mins give 2 there.
        m_background = pixel(std::min(2, m_w - 2), std::min(2, m_h - 2));
    }

    int width() const { return m_w; }
    int height() const { return m_h; }

    // Any sample, alpha included, off by more than 2.
    bool differs(int x, int y) const
    {
        const QRgb p = pixel(x, y);
        // Shifts 0, 8, 16 and 24 reach the four 8-bit samples; a sample 3 away from the
        // background's already differs.
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(int((p >> shift) & 0xFF) - int((m_background >> shift) & 0xFF)) > 2)
                return true;
        }
        return false;
    }

    // (x, y) differs and the window (inclusive) holds enough that differ:
    // 2 for each within 3 pixels of (x, y), 1 for each further away, more than 8.
    bool significant(int x, int y, int x0, int x1, int y0, int y1) const
    {
        if (!differs(x, y) || x0 > x1)
            return false;
        int score = 0;
        for (int i = x0; i <= x1; ++i) {
            for (int j = y0; j <= y1; ++j) {
                if (!differs(i, j))
                    continue;
                // A lone differing pixel scores 2 and a 2×2 speck scores 8, so neither counts; a
                // fifth differing pixel within 3 (score 10) would, as would nine further away.
                score += std::abs(i - x) < 4 && std::abs(j - y) < 4 ? 2 : 1;
                if (score > 8)
                    return true;
            }
        }
        return false;
    }

private:
    // There is no bounds check: every caller keeps x within 0..width-1 and y within 0..height-1.
    QRgb pixel(int x, int y) const { return reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x]; }

    QImage m_image;
    int m_w = 0, m_h = 0;
    QRgb m_background = 0;
};

} // namespace

QRect foregroundRect(const QImage &image)
{
    if (image.width() < 5 || image.height() < 5)
        return {};
    const Search s(image);
    const int w = s.width(), h = s.height();
    // X and Y are the last inner column and row: with a width of 10 the inner columns run 2..7.
    const int X = w - 3, Y = h - 3;
    int top = -1, bottom = -1, left = 0, right = 0;

    for (int r = 2; r <= h - 3 && top < 0; ++r) {
        for (int c = 2; c <= X; ++c) {
            // Rows above r are already known to be empty, so the window reaches one row up and
            // five down.
            if (s.significant(c, r, std::max(2, c - 5), std::min(X, c + 5), std::max(2, r - 1), std::min(Y, r + 5))) {
                top = r;
                left = right = c;
                break;
            }
        }
    }
    if (top < 0)
        return {};

    // The scan runs upwards and stops above the top row; with nothing significant below it, the
    // content is one row high.
    for (int r = Y; r > top && bottom < 0; --r) {
        for (int c = 2; c <= X; ++c) {
            if (s.significant(c, r, std::max(2, c - 5), std::min(X, c + 5), std::max(2, r - 5), std::min(Y, r + 1))) {
                bottom = r;
                left = std::min(left, c);
                right = std::max(right, c);
                break;
            }
        }
    }
    if (bottom < 0)
        bottom = top;

    auto columnHit = [&](int c, int x0, int x1) {
        for (int r = top; r <= bottom; ++r) {
            if (s.significant(c, r, x0, x1, std::max(2, r - 5), std::min(Y, r + 5)))
                return true;
        }
        return false;
    };
    // Columns outside the content found so far are tried from the outer edge inward, each against
    // every row from top to bottom; the first hit becomes the edge.
    if (left > 2) {
        for (int c = 2; c < left; ++c) {
            if (columnHit(c, std::max(2, c - 1), std::min(X, c + 5))) {
                left = c;
                break;
            }
        }
    }
    if (right < X) {
        for (int c = X; c > right; --c) {
            if (columnHit(c, std::max(2, c - 5), std::min(X, c + 1))) {
                right = c;
                break;
            }
        }
    }

    // The two-pixel frame: each frame line that holds content moves the edge
    // to it, the outer line first.
    auto rowHit = [&](int row, int y0, int y1) {
        for (int c = 2; c <= X; ++c) {
            if (s.significant(c, row, std::max(2, c - 5), std::min(X, c + 5), y0, y1))
                return true;
        }
        return false;
    };
    // The frame is searched only on sides where the content reaches the inner area's edge.
    if (top == 2) {
        for (int row : {0, 1}) {
            if (rowHit(row, 0, std::min(Y, row + 5)))
                top = row;
        }
    }
    if (bottom == Y) {
        for (int row : {h - 1, h - 2}) {
            if (rowHit(row, std::max(2, row - 5), std::min(row + 1, h - 1)))
                bottom = row;
        }
    }
    if (left == 2) {
        for (int col : {0, 1}) {
            if (columnHit(col, 0, std::min(X, col + 5)))
                left = col;
        }
    }
    if (right == X) {
        for (int col : {w - 1, w - 2}) {
            if (columnHit(col, std::max(2, col - 5), std::min(col + 1, w - 1)))
                right = col;
        }
    }
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

void clear(QImage &image)
{
    if (image.isNull())
        return;
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
}

} // namespace BitmapImageRep
