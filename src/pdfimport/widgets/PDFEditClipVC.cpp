/*
 * The crop editor on top of the cut editor: the right half holds a crop view whose next button
 * crops every page with the current rectangle. The rectangle comes in through the clip-bounds
 * notification and is kept both in m_selection and in MenuHelper; two mask views over the first-
 * and last-page previews show it until the cut, and pagePreviewsShown hides them while the label
 * previews are up. pageCrop is a separate path that cuts whole pages synchronously, with no
 * overlay, thumbnails or panel.
 */
#include "pdfimport/widgets/PDFEditClipVC.h"

#include "context/MenuHelper.h"
#include "pdfimport/CropNotices.h"
#include "pdfimport/widgets/PDFClipMaskView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/WdPDFClipView.h"
#include "platform/NotificationCenter.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcCropEditor, "tabrino.pdfimport.crop", QtWarningMsg)

PDFEditClipVC::PDFEditClipVC(QWidget *parent)
    : PDFCutEditorVC(parent)
{
    setObjectName(QStringLiteral("PDFEditClipVC"));
    auto *clip = new WdPDFClipView(this);
    clip->setGeometry(kRightHalf);
    // The crop view's next button starts the crop of every page through cropAll.
    clip->setNextActionCallBack([this] { cropAll(); });
    setPdfClipView(clip);
    // Above the page previews; placed when a preview gets its picture.
    m_leftMaskView = new PDFClipMaskView(leftContainerView());
    m_leftMaskView->setObjectName(QStringLiteral("leftMaskView"));
    m_rightMaskView = new PDFClipMaskView(rightContainerView());
    m_rightMaskView->setObjectName(QStringLiteral("rightMaskView"));
    m_leftMaskView->setGeometry(QRect());
    m_rightMaskView->setGeometry(QRect());
    NotificationCenter::shared().addObserver(this, QString::fromLatin1(CropNotices::kClipBoundsChange),
                                             [this](const Notification &n) {
                                                 const auto r = CropNotices::clipBounds(n);
                                                 // An empty report keeps the last rectangle, on
                                                 // screen and for the cut alike.
                                                 if (!r || r->width() <= 0 || r->height() <= 0)
                                                     return;
                                                 MenuHelper::shared().setSelectionImageRect(*r);
                                                 m_selection = *r;
                                             });
}

void PDFEditClipVC::resetAllImage()
{
    PDFCutEditorVC::resetAllImage();
    const bool two = thumbnails().size() >= 2;
    // After a cut both masks stay hidden; before it the right one shows only with two or more
    // pages, like the right preview.
    m_leftMaskView->setVisible(!isCliped());
    m_rightMaskView->setVisible(!isCliped() && two);
}

void PDFEditClipVC::rangeImagePlaced(bool first, const QRectF &frame)
{
    PDFClipMaskView *mask = first ? m_leftMaskView : m_rightMaskView;
    // The mask takes the preview picture's frame, so the rectangle follows the picture as placed;
    // raise keeps it above the preview label.
    mask->setFrame(frame);
    mask->raise();
}

void PDFEditClipVC::pagePreviewsShown(bool shown)
{
    m_leftMaskView->setVisible(shown);
    m_rightMaskView->setVisible(shown && thumbnails().size() >= 2);
    if (shown) {
        m_leftMaskView->update();
        m_rightMaskView->update();
    }
}

PDFEditClipVC::~PDFEditClipVC()
{
    NotificationCenter::shared().removeObserver(this);
    // The next editor starts without this one's rectangle.
    MenuHelper::shared().setSelectionImageRect(QRectF());
}

void PDFEditClipVC::install()
{
    PDFWindowController::registerEditor(PDFStyleVC::ClipStyle, [] { return new PDFEditClipVC; });
}

void PDFEditClipVC::showEvent(QShowEvent *event)
{
    PDFCutEditorVC::showEvent(event);
    // The crop view is set up only on the first show with a document that has pages, so later
    // shows keep the rectangle the user drew.
    if (m_pageShown || !document() || document()->pageCount() == 0)
        return;
    m_pageShown = true;
    // The crop panel shows the first page itself, drawn for its size.
    pdfClipView()->setUpViewWithDocument(document());
}

QRectF PDFEditClipVC::currentSelectionRect() const
{
    if (m_selection)
        return *m_selection;
    // Until the user draws, the rectangle starts one point before the shown page's left and top
    // edges: a 400 by 500 page gives (-1, -1) with size 401 by 501.
    const QSizeF shown = pdfClipView()->mainImageRect().size();
    return QRectF(-1, -1, shown.width() + 1, shown.height() + 1);
}

void PDFEditClipVC::cropAll()
{
    const QRectF selection = currentSelectionRect();
    // The rectangle and the shown width are copied into the job, so the job never reads the crop
    // view off the main thread.
    const double shownWidth = pdfClipView()->mainImageRect().width();
    startCut([selection, shownWidth](const PdfDoc &doc, const PdfCut::CancelFlag &cancel) {
        return PdfCut::cropCut(doc, selection, shownWidth, cancel);
    });
}

PdfCut::Result PDFEditClipVC::pageCrop()
{
    if (!document()) {
        // Without a document the result is marked failed and carries no names.
        PdfCut::Result none;
        none.failed = true;
        return none;
    }
    PdfCut::Result result = PdfCut::pageCut(*document());
    // Names are appended to dataArr, so entries already in it stay in front of them.
    dataArr() += result.names;
    if (!result.skippedPages.isEmpty())
        qCWarning(lcCropEditor) << "pages left out, they cannot be drawn:" << result.skippedPages;
    return result;
}

QWidget *PDFEditClipVC::firstStepView() const
{
    return pdfClipView();
}

void PDFEditClipVC::cutWillShow(const PdfCut::Result &result)
{
    if (!result.skippedPages.isEmpty())
        qCWarning(lcCropEditor) << "pages left out, they cannot be drawn:" << result.skippedPages;
    // The default label size is worked out from the current paper size and the cut picture's size,
    // and becomes the paper width and height that the overview and the paper previews use.
    const QSizeF label = PdfCut::defaultLabelSize(QSizeF(paperWidth(), paperHeight()), result.pictureSize);
    setPaperWidth(label.width());
    setPaperHeight(label.height());
}
