#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "pdfext/page/PDFPageExt.h"
#include "context/PrintDispatchHooks.h"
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
        const int index = pageNumber - 1;
        // A record beyond the document's pages has nothing to draw.
        if (index < 0 || index >= m_document->pageCount())
            return {};
        const QSizeF bounds = m_document->pagePointSize(index);
        if (bounds.width() <= 0 || bounds.height() <= 0)
            return {};
        const double dots = 203 / 25.4;
        const double side = m_h > m_w ? m_w * dots * bounds.height() / bounds.width()
                                      : m_h * dots * bounds.width() / bounds.height();
        const QImage thumbnail = PDFPage::thumbnailWithSize(m_document->page(index), side, 0);
        const int cw = int(m_w * dots), ch = int(m_h * dots);
        if (thumbnail.isNull() || cw <= 0 || ch <= 0 || cw > 20000 || ch > 20000)
            return {};
        QImage canvas(cw, ch, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        const float x = float((m_w * dots - thumbnail.width()) / 2);
        const float y = float((m_h * dots - thumbnail.height()) / 2);
        p.drawImage(QPointF(x, y), thumbnail);
        p.end();
        return canvas;
    }

    std::optional<QSizeF> fixedPageSize() const override { return m_pageSize; }

private:
    std::shared_ptr<PdfDoc> m_document;
    double m_w, m_h;
    QSizeF m_pageSize;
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
