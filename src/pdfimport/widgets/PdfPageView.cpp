/*
 * Shows one page of a shared PdfDoc, fitted and centred on white. Each page, size or document
 * change bumps a generation counter and starts a render on a pool thread. The finished image is
 * accepted on the main queue only if no newer request has come in.
 */
#include "pdfimport/widgets/PdfPageView.h"

#include "pdfext/page/PdfDoc.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"

#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <cmath>

PdfPageView::PdfPageView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pdfView"));
}

PdfPageView::~PdfPageView() = default;

void PdfPageView::setDocument(std::shared_ptr<PdfDoc> document)
{
    m_document = std::move(document);
    // The first page when the document has pages, otherwise -1; either way the old picture is
    // cleared.
    m_page = m_document && m_document->pageCount() > 0 ? 0 : -1;
    requestPicture();
}

void PdfPageView::goToPage(int index)
{
    // The current page is ignored too, so re-selecting it does not re-render.
    if (!m_document || index < 0 || index >= m_document->pageCount() || index == m_page)
        return;
    m_page = index;
    requestPicture();
}

QSizeF PdfPageView::rowSizeForPage(int index) const
{
    if (!m_document || index < 0 || index >= m_document->pageCount())
        return {};
    return m_document->pagePointSize(index);
}

QRectF PdfPageView::pageFrame() const
{
    const QSizeF page = rowSizeForPage(m_page);
    if (page.isEmpty() || width() < 1 || height() < 1)
        return {};
    // Keeps the page's aspect ratio. A 612 by 792 page in a 400 by 400 view becomes about 309 by
    // 400, offset about 45 from the left.
    const QSizeF fitted = page.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PdfPageView::requestPicture()
{
    // Stamped on this request; the old picture is cleared at once, so the plain paper shows
    // meanwhile.
    const quint64 generation = ++m_generation;
    m_picture = QImage();
    update();
    const QRectF frame = pageFrame();
    if (frame.isEmpty())
        return;
    // Renders at device pixels, so a 309 by 400 frame at ratio 2 becomes 618 by 800, never below 1
    // by 1.
    const QSize pixels(qMax(1, int(std::lround(frame.width() * devicePixelRatioF()))),
                       qMax(1, int(std::lround(frame.height() * devicePixelRatioF()))));
    // The pool job keeps its own reference, so the document outlives a later setDocument.
    const std::shared_ptr<PdfDoc> document = m_document;
    const int page = m_page;
    QPointer<PdfPageView> self(this);
    HandOver::startInPool([self, document, page, pixels, generation] {
        const QImage picture = document->render(page, pixels);
        MainQueue::async([self, generation, picture] {
            // A newer page, size or document has asked since.
            if (!self || self->m_generation != generation)
                return;
            self->m_picture = picture;
            self->update();
            emit self->pictureChanged();
        });
    });
}

void PdfPageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a real size change re-renders.
    if (event->size() != event->oldSize())
        requestPicture();
}

void PdfPageView::paintEvent(QPaintEvent *)
{
    const QRectF frame = pageFrame();
    if (frame.isEmpty())
        return;
    QPainter painter(this);
    // Paper is painted before the picture arrives, so the page area is never blank.
    painter.fillRect(frame, Qt::white);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame, m_picture);
    }
}
