#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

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

    // Draws the pages of one document somewhere else, and gives the labels
    // read there; a null picture for a page it cannot draw. Called from any
    // thread.
    class Drawer {
    public:
        virtual ~Drawer() = default;
        virtual QImage draw(int index, QSize pixels, Background background, Aliasing aliasing) = 0;
        virtual QString label(int index) const = 0;
    };

    PdfPage() = default;
    PdfPage(std::shared_ptr<QPdfDocument> document, int index, std::shared_ptr<PdfFile> file = {});
    void setDrawer(std::shared_ptr<Drawer> drawer) { m_drawer = std::move(drawer); }

    bool isNull() const { return !m_document; }
    // The page's index in its own document.
    int pageIndex() const { return m_index; }
    const std::shared_ptr<QPdfDocument> &document() const { return m_document; }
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
    // Draws the page now (on a worker) for the next render() of the window's
    // thread at this size, white and smooth; one such picture is kept.
    void drawAhead(QSize pixels) const;

private:
    std::shared_ptr<QPdfDocument> m_document;
    int m_index = -1;
    std::shared_ptr<PdfFile> m_file;
    std::shared_ptr<Drawer> m_drawer;
};
