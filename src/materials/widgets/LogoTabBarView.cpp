/*
 * Builds the picker's tab bar: a favourites pill on the left and, to its right, a clipped strip of
 * group entries that slides sideways. The constructor runs setUpView (pill, strip widgets,
 * arrows), then setUpMenuBar (one LogoItemView per title), then layoutSubViews (widths and
 * positions), so layout depends on the entries already existing. A press on the pill or an entry
 * updates the selection marks and then calls the owner's callback; entries report index + 1, which
 * leaves 0 for the favourites. Scrolling moves m_currentOffsetX by kStep, once per timer tick
 * while an arrow is hovered or once per wheel event, and applyOffset moves the content to match.
 */
#include "materials/widgets/LogoTabBarView.h"

#include "ui/HorverImageView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Height of the pill and of every strip entry; widget sizes round it up to 32 pixels.
constexpr double kItemHeight = 31.5;

// The 12-pixel font used both to draw the labels and to measure them, so the measured widths match
// the drawn text.
QFont titleFont(const QWidget *w)
{
    QFont f = w->font();
    f.setPixelSize(12);
    return f;
}

QString labelStyle(const QColor &color)
{
    // QColor::name gives "#rrggbb", so any alpha in the colour is dropped here.
    return QStringLiteral("color:%1;background:transparent;").arg(color.name());
}

// A press on the pill anywhere selects the favourites.
class PillButton : public QWidget {
public:
    PillButton(std::function<void()> action, QWidget *parent)
        : QWidget(parent)
        , m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Only left presses count; with no action set, a press does nothing.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};

} // namespace

LogoItemView::LogoItemView(const QString &title, QWidget *parent)
    : SLBaseView(parent)
    , m_title(title)
    , m_textf(new QLabel(title, this))
{
    m_textf->setFont(titleFont(this));
    m_textf->setAlignment(Qt::AlignCenter);
    m_textf->setStyleSheet(labelStyle(Theme::Text.color()));
    // The label passes mouse events through so presses reach this view's mousePressEvent.
    m_textf->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void LogoItemView::setItemWidth(double width)
{
    m_itemWidth = width;
    // The exact width is stored for summing in layout, but the widget gets the ceiling; height is
    // ceil(31.5) = 32.
    resize(int(std::ceil(width)), int(std::ceil(kItemHeight)));
}

void LogoItemView::setIsSelected(bool selected)
{
    m_isSelected = selected;
    m_textf->setStyleSheet(labelStyle(selected ? Theme::Accent.color() : Theme::Text.color()));
}

void LogoItemView::mousePressEvent(QMouseEvent *event)
{
    // Reports m_index, which setUpMenuBar sets to the entry's position; it stays 0 if never set.
    if (event->button() == Qt::LeftButton && m_clickItemCallBack)
        m_clickItemCallBack(m_index);
}

void LogoItemView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Keeps the label over the whole entry so its centred text follows any width change.
    m_textf->setGeometry(rect());
}

LogoTabBarView::LogoTabBarView(const QRect &frame, const QStringList &titleArray, QWidget *parent)
    : SLBaseView(parent)
    , m_titleArray(titleArray)
{
    setGeometry(frame);
    setObjectName(QStringLiteral("logoTabBar"));
    setUpView();
    setUpMenuBar();
    layoutSubViews();
    // The picker opens on the favourites, marked so from the first frame: a
    // later switch would undo a tab the user has already clicked.
    markFavorite(true);
}

void LogoTabBarView::setUpView()
{
    setLayerBackground(Theme::ToolBar.color());
    const QString favourites = DzLanguage::stringForKey(QStringLiteral("收藏夹"));
    // Pill width is text width + 39: 12 margin, 12 star, 3 gap, then 12 on the right. For text 48
    // wide the pill is 87 wide.
    const double tw = QFontMetricsF(titleFont(this)).horizontalAdvance(favourites);

    m_pill = new PillButton([this] { clickFavorite(); }, this);
    m_pill->setObjectName(QStringLiteral("favoritePill"));
    m_pill->setGeometry(24, 24, int(std::ceil(tw + 39)), int(std::ceil(kItemHeight)));
    // Layers, bottom to top: this rounded base in the hover colour, the selection tint, then star
    // and label. All ignore the mouse so the PillButton gets the press. Radius 15.75 is half of
    // 31.5, giving fully round ends.
    auto *pillLook = new SLBaseView(m_pill);
    pillLook->setGeometry(m_pill->rect());
    pillLook->layer().background = Theme::RowHover.color();
    pillLook->layer().cornerRadius = 15.75;
    pillLook->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_favoriteBGView = new SLBaseView(m_pill);
    m_favoriteBGView->setGeometry(m_pill->rect());
    m_favoriteBGView->layer().cornerRadius = 15.75;
    m_favoriteBGView->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *star = new SLImageView(m_pill);
    star->setImageName(QStringLiteral("图像-已收藏"));
    star->setGeometry(12, (m_pill->height() - 12) / 2, 12, 12);
    star->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *label = new QLabel(favourites, m_pill);
    label->setFont(titleFont(this));
    label->setStyleSheet(labelStyle(Theme::Text.color()));
    label->adjustSize();
    label->move(12 + 12 + 3, (m_pill->height() - label->height()) / 2);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // QRect::right() is left + width − 1, hence the + 1; the strip starts 24 pixels past the pill.
    // The container runs to the bar's right edge, while m_menuBar stays at kStripWidth.
    const int stripX = m_pill->geometry().right() + 1 + 24;
    m_stripContainer = new QWidget(this);
    m_stripContainer->setGeometry(stripX, m_pill->y(), width() - stripX, m_pill->height());
    m_menuBar = new SLBaseView(m_stripContainer);
    m_menuBar->setObjectName(QStringLiteral("groupStrip"));
    m_menuBar->setGeometry(0, 0, int(kStripWidth), m_pill->height());
    // Holds the entries and may be wider than m_menuBar; applyOffset slides it left to reveal
    // later entries.
    m_stripContent = new QWidget(m_menuBar);
    m_stripContent->setGeometry(0, 0, int(kStripWidth), m_pill->height());

    m_leftArrow = new HorverImageView(this);
    m_leftArrow->setObjectName(QStringLiteral("leftArrow"));
    m_leftArrow->setImageName(QStringLiteral("LeftArrowImage"));
    m_rightArrow = new HorverImageView(this);
    m_rightArrow->setObjectName(QStringLiteral("rightArrow"));
    m_rightArrow->setImageName(QStringLiteral("RightArrowImage"));
    // The strip's rectangle in this view's coordinates; each 18-wide arrow is centred on one edge
    // of it, from strip.left − 9 and ending at strip.right + 1 + 9.
    const QRect strip(m_stripContainer->mapTo(this, QPoint(0, 0)), m_menuBar->size());
    m_leftArrow->setGeometry(strip.left() - 9, strip.top(), 18, strip.height());
    m_rightArrow->setGeometry(strip.right() + 1 + 9 - 18, strip.top(), 18, strip.height());
    // Entering an arrow starts repeated steps in its direction and leaving stops them, so the
    // strip scrolls only while the pointer rests there.
    m_leftArrow->setMouseEnteredCallBack([this] { startTimer(false); });
    m_leftArrow->setMouseExitedCallBack([this] { stopTimer(); });
    m_rightArrow->setMouseEnteredCallBack([this] { startTimer(true); });
    m_rightArrow->setMouseExitedCallBack([this] { stopTimer(); });
}

void LogoTabBarView::setUpMenuBar()
{
    for (int i = 0; i < m_titleArray.size(); ++i) {
        // Entries are children of m_stripContent so they move with it; index i matches the title's
        // position in m_titleArray.
        auto *item = new LogoItemView(m_titleArray.at(i), m_stripContent);
        item->setObjectName(QStringLiteral("groupItem%1").arg(i));
        item->setIndex(i);
        item->setClickItemCallBack([this](int index) { clickItem(index); });
        m_tabbarItemArray << item;
    }
}

void LogoTabBarView::layoutSubViews()
{
    const QFontMetricsF metrics(titleFont(this));
    double x = 0;
    for (LogoItemView *item : std::as_const(m_tabbarItemArray)) {
        // Each entry is its text width plus 18. Positions are rounded, but the running sum is not,
        // so rounding never builds up. Widths 40.5 and 30 put entries at 0 and 41 and give m_allW
        // = 70.5.
        const double w = metrics.horizontalAdvance(item->title()) + 18;
        item->move(int(std::round(x)), 0);
        item->setItemWidth(w);
        x += w;
    }
    m_allW = x;
    // Content is never narrower than the strip, so a short list still fills it.
    m_stripContent->resize(int(std::ceil(std::max(x, kStripWidth))), m_menuBar->height());
}

// The strip view gets the raw offset, while the content's move treats a negative offset as 0.
void LogoTabBarView::applyOffset()
{
    m_menuBar->scalToX(m_currentOffsetX);
    m_stripContent->move(-int(std::round(std::max(0.0, m_currentOffsetX))), 0);
}

// Only the tint layer changes: Accent at alpha 0.4 when selected, no background (nullopt)
// otherwise.
void LogoTabBarView::markFavorite(bool selected)
{
    m_favoriteSelected = selected;
    QColor c = Theme::Accent.color();
    c.setAlphaF(0.4f);
    m_favoriteBGView->setLayerBackground(selected ? std::optional<QColor>(c) : std::nullopt);
}

void LogoTabBarView::clickFavorite()
{
    markFavorite(true);
    // Every entry is cleared before the callback runs, so the owner sees a consistent bar.
    for (LogoItemView *item : std::as_const(m_tabbarItemArray))
        item->setIsSelected(false);
    if (m_clickFavoriteCallBack)
        m_clickFavoriteCallBack();
}

void LogoTabBarView::clickItem(int index)
{
    markFavorite(false);
    // Only the entry with this index stays marked; an index that matches none clears them all.
    for (LogoItemView *item : std::as_const(m_tabbarItemArray))
        item->setIsSelected(item->index() == index);
    if (m_selectedIndexCallBack)
        m_selectedIndexCallBack(index + 1);
}

void LogoTabBarView::leftTimerAction()
{
    // Offsets start at 0 and move in whole steps, so from 12 one call reaches 0 and later calls
    // stop there.
    if (m_currentOffsetX > 0)
        m_currentOffsetX -= kStep;
    applyOffset();
}

void LogoTabBarView::rightTimerAction()
{
    // The limit is m_allW − strip width + 18, checked before the step: with m_allW 300 the limit
    // is 66, so steps run 0, 12, …, 60, 72 and then stop. If m_allW is under the strip width minus
    // 18, the strip never scrolls right.
    if (m_currentOffsetX < m_allW - m_menuBar->width() + 18)
        m_currentOffsetX += kStep;
    applyOffset();
}

bool LogoTabBarView::isScrolling() const
{
    // True only while an arrow hover is running a timer; wheel steps never start one.
    return m_timer && m_timer->isActive();
}

void LogoTabBarView::startTimer(bool right)
{
    // Any running timer is removed first, so at most one exists. The first step comes after
    // kTimerMs, not at once.
    stopTimer();
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, [this, right] { right ? rightTimerAction() : leftTimerAction(); });
    m_timer->start();
}

void LogoTabBarView::stopTimer()
{
    // Does nothing when no timer exists; clearing the pointer makes isScrolling false straight
    // away.
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
}

void LogoTabBarView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // One step per wheel event whatever the delta's size: up scrolls left, and zero or negative
    // scrolls right, which includes purely horizontal wheels.
    if (delta.y() > 0)
        leftTimerAction();
    else
        rightTimerAction();
    // Ignored so the event also goes on to the parent.
    event->ignore();
}
