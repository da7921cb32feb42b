/*
 * Draws PDF pages and reads their labels and text, either through Qt Pdf in this process or, once
 * a drawer is set, by handing each call to that drawer. A page holds a shared document, its index,
 * its file and its drawer, and sibling pages share all four. One picture drawn ahead is kept in a
 * shared slot under a lock. The next white, smooth render of the same document, page and size
 * takes that picture instead of drawing again.
 */
#include "pdf/PdfPage.h"

#include <QMutex>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfSelection>

namespace {

// The one picture drawn ahead; taken by the render that asks for it.
struct Ahead {
    // Weak, so the slot never keeps a closed document alive; render compares its lock() with the
    // page's own document.
    std::weak_ptr<QPdfDocument> document;
    int index = -1;
    QImage image;
};
QMutex g_aheadLock;
Ahead g_ahead;

} // namespace

// A null document or an index outside 0..pageCount-1 gives a null page with index -1 and no file;
// index 5 of a 5-page document is null.
PdfPage::PdfPage(std::shared_ptr<QPdfDocument> document, int index, std::shared_ptr<PdfFile> file)
    : m_document(index >= 0 && document && index < document->pageCount() ? std::move(document) : nullptr),
      m_index(m_document ? index : -1), m_file(m_document ? std::move(file) : nullptr)
{
}

int PdfPage::documentPageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

PdfPage PdfPage::sibling(int index) const
{
    PdfPage other(m_document, index, m_file);
    // The drawer is copied only to a valid sibling, so an out-of-range sibling is null and
    // isDrawnElsewhere() is false for it.
    if (!other.isNull())
        other.m_drawer = m_drawer;
    return other;
}

QSizeF PdfPage::size() const
{
    return m_document ? m_document->pagePointSize(m_index) : QSizeF();
}

QString PdfPage::label() const
{
    if (m_drawer)
        return m_drawer->label(m_index);
    return m_document ? m_document->pageLabel(m_index) : QString();
}

std::optional<PdfPage::Text> PdfPage::text(int start, int length) const
{
    // A null page or a negative start gives nothing, and the drawer is not asked.
    if (!m_document || start < 0)
        return {};
    if (m_drawer)
        return m_drawer->text(m_index, start, length);
    const QPdfSelection found =
        length < 0 ? m_document->getAllText(m_index) : m_document->getSelectionAtIndex(m_index, start, length);
    Text text{found.text(), {}};
    for (const QPolygonF &polygon : found.bounds())
        text.bounds << polygon.boundingRect();
    return text;
}

std::optional<std::pair<int, int>> PdfPage::textBetween(QPointF from, QPointF to) const
{
    if (!m_document)
        return {};
    if (m_drawer)
        return m_drawer->textBetween(m_index, from, to);
    const QPdfSelection found = m_document->getSelection(m_index, from, to);
    // An invalid or empty selection is still readable text, so it gives (0, 0) rather than
    // nothing.
    if (!found.isValid() || found.endIndex() <= found.startIndex())
        return std::pair(0, 0);
    return std::pair(found.startIndex(), found.endIndex() - found.startIndex());
}

void PdfPage::drawAhead(QSize pixels) const
{
    QImage image = render(pixels);
    QMutexLocker lock(&g_aheadLock);
    // Drawn before the lock is taken, so other threads are not held while drawing; any earlier
    // kept picture is replaced.
    g_ahead = {m_document, m_index, std::move(image)};
}

QImage PdfPage::render(QSize pixels, Background background, Aliasing aliasing) const
{
    if (!m_document || pixels.width() < 1 || pixels.height() < 1 || pixels.width() > kMaxSide ||
        pixels.height() > kMaxSide)
        return {};
    // Only white, smooth requests can match, since drawAhead renders with the defaults; the kept
    // picture is handed out once, then the slot is cleared.
    if (background == Background::White && aliasing == Aliasing::None) {
        QMutexLocker lock(&g_aheadLock);
        if (!g_ahead.image.isNull() && g_ahead.index == m_index && g_ahead.image.size() == pixels
            && g_ahead.document.lock() == m_document) {
            QImage ready = std::move(g_ahead.image);
            g_ahead = {};
            return ready;
        }
    }
    if (m_drawer)
        return m_drawer->draw(m_index, pixels, background, aliasing);
    QPdfDocumentRenderOptions options;
    QPdfDocumentRenderOptions::RenderFlags flags = QPdfDocumentRenderOptions::RenderFlag::Annotations;
    // Pictures turns off only image smoothing; All also turns off text and path smoothing.
    if (aliasing != Aliasing::None)
        flags |= QPdfDocumentRenderOptions::RenderFlag::ImageAliased;
    if (aliasing == Aliasing::All)
        flags |= QPdfDocumentRenderOptions::RenderFlag::TextAliased | QPdfDocumentRenderOptions::RenderFlag::PathAliased;
    options.setRenderFlags(flags);
    QImage drawn = m_document->render(m_index, pixels, options);
    // A picture of another size than asked is treated as not drawn.
    if (drawn.isNull() || drawn.size() != pixels)
        return {};
    if (background == Background::Transparent)
        return drawn.format() == QImage::Format_ARGB32 ? drawn : drawn.convertToFormat(QImage::Format_ARGB32);
    // Qt Pdf leaves the paper transparent; pictures are on white paper.
    QImage paper(pixels, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return paper;
}
