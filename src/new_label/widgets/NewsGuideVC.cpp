/*
 * A two-step modal wizard for a new label. Step 0 is TagModeVC, where the paper mode and shape are
 * chosen. Next slides in the page for that mode (modes 0 and 4 share the LabelSizeVC page, 1 is
 * continuous paper, 2 the sheet page, 3 the system sizes) and may resize the window. Next on step
 * 1 hands the create callback to that page and accepts the dialog, while Previous resets every
 * page and slides step 0 back. The buttons' enabled state comes from m_currentIndex,
 * m_labelModeType and the page's canNext, and is refreshed through each page's change callback.
 */
#include "new_label/widgets/NewsGuideVC.h"

#include "platform/AppDelay.h"
#include "context/MenuHelper.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewLabelLook.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace {
NewsGuideSheetPage::Maker &sheetPageMaker()
{
    // Function-local static, so a maker registered through setMaker before any wizard opens is the
    // one make() uses.
    static NewsGuideSheetPage::Maker maker;
    return maker;
}
} // namespace

void NewsGuideSheetPage::setMaker(Maker maker)
{
    sheetPageMaker() = std::move(maker);
}

NewsGuideSheetPage *NewsGuideSheetPage::make(QWidget *parent)
{
    // A registered maker that returns null falls through to the built-in placeholder page.
    if (const Maker &maker = sheetPageMaker())
        if (NewsGuideSheetPage *page = maker(parent))
            return page;
    auto *page = new NewsGuideSheetPage(parent);
    page->setAutoFillBackground(true);
    QLabel *note = NewLabelLook::text(page, DzLanguage::stringForKey(QStringLiteral("多列/多行标签即将推出")), 15, QStringLiteral("sheetNote"));
    note->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(note);
    return page;
}

NewsGuideSheetPage::NewsGuideSheetPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("multiLineColumnVC"));
}

namespace {
// Base width per interface language. Languages not listed get 595.5.
double fixedViewWidth()
{
    if (MenuHelper::isDELanguage() || MenuHelper::isSPLanguage() || MenuHelper::isFRLanguage()
        || MenuHelper::isRULanguage() || MenuHelper::isRoLanguage())
        return 780;
    if (MenuHelper::isJapaneseLanguage())
        return 675;
    if (MenuHelper::isItalianoLanguage() || MenuHelper::isPortugueseLanguage())
        return 750;
    return 595.5;
}
} // namespace

double NewsGuideVC::viewWidth()
{
    // Wider only where the language's texts need it on step 1 or the size pages.
    const int needed = std::max(TagModeVC::requiredWidth(), LabelSizeVC::requiredWidth());
    // The language width is a floor. For example, Japanese (675) with pages that need 700 gives
    // 700.
    return std::max(fixedViewWidth(), double(needed));
}

NewsGuideVC::NewsGuideVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewsGuide"));
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("选择标签格式导向")));
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog#NewsGuide { background: %1; }").arg(Theme::ToolBar.name()));
    m_viewW = viewWidth();
    setFixedSize(int(m_viewW), 405);

    m_tagModeVC = new TagModeVC(this);
    m_tagModeVC->setGeometry(QRect(QPoint(0, 0), TagModeVC::pageSize()));
    m_labelSizeVC = new LabelSizeVC(this);
    m_continuousPaperVC = new ContinuousPaperVC(this);
    m_sheetPage = NewsGuideSheetPage::make(this);
    m_systemLabelVC = new SystemLabelVC(this);
    // Only the step-0 page starts visible. Each other page gets its geometry when slideIn shows
    // it.
    for (QWidget *page : {static_cast<QWidget *>(m_labelSizeVC), static_cast<QWidget *>(m_continuousPaperVC),
                          static_cast<QWidget *>(m_sheetPage), static_cast<QWidget *>(m_systemLabelVC)})
        page->hide();

    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_preBtn = new PreNextBtn(this);
    m_preBtn->setObjectName(QStringLiteral("preBtn"));
    m_nextBtn = new PreNextBtn(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    const QString titles[] = {DzLanguage::stringForKey(QStringLiteral("关闭")), DzLanguage::stringForKey(QStringLiteral("上一步")), DzLanguage::stringForKey(QStringLiteral("下一步"))};
    const double widest = SLBaseView::getSubViewWidthWithStrArray({titles[0], titles[1], titles[2]}, 12) + 24;
    // Widest title at 12 points plus 24 of padding, at least 72 in German or Spanish and 52.5
    // otherwise, rounded up. A title 20 wide gives 44, raised to 52.5 and then 53.
    m_buttonWidth = int(std::ceil(std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, widest)));
    PreNextBtn *buttons[] = {m_closeBtn, m_preBtn, m_nextBtn};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->layer().cornerRadius = 12;
        buttons[i]->setTitle(titles[i]);
        // Close keeps its plain colour; only Previous and Next show the enabled colouring.
        buttons[i]->setHasEnableColor(i != 0);
        buttons[i]->setEnable(true);
        buttons[i]->setFocusPolicy(Qt::StrongFocus);
    }
    connect(m_closeBtn, &SLImageView::clicked, this, [this] { clickCloseBtn(); });
    connect(m_preBtn, &SLImageView::clicked, this, [this] { preAction(); });
    connect(m_nextBtn, &SLImageView::clicked, this, [this] { nextAction(); });
    layoutButtons();
    reloadBottomBtn();

    // Callbacks hold a guarded pointer, so any that fire after the dialog is destroyed do nothing.
    QPointer<NewsGuideVC> self(this);
    m_tagModeVC->viewWillAppear();
    m_tagModeVC->setLabelModeTypeSelectedCallBack([self](int mode) {
        if (self)
            self->m_labelModeType = mode;
    });
    m_tagModeVC->setLabelStyleSelectedCallBack([self](int shape, qint64 mode) {
        if (!self)
            return;
        // A shape picked with mode 2 goes to the sheet page. Any other mode sends it to the
        // gap/black-mark size page.
        if (mode == 2)
            self->m_sheetPage->setType(shape);
        else
            self->m_labelSizeVC->setMakeToBoundsType(shape);
    });
    auto reload = [self] {
        if (self)
            self->reloadBottomBtn();
    };
    m_labelSizeVC->setTextChangeCallBack(reload);
    m_continuousPaperVC->setTextChangeCallBack(reload);
    m_systemLabelVC->setReloadCallBack(reload);
    m_sheetPage->setReloadStatusCallBack(reload);
}

void NewsGuideVC::layoutButtons()
{
    // Buttons are 24 tall and right-aligned: Next ends 48 from the right edge, gaps are 12, and
    // the bottom edge is 30 up. At 595 × 405 with 53-wide buttons, Next is at x 494, Previous at
    // 429, Close at 364, all at y 351.
    const int bottom = height() - 30;
    const int nextX = width() - 48 - m_buttonWidth;
    m_nextBtn->setGeometry(nextX, bottom - 24, m_buttonWidth, 24);
    m_preBtn->setGeometry(nextX - 12 - m_buttonWidth, bottom - 24, m_buttonWidth, 24);
    m_closeBtn->setGeometry(nextX - 2 * (12 + m_buttonWidth), bottom - 24, m_buttonWidth, 24);
    // Raised so pages sliding underneath never cover them.
    for (PreNextBtn *b : {m_closeBtn, m_preBtn, m_nextBtn})
        b->raise();
}

void NewsGuideVC::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutButtons();
}

void NewsGuideVC::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the wizard like Close; Return is Next.
    if (event->key() == Qt::Key_Escape) {
        clickCloseBtn();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_nextBtn->enable()) {
        nextAction();
        return;
    }
    // Every other key, and Return while Next is disabled, goes to the default dialog handling.
    QDialog::keyPressEvent(event);
}

QWidget *NewsGuideVC::pageOfMode(qint64 mode) const
{
    switch (mode) {
    case 0:
    case 4:
        return m_labelSizeVC;
    case 1:
        return m_continuousPaperVC;
    case 2:
        return m_sheetPage;
    case 3:
        return m_systemLabelVC;
    default:
        // Unknown modes have no page; showPreVC checks for null.
        return nullptr;
    }
}

void NewsGuideVC::moveAnimationWithView(QWidget *view, const QRect &to)
{
    // Parented to the view and deleted when it stops. With only an end value set, each slide
    // starts from the view's current geometry.
    auto *animation = new QPropertyAnimation(view, "geometry", view);
    animation->setDuration(kSlideMs);
    animation->setEasingCurve(QEasingCurve::InQuad);
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void NewsGuideVC::slideIn(QWidget *page, const QSize &windowSize)
{
    const int W = width(), H = height();
    // The step-0 page leaves by the old width before any resize, so it ends just off the left
    // edge.
    moveAnimationWithView(m_tagModeVC, QRect(-W, 0, W, H));
    if (windowSize != size())
        setFixedSize(windowSize);
    const int w = width(), h = height();
    // The new page starts just past the right edge of the possibly resized window and slides to
    // the origin. It is stacked under the step-0 page, which passes over it as it leaves.
    page->setGeometry(w, 0, w, h);
    page->show();
    page->stackUnder(m_tagModeVC);
    moveAnimationWithView(page, QRect(0, 0, w, h));
    layoutButtons();
}

void NewsGuideVC::nextAction()
{
    if (!m_nextBtn->enable())
        return;
    // Step 0 only switches pages. The label is created on the next press, from step 1.
    if (m_currentIndex == 0) {
        m_currentIndex = 1;
        switch (m_labelModeType) {
        case 0:
            setWindowTitle(DzLanguage::stringForKey(QStringLiteral("新建间隙纸")));
            UsageTag::record(208);
            // Gap paper is never black-mark paper, whatever was chosen before.
            m_labelSizeVC->setIsBlackTag(false);
            slideIn(m_labelSizeVC, size());
            m_labelSizeVC->viewWillAppear();
            break;
        case 1:
            setWindowTitle(DzLanguage::stringForKey(QStringLiteral("新建连续纸")));
            UsageTag::record(210);
            slideIn(m_continuousPaperVC, size());
            m_continuousPaperVC->viewWillAppear();
            break;
        case 2:
            setWindowTitle(DzLanguage::stringForKey(QStringLiteral("新建多列/多行标签")));
            UsageTag::record(211);
            slideIn(m_sheetPage, QSize(780, 527));
            m_sheetPage->viewDidAppear();
            break;
        case 3:
            setWindowTitle(DzLanguage::stringForKey(QStringLiteral("选择系统内定尺寸标签")));
            UsageTag::record(213);
            slideIn(m_systemLabelVC, QSize(NewLabelLook::presetWidth(), 480));
            m_systemLabelVC->viewDidAppear();
            break;
        case 4:
            setWindowTitle(DzLanguage::stringForKey(QStringLiteral("新建黑标纸")));
            UsageTag::record(209);
            // Black-mark paper uses the same page as gap paper, told apart only by this flag.
            m_labelSizeVC->setIsBlackTag(true);
            slideIn(m_labelSizeVC, size());
            break;
        default:
            break;
        }
        reloadBottomBtn();
        return;
    }
    switch (m_labelModeType) {
    case 0:
    case 4:
        // Modes 0 and 4 both create through the shared size page, which carries the black-mark
        // flag set on step 0.
        m_labelSizeVC->nextStepWithBlock(m_createLabelCallBack);
        break;
    case 1:
        m_continuousPaperVC->nextStepWithBlock(m_createLabelCallBack);
        break;
    case 2:
        m_sheetPage->nextStepWithBlock(m_createLabelCallBack);
        break;
    case 3:
        m_systemLabelVC->nextStepWithBlock(m_createLabelCallBack);
        break;
    default:
        break;
    }
    reloadBottomBtn();
    // The wizard closes as accepted right after the page has been given the create callback.
    done(QDialog::Accepted);
}

void NewsGuideVC::preAction()
{
    if (!m_preBtn->enable())
        return;
    if (m_currentIndex == 1) {
        // Every page is reset, not only the one shown, so a later choice of any mode starts from a
        // clean page.
        m_labelSizeVC->resetAllUI();
        m_continuousPaperVC->resetAllUI();
        m_systemLabelVC->resetAllUI();
        m_sheetPage->resetAllUI();
        showPreVC();
        m_currentIndex = 0;
    }
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("选择标签格式向导")));
    reloadBottomBtn();
}

void NewsGuideVC::showPreVC()
{
    QWidget *page = pageOfMode(m_labelModeType);
    const int W = width(), H = height();
    // Modes 2 and 3 enlarged the window on the way in, so the step-0 size is restored here. W and
    // H were read before the resize, so the outgoing page slides off by the enlarged width.
    if (m_labelModeType == 2 || m_labelModeType == 3) {
        setFixedSize(int(m_viewW), 405);
        layoutButtons();
    }
    if (page)
        moveAnimationWithView(page, QRect(W, 0, W, H));
    moveAnimationWithView(m_tagModeVC, QRect(QPoint(0, 0), TagModeVC::pageSize()));
    if (m_labelModeType == 0 || m_labelModeType == 1 || m_labelModeType == 4) {
        // After 200 ms the chosen shape returns to 0 on both step 0 and the size page, so the
        // size-page modes start again from the first shape.
        AppDelay::after(200, this, [this] {
            m_tagModeVC->setDefaultMakeToBoundsType(0);
            m_tagModeVC->reloadSelectedImageV();
            m_labelSizeVC->setMakeToBoundsType(0);
        });
    }
}

void NewsGuideVC::clickCloseBtn()
{
    done(QDialog::Rejected);
}

void NewsGuideVC::reloadBottomBtn()
{
    // Step 0: Previous is disabled and Next is always enabled.
    if (m_currentIndex == 0) {
        m_preBtn->setEnable(false);
        m_nextBtn->setEnable(true);
        return;
    }
    m_preBtn->setEnable(true);
    switch (m_labelModeType) {
    case 0:
    case 4:
        m_nextBtn->setEnable(m_labelSizeVC->canNext());
        break;
    case 1:
        m_nextBtn->setEnable(m_continuousPaperVC->canNext());
        break;
    case 2:
        m_nextBtn->setEnable(m_sheetPage->canNext());
        break;
    case 3:
        m_nextBtn->setEnable(m_systemLabelVC->canNext());
        break;
    // An unknown mode leaves Next as it was.
    default:
        break;
    }
}
