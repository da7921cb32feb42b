/*
 * Builds the crop panel at a fixed layout: a dark background, a main view covering the page area,
 * the PDF image view above it, a title and two buttons pinned to the bottom right.
 * setUpViewWithDocument fits the first page into the area, stores that rectangle both here and in
 * MenuHelper's shared instance, and frames the image view around it. The next button only forwards
 * to the stored callback.
 */
#include "pdfimport/widgets/WdPDFClipView.h"

#include "context/MenuHelper.h"
#include "pdf/PdfDoc.h"
#include "pdfimport/widgets/PDFImageView.h"
#include "ui/PreNextBtn.h"
#include "util/ColorExt.h"
#include "util/DzLanguage.h"
#include "util/ViewDrawingExt.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The smallest integer rectangle holding the given one. For example, (24, 61.5, 357, 420) gives
// left 24, top 61, right 380 and bottom 481, which is a size of 357 × 421.
QRect covering(const QRectF &r)
{
    return QRect(QPoint(int(std::floor(r.x())), int(std::floor(r.y()))),
                 QPoint(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1));
}

} // namespace

WdPDFClipView::WdPDFClipView(QWidget *parent)
    : SLBaseView(parent)
    , m_mainView(new SLBaseView(this))
    , m_pdfImageView(new PDFImageView(this))
{
    setObjectName(QStringLiteral("wdPDFClipView"));
    setUpRightContentClipView();
}

WdPDFClipView::~WdPDFClipView() = default;

void WdPDFClipView::setUpRightContentClipView()
{
    setLayerBackground(Color::colorWithHex(QStringLiteral("#3F3F47")));

    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setGeometry(covering(QRectF(kAreaX, kAreaY, kAreaWidth, kAreaHeight)));
    // A first frame used until setUpViewWithDocument places the view around a fitted page.
    m_pdfImageView->setFrame(QRectF(kAreaX, kAreaY, 244.5, 315));
    m_pdfImageView->raise();

    m_titleLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("请选择裁剪区域")), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    QFont f = m_titleLabel->font();
    f.setPointSizeF(15);
    m_titleLabel->setFont(f);
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, Color::colorWithHex(QStringLiteral("#FFFFFF")));
    m_titleLabel->setPalette(pal);
    // Sized after the font change so that the label fits its text at 15 points.
    m_titleLabel->adjustSize();
    m_titleLabel->move(18, 18);

    const QString next = DzLanguage::stringForKey(QStringLiteral("下一步"));
    const QString previous = DzLanguage::stringForKey(QStringLiteral("上一步"));
    // The wider of a floor (72 for the languages that isDEOrSPLanguage accepts, 52.5 otherwise)
    // and 16 plus the width given for both titles at size 12. For example, a measured 40 gives 56,
    // and a measured 30 gives 52.5.
    m_buttonWidth = std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5,
                             16 + SLBaseView::getSubViewWidthWithStrArray({next, previous}, 12));
    m_nextBtn = createButton(next);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    connect(m_nextBtn, &PreNextBtn::clicked, this, [this] { clickNextBtn(); });
    // Always shown disabled: the crop step is the first.
    m_preBtn = createButton(previous);
    m_preBtn->setObjectName(QStringLiteral("preBtn"));
    // Both the button's own enable state, which sets its drawn colour, and QWidget's are switched
    // off.
    m_preBtn->setEnable(false);
    m_preBtn->setEnabled(false);
    // The buttons are laid out directly here, because a hidden widget gets its resize event only
    // when shown.
    resize(sizeHint());
    layoutButtons();
}

PreNextBtn *WdPDFClipView::createButton(const QString &title)
{
    auto *button = new PreNextBtn(this);
    button->layer().cornerRadius = 12;
    button->setHasEnableColor(true);
    button->setTitle(title);
    button->setEnable(true);
    return button;
}

void WdPDFClipView::layoutButtons()
{
    // For example, at 405 × 540 with w = 56, next sits at x 331 and pre at x 263, both with their
    // top at 498.
    const int w = int(std::ceil(m_buttonWidth));
    const int nextX = width() - 18 - w;
    const int top = height() - 18 - 24;
    m_nextBtn->setGeometry(nextX, top, w, 24);
    m_preBtn->setGeometry(nextX - 12 - w, top, w, 24);
}

void WdPDFClipView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Resizes that come before the buttons exist are skipped.
    if (m_nextBtn)
        layoutButtons();
}

void WdPDFClipView::clickNextBtn()
{
    // With no callback set, the click does nothing.
    if (m_nextActionCallBack)
        m_nextActionCallBack();
}

void WdPDFClipView::setUpViewWithDocument(const std::shared_ptr<PdfDoc> &document)
{
    // Without a document, or with no pages, an empty size is passed on.
    const QSizeF page = document && document->pageCount() > 0 ? document->pagePointSize(0) : QSizeF();
    // The rectangle is relative to the area's top-left corner, which is why kAreaX and kAreaY are
    // added below.
    const QRectF r = View::autoSizeRectWithContentSize(QSizeF(kAreaWidth, kAreaHeight), page);
    m_mainImageRect = r;
    MenuHelper::shared().setClipMainImageRect(r);
    if (m_pdfImageView->document() != document)
        m_pdfImageView->setDocument(document);
    // The selection view holds the page inside its 2-point margin.
    m_pdfImageView->setFrame(QRectF(r.x() - 2 + kAreaX, r.y() - 2 + kAreaY, r.width() + 4, r.height() + 4));
}
