#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class PdfFile;
class QPdfDocument;

// One page of a PDF document. Every page picture of the program is drawn by
// `render`: Qt Pdf with annotations, one pixel a point at scale 1. Qt Pdf
// serialises its engine, so pages may be drawn from worker threads, one at a
// time. The pages of a file the user chose are drawn by its drawer (in the
// reader program, `PdfIsolatedOpen`) rather than here.
class PdfPage {
public:
    // Largest side of any page picture, in pixels.
    static constexpr int kMaxSide = 12000;

    enum class Background { White, Transparent };
    // What is drawn without smoothing.
    enum class Aliasing { None, Pictures, All };

    // Characters of the page's text and the rectangles they take, as the
    // page library gives them: top-down from the top of the displayed page.
    struct Text {
        QString text;
        QList<QRectF> bounds;
    };

    // Draws the pages of one document somewhere else, and gives the labels
    // and texts read there; a null picture (no text) for a page it cannot
    // read. Called from any thread.
    class Drawer {
    public:
        virtual ~Drawer() = default;
        virtual QImage draw(int index, QSize pixels, Background background, Aliasing aliasing) = 0;
        virtual QString label(int index) const = 0;
        virtual std::optional<Text> text(int index, int start, int length) = 0;
        virtual std::optional<std::pair<int, int>> textBetween(int index, QPointF from, QPointF to) = 0;
    };

    PdfPage() = default;
    PdfPage(std::shared_ptr<QPdfDocument> document, int index, std::shared_ptr<PdfFile> file = {});
    void setDrawer(std::shared_ptr<Drawer> drawer) { m_drawer = std::move(drawer); }
    // True for the pages of a file the user chose: read only by the drawer.
    bool isDrawnElsewhere() const { return bool(m_drawer); }

    bool isNull() const { return !m_document; }
    // The page's index in its own document.
    int pageIndex() const { return m_index; }
    // The number of pages of its own document; 0 for a null page.
    int documentPageCount() const;
    // Another page of the same document, read as this one is (file and
    // drawer kept); a null page outside the document.
    PdfPage sibling(int index) const;
    // The file the page was read from (its bytes and what libqpdf reads
    // from them); null for pages made without one.
    const std::shared_ptr<PdfFile> &file() const { return m_file; }
    // The same page of the same document.
    bool operator==(const PdfPage &other) const { return m_document == other.m_document && m_index == other.m_index; }

    // The displayed (crop) box in points, the page's rotation applied.
    QSizeF size() const;
    // The label the file gives the page; empty when it gives none.
    QString label() const;

    // The page drawn into exactly `pixels`: on opaque white (RGB32) or as
    // drawn (ARGB32, transparent where the page is empty); `aliased` turns
    // smoothing of text, lines and pictures off. Null when a side is outside
    // 1..kMaxSide or the page cannot be drawn.
    QImage render(QSize pixels, Background background = Background::White, bool aliased = false) const
    {
        return render(pixels, background, aliased ? Aliasing::All : Aliasing::None);
    }
    QImage render(QSize pixels, Background background, Aliasing aliasing) const;
    // `length` characters of the page's text from `start` (the whole text
    // when `length` is negative). Nothing when the page's text cannot be
    // read: the drawer failed on the page, or the window's thread would wait
    // too long (the text is then kept for the next time it is asked for).
    std::optional<Text> text(int start = 0, int length = -1) const;
    // The characters the page library selects from one point to another (its
    // coordinates, as Text's rectangles): start and length, length 0 when
    // none. Nothing when the page's text cannot be read, as for text().
    std::optional<std::pair<int, int>> textBetween(QPointF from, QPointF to) const;
    // Draws the page now (on a worker) for the next render() of the window's
    // thread at this size, white and smooth; one such picture is kept.
    void drawAhead(QSize pixels) const;

private:
    std::shared_ptr<QPdfDocument> m_document;
    int m_index = -1;
    std::shared_ptr<PdfFile> m_file;
    std::shared_ptr<Drawer> m_drawer;
};
