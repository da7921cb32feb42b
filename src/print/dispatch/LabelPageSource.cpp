#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "pdf/PDFPageExt.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "render/raster/PageRaster.h"
#include "sheetlayout/SheetRowComposer.h"

#include <QPainter>

namespace {

// Draws the records of a render copy of the label: the live document is
// never paged or drawn off the main thread.
class LabelPageSource : public PrintPageSource {
public:
    explicit LabelPageSource(std::unique_ptr<WdLabel> copy) : m_copy(std::move(copy)) {}

    QImage pageImage(int pageNumber) override
    {
        if (const auto &pager = PrintDispatchHooks::shared().recordPager)
            pager(*m_copy, pageNumber);
        else
            m_copy->jumpToPage(pageNumber, {});
        return m_copy->printedImage();
    }

    bool drawAtDots(QSize dots) override
    {
        m_copy->setPrintDotSize(dots);
        return true;
    }

    bool pageRaster(int pageNumber, const PageTurn &turn, PageRaster &out) override
    {
        if (const auto &pager = PrintDispatchHooks::shared().recordPager)
            pager(*m_copy, pageNumber);
        else
            m_copy->jumpToPage(pageNumber, {});
        out = m_copy->printedRaster(nullptr, turn);
        return true;
    }

private:
    std::unique_ptr<WdLabel> m_copy;
};

// A label that is one imported PDF page is drawn straight from the PDF
// document at 203 dots an inch, centred on a white page of the label's size.
// For a printer whose raster is built here, that page is brought to the
// printer's dots and thresholded a band of rows at a time, as its page
// picture would be: no whole 32-bit page of it is made.
// (Qt Pdf serialises every use of its engine, so the worker may draw while
// the canvas does; the document is kept alive by this source.)
class DirectPdfPageSource : public PrintPageSource {
public:
    DirectPdfPageSource(std::shared_ptr<PdfDoc> document, double printedWidth, double printedHeight,
                        double labelWidth, double labelHeight)
        : m_document(std::move(document)), m_w(printedWidth), m_h(printedHeight),
          m_pageSize(labelWidth * 2.8333, labelHeight * 2.8333)
    {
    }

    QImage pageImage(int pageNumber) override
    {
        const std::optional<Page> page = layout(pageNumber);
        if (!page)
            return {};
        QImage canvas(page->size, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        p.drawImage(page->at, page->thumbnail);
        p.end();
        return canvas;
    }

    bool rasterAtDots(QSize dots) override
    {
        m_dots = dots;
        return true;
    }

    bool pageRaster(int pageNumber, const PageTurn &turn, PageRaster &out) override
    {
        // A page across the feed is never printed from the document.
        if (m_dots.isEmpty() || turn.quarterTurn)
            return false;
        const std::optional<Page> page = layout(pageNumber);
        if (!page) {
            out = {};
            return true;
        }
        // The turns left: mirrors, a half turn being both.
        const bool mirrorX = turn.mirrorHorizontal != turn.mirrorAfterTurn != turn.halfTurn;
        const bool mirrorY = turn.mirrorVertical != turn.halfTurn;
        out = PrintImageFiles::rasterAtDots(
            page->size, [&](QPainter &p) { p.drawImage(page->at, page->thumbnail); }, mirrorX, mirrorY, m_dots);
        return true;
    }

    std::optional<QSizeF> fixedPageSize() const override { return m_pageSize; }

private:
    // The page's picture from the document and where it lies on the page.
    struct Page {
        QImage thumbnail;
        QSize size;
        QPointF at;
    };

    std::optional<Page> layout(int pageNumber) const
    {
        const int index = pageNumber - 1;
        // A record beyond the document's pages has nothing to draw.
        if (index < 0 || index >= m_document->pageCount())
            return std::nullopt;
        const QSizeF bounds = m_document->pagePointSize(index);
        if (bounds.width() <= 0 || bounds.height() <= 0)
            return std::nullopt;
        const double dots = 203 / 25.4;
        const double side = m_h > m_w ? m_w * dots * bounds.height() / bounds.width()
                                      : m_h * dots * bounds.width() / bounds.height();
        Page page;
        page.thumbnail = PDFPage::thumbnailWithSize(m_document->page(index), side, 0);
        const int cw = int(m_w * dots), ch = int(m_h * dots);
        if (page.thumbnail.isNull() || cw <= 0 || ch <= 0 || cw > 20000 || ch > 20000)
            return std::nullopt;
        page.size = QSize(cw, ch);
        page.at = QPointF(float((m_w * dots - page.thumbnail.width()) / 2),
                          float((m_h * dots - page.thumbnail.height()) / 2));
        return page;
    }

    std::shared_ptr<PdfDoc> m_document;
    double m_w, m_h;
    QSizeF m_pageSize;
    QSize m_dots;
};

std::shared_ptr<PdfDoc> directPdfDocument(const WdLabel &label)
{
    if (!label.isPdfStyle() || label.isPrintHorizontal() || !label.pdf() || !label.pdf()->stylePdfDocument())
        return nullptr;
    const WdRectObject *only = nullptr;
    for (const auto &element : label.children_()) {
        if (!element || !element->isCreated())
            continue;
        if (only)
            return nullptr;
        only = element.get();
    }
    if (!qobject_cast<const WdPDF *>(only) || !only->rect() || only->rect()->x() != 1 || only->rect()->y() != 1)
        return nullptr;
    return label.pdf()->stylePdfDocument();
}

} // namespace

std::unique_ptr<PrintPageSource> makeLabelPageSource(WdLabel &label)
{
    // A sheet label prints its sheet rows.
    if (auto rows = SheetRowComposer::makePageSource(label))
        return rows;
    if (auto document = directPdfDocument(label))
        return std::make_unique<DirectPdfPageSource>(std::move(document), label.tranLabelWidth(),
                                                     label.tranLabelHeight(), label.labelWidth(),
                                                     label.labelHeight());

    std::unique_ptr<WdLabel> copy = label.copyForRendering();
    if (!copy)
        return nullptr;
    return std::make_unique<LabelPageSource>(std::move(copy));
}
