#include "pdfimport/widgets/PDFEditClipVC.h"

#include "context/MenuHelper.h"
#include "pdfimport/CropNotices.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "platform/NotificationCenter.h"

#include <cmath>

PDFEditClipVC::PDFEditClipVC(QWidget *parent)
    : PDFCutEditorVC(parent)
{
    setObjectName(QStringLiteral("PDFEditClipVC"));
    auto *clip = new WdPDFClipView(this);
    clip->setGeometry(kRightHalf);
    clip->setNextActionCallBack([this] { cropAll(); });
    setPdfClipView(clip);
    NotificationCenter::shared().addObserver(this, QString::fromLatin1(CropNotices::kClipBoundsChange),
                                             [this](const Notification &n) {
                                                 if (const auto r = CropNotices::clipBounds(n))
                                                     m_selection = *r;
                                             });
}

PDFEditClipVC::~PDFEditClipVC()
{
    NotificationCenter::shared().removeObserver(this);
}

void PDFEditClipVC::install()
{
    PDFWindowController::registerEditor(PDFStyleVC::ClipStyle, [] { return new PDFEditClipVC; });
}

void PDFEditClipVC::showEvent(QShowEvent *event)
{
    PDFCutEditorVC::showEvent(event);
    if (m_pageShown || !document() || document()->pageCount() == 0)
        return;
    m_pageShown = true;
    // The first page at the preview size: one small picture.
    const QSizeF page = document()->pagePointSize(0);
    const double side = thumbnailCacheSize();
    const double k = side / qMax(page.width(), page.height());
    const QSize pixels(qMax(1, int(std::lround(page.width() * k))), qMax(1, int(std::lround(page.height() * k))));
    pdfClipView()->setUpViewWithImage(document()->render(0, pixels), QRectF(QPointF(), page));
}

QRectF PDFEditClipVC::currentSelectionRect() const
{
    if (m_selection)
        return *m_selection;
    const QSizeF shown = pdfClipView()->mainImageRect().size();
    return QRectF(-1, -1, shown.width() + 1, shown.height() + 1);
}

void PDFEditClipVC::cropAll()
{
    const QRectF selection = currentSelectionRect();
    const double shownWidth = pdfClipView()->mainImageRect().width();
    startCut([selection, shownWidth](const PdfDoc &doc, const PdfCut::CancelFlag &cancel) {
        return PdfCut::cropCut(doc, selection, shownWidth, cancel);
    });
}

QWidget *PDFEditClipVC::firstStepView() const
{
    return pdfClipView();
}

void PDFEditClipVC::cutWillShow(const PdfCut::Result &result)
{
    const QSizeF label = PdfCut::defaultLabelSize(QSizeF(paperWidth(), paperHeight()), result.pictureSize);
    setPaperWidth(label.width());
    setPaperHeight(label.height());
}
