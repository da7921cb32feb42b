#include "render/raster/PageRaster.h"

#include "render/raster/LLOpenCVWrapper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

PageRaster PageRaster::of(const QImage &image)
{
    PageRaster raster;
    raster.page = image.size();
    raster.rows = LLOpenCVWrapper::getForTSPLPrintWith(image);
    return raster;
}

namespace {

constexpr std::array<uint8_t, 256> kReversed = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            r |= ((i >> b) & 1) << (7 - b);
        t[size_t(i)] = uint8_t(r);
    }
    return t;
}();

// 1-bit rows keeping every column: (width + 7) / 8 bytes a row, the leftmost
// pixel in the top bit, in a buffer the thread keeps (a print run turns page
// after page without going to the heap for each).
struct Bits {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uint8_t> &rows;

    Bits(int w, int h, std::vector<uint8_t> &buffer) : width(w), height(h), stride((w + 7) / 8), rows(buffer)
    {
        rows.resize(size_t(stride) * size_t(h));
    }
    uint8_t *row(int y) { return rows.data() + size_t(y) * size_t(stride); }
    const uint8_t *row(int y) const { return rows.data() + size_t(y) * size_t(stride); }
};

std::vector<uint8_t> &scratch(int which)
{
    thread_local std::vector<uint8_t> buffers[2];
    return buffers[which];
}

// Clears the bits past the width in every row.
void clearTails(Bits &b)
{
    const int spare = b.stride * 8 - b.width;
    if (spare == 0)
        return;
    const auto keep = uint8_t(0xFF << spare);
    for (int y = 0; y < b.height; ++y)
        b.row(y)[b.stride - 1] &= keep;
}

void mirrorVertical(Bits &b)
{
    for (int top = 0, bottom = b.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(b.row(top), b.row(top) + b.stride, b.row(bottom));
}

// All 64 bits of v in the opposite order.
uint64_t reversed64(uint64_t v)
{
    v = __builtin_bswap64(v);
    v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
    return v;
}

void mirrorHorizontal(Bits &b)
{
    // Bytes reversed and each byte's bits reversed puts pixel x at
    // 8 * stride - 1 - x; the row then moves left by the unused bits.
    // Eight bytes at a time (memory order: little-endian words).
    const int stride = b.stride;
    const int shift = stride * 8 - b.width;
    thread_local std::vector<uint8_t> rev;
    rev.assign(size_t(stride) + 8, 0);
    for (int y = 0; y < b.height; ++y) {
        uint8_t *r = b.row(y);
        int i = 0;
        for (; i + 8 <= stride; i += 8) {
            uint64_t v;
            std::memcpy(&v, r + stride - 8 - i, 8);
            v = reversed64(v);
            std::memcpy(rev.data() + i, &v, 8);
        }
        for (; i < stride; ++i)
            rev[size_t(i)] = kReversed[r[stride - 1 - i]];
        if (shift == 0) {
            std::memcpy(r, rev.data(), size_t(stride));
            continue;
        }
        i = 0;
        for (; i + 8 <= stride; i += 8) {
            uint64_t w;
            std::memcpy(&w, rev.data() + i, 8);
            w = __builtin_bswap64(w); // rev[i] in the top byte
            w = (w << shift) | (uint64_t(rev[size_t(i) + 8]) >> (8 - shift));
            w = __builtin_bswap64(w);
            std::memcpy(r + i, &w, 8);
        }
        for (; i < stride; ++i)
            r[i] = uint8_t((rev[size_t(i)] << shift) | (rev[size_t(i) + 1] >> (8 - shift)));
    }
    clearTails(b);
}

// Pixel (x, y) to (y, x), eight rows and eight columns at a time.
void transposeInto(const Bits &in, Bits &out)
{
    // Column by column of blocks, so each output row is written in order.
    for (int bx = 0; bx < in.stride; ++bx) {
        const int columns = std::min(8, in.width - bx * 8);
        uint8_t *outRows[8];
        for (int j = 0; j < columns; ++j)
            outRows[j] = out.row(bx * 8 + j);
        for (int y0 = 0; y0 < in.height; y0 += 8) {
            const int rows = std::min(8, in.height - y0);
            // Row k of the block in byte 7 - k of x, leftmost column in each byte's top bit.
            uint64_t x = 0;
            const uint8_t *first = in.row(y0) + bx;
            for (int k = 0; k < rows; ++k)
                x |= uint64_t(first[size_t(k) * size_t(in.stride)]) << (56 - 8 * k);
            uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
            x ^= t ^ (t << 7);
            t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
            x ^= t ^ (t << 14);
            t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
            x ^= t ^ (t << 28);
            for (int j = 0; j < columns; ++j)
                outRows[j][y0 / 8] = uint8_t(x >> (56 - 8 * j));
        }
    }
}

} // namespace

PageRaster PageRaster::turned(QSize page, const QByteArray &allColumns, const PageTurn &turn, QByteArray into)
{
    PageRaster out;
    out.page = turn.turnedSize(page);
    if (page.isEmpty() || allColumns.size() != qsizetype((page.width() + 7) / 8) * page.height())
        return out;
    Bits unturned(page.width(), page.height(), scratch(0));
    std::memcpy(unturned.rows.data(), allColumns.constData(), unturned.rows.size());
    clearTails(unturned);
    // Every sequence of the steps is a transpose or none, then mirrors: a
    // quarter turn clockwise is a transpose mirrored left to right, and a
    // transpose swaps which way a mirror before it goes.
    bool left = false, up = false;
    if (turn.mirrorVertical)
        up = !up;
    if (turn.mirrorHorizontal)
        left = !left;
    if (turn.quarterTurn) {
        std::swap(left, up);
        left = !left;
    }
    if (turn.mirrorAfterTurn)
        left = !left;
    if (turn.halfTurn) {
        left = !left;
        up = !up;
    }
    Bits turned(turn.quarterTurn ? page.height() : 0, turn.quarterTurn ? page.width() : 0, scratch(1));
    if (turn.quarterTurn)
        transposeInto(unturned, turned);
    Bits &bits = turn.quarterTurn ? turned : unturned;
    if (left)
        mirrorHorizontal(bits);
    if (up)
        mirrorVertical(bits);
    const int rowBytes = out.rowBytes();
    if (rowBytes <= 0)
        return out;
    const qsizetype size = qsizetype(rowBytes) * bits.height;
    if (!into.isDetached() || into.size() != size)
        into = QByteArray(size, Qt::Uninitialized);
    out.rows = std::move(into);
    for (int y = 0; y < bits.height; ++y)
        std::memcpy(out.rows.data() + qsizetype(y) * rowBytes, bits.row(y), size_t(rowBytes));
    return out;
}
