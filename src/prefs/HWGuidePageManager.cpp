/*
 * Runs a step-by-step guide over the main window. Each of the eleven step types points at one
 * widget of the start page or a document window, dims everything else with a cover widget, and
 * shows a card in a floating bubble beside that area. creatControlWithType checks the step and the
 * window, opens the right bar and waits for it to settle where needed, and then buildStep makes
 * the cover and places the bubble. While a step is up, an application-wide event filter lays the
 * guide out again on resizes and ends it on the user's own input or when the window goes away. A
 * serial number is bumped on each build and each end, so that delayed callbacks left over from an
 * earlier step do nothing. The same manager also shows an about panel over the active window.
 */
#include "prefs/HWGuidePageManager.h"

#include "context/MenuHelper.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "document_window/topbar/SLTopBarView.h"
#include "new_label/LaunchServices.h"
#include "platform/AppDelay.h"
#include "prefs/SLGuideVC.h"
#include "ui/SLImageView.h"
#include "ui/ViewExt.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QtMath>

namespace {

// tipsType and index are handed to the card as they stand. In the table, tipsType is 0 for types
// 0–4 and 1 for types 5–10, and index counts from 0 within each of those two runs.
struct Step {
    int tipsType;
    int index;
    const char *title;
    const char *text;
};

// Title and text keys of the eleven steps, in type order.
const Step kSteps[HWGuidePageManager::kTypeCount] = {
    {0, 0, "新建", "可以新建自定义尺寸标签或系统内定尺寸标签。"},
    {0, 1, "打开", "tabrino支持打开.kvl格式标签。"},
    {0, 2, "导入PDF", "编辑和打开PFD文档"},
    {0, 3, "模板", "一键新建、专业模板"},
    {0, 4, "最近使用项", "方便找到最近的使用过的文件，可以快速打开。"},
    {1, 0, "工具栏", "可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签"},
    {1, 1, "对齐并排列", "对齐并排列对象，使其在标签上的位置更准确。"},
    {1, 2, "导入数据", "从电子表格导入数据，以自动创建多个标签"},
    {1, 3, "打印设置", "该设置为单次打印标签设置，不会影响系统打印设置。"},
    {1, 4, "控制面板", "该区域为控制面板，可以对工具栏中对应的元素进行设置。"},
    {1, 5, "概要区", "概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。"},
};

// The start page's widgets by the names their page gives them.
const char *const kStartTiles[] = {"newsButton", "openButton", "importButton", "templateButton"};

// The widget's frame in the content, when some of it can be seen there:
// a widget folded away with its bar (clipped by a parent) counts as missing.
std::optional<QRectF> frameIn(QWidget *widget, QWidget *content)
{
    // A widget counts only when it is shown and lies inside content. Its mapped frame is then cut
    // by the content and by every ancestor up to content, so a button pushed past the edge of a
    // collapsed bar gives nothing. When some of it is seen, the whole frame is returned, not just
    // the visible part.
    if (!widget || !content || !widget->isVisible() || !content->isAncestorOf(widget))
        return std::nullopt;
    const QRect frame(widget->mapTo(content, QPoint(0, 0)), widget->size());
    QRect seen = frame & content->rect();
    for (QWidget *p = widget->parentWidget(); p && p != content; p = p->parentWidget())
        seen &= QRect(p->mapTo(content, QPoint(0, 0)), p->size());
    if (seen.isEmpty())
        return std::nullopt;
    return QRectF(frame);
}

QWidget *guideWidgetOf(QObject *object)
{
    // qobject_cast gives null for null input and for objects that are not widgets, so MenuHelper's
    // objects can be passed straight through.
    return qobject_cast<QWidget *>(object);
}

} // namespace

// ---------------------------------------------------------------- cover

HWGuideCoverView::HWGuideCoverView(QWidget *parent)
    : QWidget(parent)
{
    // Mouse events pass through the cover to the widgets beneath it, including the highlighted
    // one. Only the dimmed region is ever painted.
    setObjectName(QStringLiteral("guideCoverView"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HWGuideCoverView::setArea(const QRectF &area, bool rounded, bool dimmed)
{
    m_area = area;
    m_rounded = rounded;
    m_dimmed = dimmed;
    update();
}

QPainterPath HWGuideCoverView::dimPath() const
{
    QPainterPath path;
    if (!m_dimmed)
        return path;
    // OddEvenFill turns the area into a hole in the full rectangle, so the pointed-at widget stays
    // undimmed. An undimmed cover gets an empty path.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(rect()));
    if (m_rounded)
        path.addRoundedRect(m_area, HWGuidePageManager::kCornerRadius, HWGuidePageManager::kCornerRadius);
    else
        path.addRect(m_area);
    return path;
}

void HWGuideCoverView::paintEvent(QPaintEvent *)
{
    if (!m_dimmed)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(dimPath(), QColor(0, 0, 0, 128));
}

// ---------------------------------------------------------------- manager

HWGuidePageManager &HWGuidePageManager::shared()
{
    // The manager is kept in a function-static pointer and is not deleted here, so it outlives the
    // windows and the delayed callbacks that capture it.
    static HWGuidePageManager *manager = new HWGuidePageManager;
    return *manager;
}

HWGuidePageManager::HWGuidePageManager() = default;

void HWGuidePageManager::install()
{
    LaunchServices::setGuide(
        [](int type) {
            HWGuidePageManager &guide = shared();
            // Types 0–4 form the start-page run and types 5–10 the document run. The card's index
            // is offset by the first type of the run the guide was launched in; for example,
            // launched at type 6, choosing index 3 builds type 8.
            const int first = type < 5 ? 0 : 5;
            guide.setSelectIndexCallBack([first](int index) { shared().creatControlWithType(first + index); });
            guide.creatControlWithType(type);
        },
        [] { return shared().isShown(); });
}

QWidget *HWGuidePageManager::contentOf(QWidget *window)
{
    // For a main window, areas and the cover use its central widget; any other window is its own
    // content.
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}

SLGuideVC *HWGuidePageManager::guideVC()
{
    if (!m_guideVC) {
        m_guideVC = new SLGuideVC(bubble());
        // Choosing an index on the card drops the current cover. It then goes on through the
        // callback set in install, or closes the guide when no callback is set.
        m_guideVC->setSelectIndexCallBack([this](int index) {
            m_currentIndex = index;
            removeCover();
            if (m_selectIndexCallBack)
                m_selectIndexCallBack(index);
            else
                close();
        });
        // Closing from the card resets the index to the first step, so the next run starts there.
        m_guideVC->setCloseCallBack([this](QObject *) {
            m_currentIndex = 0;
            m_guideVC->setCurrentIndex(0);
            close();
        });
    }
    return m_guideVC;
}

QFrame *HWGuidePageManager::bubble()
{
    if (!m_bubble) {
        // The bubble starts with no parent and stays hidden; placeBubble moves it into the content
        // it points into.
        m_bubble = new QFrame;
        m_bubble->setObjectName(QStringLiteral("guideBubble"));
        m_bubble->setAttribute(Qt::WA_StyledBackground);
        m_bubble->setStyleSheet(QStringLiteral("#guideBubble { background: white; border: 1px solid #D5D8DE; }"));
        m_bubble->hide();
    }
    return m_bubble;
}

bool HWGuidePageManager::isShown() const
{
    return m_bubble && m_bubble->isVisible();
}

double HWGuidePageManager::recentLabelsWidth()
{
    // The width of step 4's highlight depends on the interface language, and languages not listed
    // here get 96.
    if (MenuHelper::isRULanguage() || MenuHelper::isFRLanguage())
        return 232.5;
    if (MenuHelper::isENGLanguage() || MenuHelper::isDELanguage() || MenuHelper::isSPLanguage()
        || MenuHelper::isRoLanguage())
        return 180;
    if (MenuHelper::isPLLanguage())
        return 246;
    if (MenuHelper::isJapaneseLanguage())
        return 187.5;
    if (MenuHelper::isCzechLanguage())
        return 216;
    return 96;
}

double HWGuidePageManager::tipsTextWidth(const QString &text)
{
    QFont f = QApplication::font();
    // The text is measured in the application font at a fixed 12 pixels, whatever the user's font
    // size.
    f.setPixelSize(12);
    return QFontMetricsF(f).horizontalAdvance(text);
}

QSize HWGuidePageManager::popoverSizeForText(const QString &text)
{
    // The height grows with the text's one-line width. For example, text 328 pixels wide gives 328
    // / 164 * 15 + 76.5 = 106.5, which rounds to 107. The width is always the card's fixed width.
    return QSize(SLGuideVC::kWidth, qRound(tipsTextWidth(text) / 164 * 15 + 76.5));
}

QRect HWGuidePageManager::bubbleFrame(const QRect &bounds, const QRect &area, const QSize &size)
{
    // Candidates are tried below, above, right and left of the area, in that order, each 6 pixels
    // away and clamped into bounds. The first that fits and does not overlap the area wins; when
    // none does, the clamped candidate below is used even though it may overlap.
    constexpr int kGap = 6;
    const int w = size.width(), h = size.height();
    const auto within = [&](int x, int y) {
        // The upper limit is kept at or above the lower one, so a bubble wider than bounds sits at
        // the left edge. For example, with bounds 0..799 and w = 328, x may run from 0 to 472, so
        // an area centred at 700 gives centreX 536, which is clamped to 472.
        return QRect(std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() + 1 - w)),
                     std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - h)), w, h);
    };
    const int centreX = area.center().x() - w / 2, centreY = area.center().y() - h / 2;
    const QRect candidates[] = {
        within(centreX, area.bottom() + 1 + kGap),
        within(centreX, area.top() - kGap - h),
        within(area.right() + 1 + kGap, centreY),
        within(area.left() - kGap - w, centreY),
    };
    for (const QRect &c : candidates)
        if (bounds.contains(c) && !c.intersects(area))
            return c;
    return candidates[0];
}

void HWGuidePageManager::placeBubble(QWidget *content, const QRectF &area)
{
    QFrame *frame = bubble();
    // setParent hides a widget, so the show that follows is needed; the bubble is reparented only
    // when its content changes.
    if (frame->parentWidget() != content)
        frame->setParent(content);
    frame->setGeometry(bubbleFrame(content->rect(), area.toAlignedRect(), frame->size()));
    frame->show();
    frame->raise();
}

QString HWGuidePageManager::titleKey(int type)
{
    // Types outside 0 to kTypeCount − 1 give an empty string here and in textKey.
    return type >= 0 && type < kTypeCount ? QString::fromUtf8(kSteps[type].title) : QString();
}

QString HWGuidePageManager::textKey(int type)
{
    return type >= 0 && type < kTypeCount ? QString::fromUtf8(kSteps[type].text) : QString();
}

std::optional<QRectF> HWGuidePageManager::areaForType(int type) const
{
    // Areas are measured in the content of the window remembered by creatControlWithType; if there
    // is no window, the result is nothing.
    QWidget *content = m_keyWindow ? contentOf(m_keyWindow) : nullptr;
    if (!content)
        return std::nullopt;
    MenuHelper &context = MenuHelper::shared();
    auto *topBar = qobject_cast<SLTopBarView *>(context.topBarView());
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // Types 0–3 index kStartTiles directly, so the order of its names must match the order of
        // the steps. The tiles are found by object name under the start page.
        QWidget *page = content->findChild<QWidget *>(QStringLiteral("NewsLabelVC"));
        return page ? frameIn(page->findChild<QWidget *>(QString::fromLatin1(kStartTiles[type])), content)
                    : std::nullopt;
    }
    case 4: {
        QWidget *page = content->findChild<QWidget *>(QStringLiteral("NewsLabelVC"));
        auto *title = page ? page->findChild<QLabel *>(QStringLiteral("subtitleLabel")) : nullptr;
        std::optional<QRectF> frame = frameIn(title, content);
        if (!frame)
            return std::nullopt;
        // The language's width, or the heading's own where a font draws it wider.
        const double width = std::max(recentLabelsWidth(), double(title->sizeHint().width()));
        // The area starts at the heading's position, has a fixed height of 24, and takes the
        // larger of the language width and the heading's size hint.
        return QRectF(frame->topLeft(), QSizeF(width, 24));
    }
    case 5:
        return frameIn(guideWidgetOf(context.leftSideBarView()), content);
    case 6: {
        if (!topBar)
            return std::nullopt;
        std::optional<QRectF> area;
        // All three buttons must be seen, and the area is their union. If any one of them is
        // missing, the step has nothing to point at.
        for (QAbstractButton *b : {topBar->alignLabelBtn(), topBar->alignObjectBtn(), topBar->layerBtn()}) {
            std::optional<QRectF> frame = frameIn(b, content);
            if (!frame)
                return std::nullopt;
            area = area ? area->united(*frame) : *frame;
        }
        return area;
    }
    case 7: {
        std::optional<QRectF> frame = frameIn(topBar ? topBar->importContainerView() : nullptr, content);
        // The frame is shifted 2 pixels down.
        return frame ? std::optional<QRectF>(frame->translated(0, 2)) : std::nullopt;
    }
    case 8: {
        // The print settings square in the content's corner, under a document page.
        if (!topBar || !frameIn(topBar, content))
            return std::nullopt;
        // The area is a fixed 48×48 square in the bottom-right corner of the content, offered only
        // while the top bar is seen.
        return QRectF(content->width() - 48, content->height() - 48, 48, 48);
    }
    case 9:
        return frameIn(guideWidgetOf(context.addTextBtn()), content);
    case 10:
        return frameIn(guideWidgetOf(context.otlineTitleLabel()), content);
    default:
        return std::nullopt;
    }
}

void HWGuidePageManager::creatControlWithType(int type)
{
    removeCover();
    // An unknown type, or a missing or hidden main window, ends any running guide and records the
    // reason.
    if (type < 0 || type >= kTypeCount) {
        endGuide(QStringLiteral("no such step"));
        return;
    }
    m_keyWindow = guideWidgetOf(MenuHelper::shared().mainWindow());
    if (!m_keyWindow || !m_keyWindow->isVisible()) {
        endGuide(QStringLiteral("no main window"));
        return;
    }
    // A bubble beside a modal window would point at what cannot be reached.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_keyWindow) {
        endGuide(QStringLiteral("a window is open over the main window"));
        return;
    }
    // The reason is cleared only once a step is going ahead.
    m_endReason.clear();
    // With a callback set, types 9 and 10 open the right bar first. Type 10 is built at once,
    // while type 9 is built 300 ms later and then waits for its button to stop moving.
    if ((type == 9 || type == 10) && m_showRightBarCallBack) {
        m_showRightBarCallBack();
        if (type == 9) {
            // Built once the bar has slid open, measuring the button where it is then.
            const quint64 serial = ++m_serial;
            // The captured serial lets a later step or an end cancel this delayed build.
            AppDelay::after(300, this, [this, serial] {
                if (serial == m_serial)
                    buildStepWhenShown(9, serial, 20, std::nullopt);
            });
            return;
        }
    }
    buildStep(type);
}

void HWGuidePageManager::buildStepWhenShown(int type, quint64 serial, int triesLeft, std::optional<QRectF> before)
{
    // Measured once the bar has come to rest (the same place twice); one
    // still sliding in on a busy machine gets a little longer.
    const std::optional<QRectF> area = areaForType(type);
    // Measuring is retried every 50 ms until two measurements in a row exist and are equal. The
    // first call passes nothing, so at least two measurements are always taken. After 20 retries
    // buildStep runs anyway and ends the guide if the area is still missing.
    if (triesLeft > 0 && (!area || area != before)) {
        QTimer::singleShot(50, this, [this, type, serial, triesLeft, area] {
            if (serial == m_serial)
                buildStepWhenShown(type, serial, triesLeft - 1, area);
        });
        return;
    }
    buildStep(type);
}

void HWGuidePageManager::buildStep(int type)
{
    // The previous cover is removed before measuring, so a rebuild never leaves two covers behind.
    removeCover();
    QWidget *content = m_keyWindow ? contentOf(m_keyWindow) : nullptr;
    const std::optional<QRectF> area = content ? areaForType(type) : std::nullopt;
    if (!area) {
        endGuide(content ? QStringLiteral("step %1 has nothing to point at").arg(type)
                         : QStringLiteral("no main window"));
        return;
    }
    // Bumping the serial cancels pending retries and the dismiss callback of an earlier step.
    ++m_serial;
    m_type = type;
    // The cover spans the whole content and is raised above its siblings.
    auto *cover = new HWGuideCoverView(content);
    cover->setGeometry(content->rect());
    cover->setArea(*area, isRoundedType(type), isDimmedType(type));
    cover->show();
    cover->raise();
    m_cover = cover;
    // Every event passes here first: the window's resizes and closing, and
    // the press that ends the guide, which still reaches its control.
    qApp->installEventFilter(this);

    SLGuideVC *card = guideVC();
    const Step &step = kSteps[type];
    card->setTipsType(step.tipsType);
    card->setCurrentIndex(step.index);
    m_currentIndex = step.index;
    // The translated text sets both the card's words and the bubble's height, so the size follows
    // the translated length.
    const QString text = DzLanguage::stringForKey(QString::fromUtf8(step.text));
    card->setTitle(DzLanguage::stringForKey(QString::fromUtf8(step.title)), text);
    const QSize size = popoverSizeForText(text);
    card->setGeometry(QRect(QPoint(0, 0), size));
    // The bubble is resized before placing because bubbleFrame reads the frame's current size.
    bubble()->resize(size);
    placeBubble(content, *area);
}

void HWGuidePageManager::relayout()
{
    if (!m_cover)
        return;
    // The cover's parent is the content it was built in.
    QWidget *content = m_cover->parentWidget();
    const std::optional<QRectF> area = areaForType(m_type);
    // If a resize hides the step's target, the guide ends rather than pointing at an old place.
    if (!area) {
        endGuide(QStringLiteral("step %1 lost what it points at").arg(m_type));
        return;
    }
    m_cover->setGeometry(content->rect());
    m_cover->setArea(*area, isRoundedType(m_type), isDimmedType(m_type));
    if (isShown())
        placeBubble(content, *area);
}

bool HWGuidePageManager::eventFilter(QObject *watched, QEvent *event)
{
    // Without a cover no step is running, so every event passes through untouched.
    if (!m_cover)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // Only resizes of the content lay the guide out again.
        if (watched == m_cover->parentWidget())
            relayout();
        break;
    case QEvent::Close:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        // Closing, hiding or blocking the main window ends the guide.
        if (watched == m_keyWindow)
            close();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        // The user's own move ends the guide and goes on to its target; the
        // bubble's buttons and Tab keys inside it are the guide's own.
        auto *target = qobject_cast<QWidget *>(watched);
        // Objects that are not widgets, and anything inside the bubble, leave the guide running.
        if (!target || (m_bubble && (target == m_bubble || m_bubble->isAncestorOf(target))))
            break;
        const bool escape = event->type() == QEvent::KeyPress
                            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        // Returning false lets the press, key or wheel go on to its widget after the guide ends;
        // only Escape is consumed. Once the cover is gone, later events pass straight through the
        // check above.
        close();
        // Escape is the guide's: it only ends it.
        return escape;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HWGuidePageManager::removeCover()
{
    if (m_cover) {
        m_cover->hide();
        // deleteLater defers the deletion to the event loop, because removeCover also runs while
        // the filter is handling an event.
        m_cover->deleteLater();
        m_cover = nullptr;
    }
}

void HWGuidePageManager::close()
{
    // Only a running guide is ended, meaning one with a cover or a visible bubble. Otherwise
    // nothing happens and no dismiss callback is scheduled.
    if (m_cover || isShown())
        endGuide(QString());
}

void HWGuidePageManager::endGuide(const QString &reason)
{
    // An empty reason means the user or the card closed the guide; creatControlWithType clears the
    // reason when a new step goes ahead.
    m_endReason = reason;
    removeCover();
    // Bumping the serial also cancels a pending delayed build of type 9.
    ++m_serial;
    qApp->removeEventFilter(this);
    if (m_bubble)
        m_bubble->hide();
    popoverWillClose();
}

void HWGuidePageManager::popoverWillClose()
{
    removeCover();
    const quint64 serial = m_serial;
    // The page folds its right bar away again, unless a new step came meanwhile.
    AppDelay::after(200, this, [this, serial] {
        // After 200 ms the dismiss callback runs only if no new step started meanwhile: the serial
        // is unchanged, there is no cover and the bubble is hidden.
        if (serial == m_serial && !m_cover && !isShown() && m_dimissCallBack)
            m_dimissCallBack();
    });
}

// ---------------------------------------------------------------- about

void HWGuidePageManager::showAboutView()
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        window = guideWidgetOf(MenuHelper::shared().mainWindow());
    if (!window)
        return;
    // An earlier panel is scheduled for deletion before the new one replaces it.
    if (m_about)
        m_about->deleteLater();
    QWidget *content = contentOf(window);
    auto *cover = new QWidget(content);
    cover->setObjectName(QStringLiteral("aboutCoverView"));
    cover->setAttribute(Qt::WA_StyledBackground);
    cover->setStyleSheet(QStringLiteral("#aboutCoverView { background: rgba(0, 0, 0, 128); }"));
    cover->setGeometry(content->rect());
    auto *picture = new SLImageView(cover);
    picture->setObjectName(QStringLiteral("aboutImage"));
    picture->setImageName(QStringLiteral("关于"));
    // The picture is centred in the window at a fixed 391.5×228. For example, a 1000×700 window
    // gives a top-left of (304.25, 236), which toRect rounds to (304, 236).
    const QRectF frame((window->width() - 391.5) / 2, (window->height() - 228) / 2, 391.5, 228);
    picture->setGeometry(frame.toRect());
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto label = [cover](const char *name, const QString &text) {
        QLabel *l = TextField::createTextFiled(cover);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        // qRound(10.5) gives 11.
        f.setPixelSize(qRound(10.5));
        l->setFont(f);
        l->setText(text);
        l->adjustSize();
        return l;
    };
    QLabel *version = label("versionLabel", MenuHelper::getLocalversion());
    // The version sits 15 pixels inside the picture's right edge and the notice 13.5 pixels inside
    // its left edge, both 19.5 pixels above its bottom.
    version->move(qRound(frame.right() - 15 - version->width()), qRound(frame.bottom() - 19.5 - version->height()));
    QLabel *notice = label("legalNotice", DzLanguage::stringForKey(QStringLiteral("Tabrino 版权所有，保留所有权利。")));
    notice->move(qRound(frame.left() + 13.5), qRound(frame.bottom() - 19.5 - notice->height()));
    // Any click closes the panel.
    auto *closer = new QPushButton(cover);
    closer->setObjectName(QStringLiteral("aboutCloseButton"));
    closer->setFlat(true);
    closer->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // The flat, transparent button covers the whole panel, so any click reaches clickClose.
    closer->setGeometry(cover->rect());
    closer->setAccessibleName(DzLanguage::stringForKey(QStringLiteral("关闭")));
    connect(closer, &QPushButton::clicked, this, &HWGuidePageManager::clickClose);
    cover->show();
    cover->raise();
    m_about = cover;
}

void HWGuidePageManager::clickClose()
{
    // Without an open panel this does nothing.
    if (m_about) {
        m_about->hide();
        m_about->deleteLater();
        m_about = nullptr;
    }
}
