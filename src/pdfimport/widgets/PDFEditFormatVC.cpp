/*
 * The grid-cut editor on top of the cut editor: a format panel on the right half picks a
 * label-sheet format, and its done button starts a grid cut of every page through startCut. The
 * panel's close button closes the hosting window, and an empty cut shows a message in the same
 * panel.
 */
#include "pdfimport/widgets/PDFEditFormatVC.h"

#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "util/DzLanguage.h"

PDFEditFormatVC::PDFEditFormatVC(QWidget *parent)
    : PDFCutEditorVC(parent)
{
    setObjectName(QStringLiteral("PDFEditFormatVC"));
    m_formatView = new PDFSelectedFormatView(this);
    m_formatView->setGeometry(kRightHalf);
    m_formatView->setClickDoneCallBack([this](const PDFFormatModel *f) { cropWithFormatModel(f); });
    m_formatView->setClickCloseCallBack([this] {
        if (window() != this)
            window()->close();
    });
}

void PDFEditFormatVC::install()
{
    PDFWindowController::registerEditor(PDFStyleVC::FormatStyle, [] { return new PDFEditFormatVC; });
    PdfCut::removeStalePictures(3, {});
}

void PDFEditFormatVC::cropWithFormatModel(const PDFFormatModel *format)
{
    // The same guards as startCut are checked here first, so a cut that is running or done is
    // refused without showing a message about the format.
    if (isCutting() || isCliped() || !document())
        return;
    if (!format || !format->canCut()) {
        m_formatView->showMessage(DzLanguage::stringForKey(QStringLiteral("所选格式无法裁剪，请选择其他格式")));
        return;
    }
    // The paper size is set before the cut, so the label panel and the paper previews start from
    // the format's paper.
    setPaperWidth(format->paperWidth);
    setPaperHeight(format->paperHeight);
    // The job gets its own copy of the format and does not depend on the pointer the panel passed.
    const PDFFormatModel f = *format;
    startCut([f](const PdfDoc &doc, const PdfCut::CancelFlag &cancel) { return PdfCut::gridCut(doc, f, cancel); });
}

QWidget *PDFEditFormatVC::firstStepView() const
{
    return m_formatView;
}

void PDFEditFormatVC::cutGaveNothing()
{
    // Nothing printed on a one-page sheet, or a page that cannot be drawn.
    m_formatView->showMessage(DzLanguage::stringForKey(QStringLiteral("没有可导入的标签")));
}
