/*
 * Builds the two colour popovers, each with a shade bar under a knob-only slider and a grid of the
 * label's colours in rows of ten. The base reads the paper colours, maps slider values to colours
 * along the bar and back, caches the palette and rebuilds the grid whenever the board appears. The
 * text board and the background board differ in how they handle clicks, slider moves and
 * appearing. Boards only report a chosen colour through callbacks. Slider drags are forwarded as
 * dragStarted/dragFinished, which groupDragsInOneUndoStep can turn into one undo group.
 */
#include "panels/widgets/ColorBoards.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "elements/WdRectangle.h"
#include "elements/WdText.h"
#include "panels/widgets/CustomSlider.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "ui/WdSwitch.h"
#include "util/ColorExt.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
constexpr int kBoardWidth = 210;
constexpr double kCell = 19;
constexpr int kSwatch = 15;

// Rows of ten, rounded up: 23 colours take 3 rows and 0 colours take none.
int rowsFor(qsizetype n) { return int((n + 9) / 10); }

QLabel *boardText(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(10.5);
    l->setFont(f);
    // Its own rule: the popover's style sheet would paint it dark.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::Text.name()));
    return l;
}
} // namespace

// ---- swatch ----

ColorSwatchButton::ColorSwatchButton(const QString &colorText, QWidget *parent)
    : QAbstractButton(parent)
    , m_colorText(colorText)
{
    setFocusPolicy(Qt::TabFocus);
    // An empty colour text marks the transparent entry, so it gets the localized transparent name
    // rather than an empty one; the tooltip repeats the name.
    setAccessibleName(colorText.isEmpty() ? DzLanguage::stringForKey(QStringLiteral("透明")) : colorText);
    setToolTip(accessibleName());
}

void ColorSwatchButton::setRingWidth(qreal w)
{
    m_ringWidth = w;
    update();
}

void ColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    if (m_colorText.isEmpty())
        p.fillPath(path, Swatch::transparencyPattern());
    else
        p.fillPath(path, Color::colorWithHex(m_colorText));
    // The ring shows when the swatch is selected or has focus, and a selected swatch keeps the
    // ring colour even with focus. The pen is at least 1 wide, and the half-pixel inset keeps that
    // stroke inside the widget.
    if (m_ringWidth > 0 || hasFocus()) {
        p.setPen(QPen(m_ringWidth > 0 ? Theme::SwatchRing.color() : Theme::focusMark(), std::max<qreal>(m_ringWidth, 1)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

// ---- shade bar ----

ShadeBarView::ShadeBarView(QWidget *parent)
    : QWidget(parent)
{
}

void ShadeBarView::setColors(const QColor &left, const QColor &right)
{
    m_left = left;
    m_right = right;
    update();
}

void ShadeBarView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(QPointF(0, 0), QPointF(width(), 0));
    g.setColorAt(0, m_left);
    g.setColorAt(1, m_right);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2);
    p.fillPath(path, g);
}

// ---- shared board ----

ColorBoardBase::ColorBoardBase(double gridTop, double heightExtra, QWidget *parent)
    : QWidget(parent)
    , m_gridTop(gridTop)
    , m_heightExtra(heightExtra)
{
    readPaperColors();
}

void ColorBoardBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}

void ColorBoardBase::readPaperColors()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    // Without an edited label, or without its own paper colours, the bar runs from white to black.
    m_paperBackground = label ? label->paperBackground().value_or(QStringLiteral("#ffffff")) : QStringLiteral("#ffffff");
    m_paperForeground = label ? label->paperForeground().value_or(QStringLiteral("#000000")) : QStringLiteral("#000000");
    if (label)
        if (const auto roll = label->consumableInfo()) {
            // With a roll the bar runs from the print colour to the roll colour.
            m_paperBackground = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
            m_paperForeground = J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
        }
}

void ColorBoardBase::buildShadeBar(double value)
{
    m_colorView = new ShadeBarView(this);
    // Slider and bar share one rectangle, so the knob sits over the matching point of the
    // gradient. The slider is created second, so it lies on top and takes the mouse.
    m_colorView->setGeometry(4, 4, 202, 30);
    m_colorView->setColors(Color::colorWithHex(m_paperBackground), Color::colorWithHex(m_paperForeground));
    m_sliderView = new CustomSlider(this);
    m_sliderView->setGeometry(4, 4, 202, 30);
    m_sliderView->setDoubleValue(value);
    connect(m_sliderView, &CustomSlider::sliderAction, this, [this] { sliderAction(); });
    connect(m_sliderView, &CustomSlider::dragStarted, this, [this] {
        // The drag state is mirrored here so hideEvent can end a drag that the slider never
        // finishes.
        m_dragging = true;
        emit dragStarted();
    });
    connect(m_sliderView, &CustomSlider::dragFinished, this, [this] {
        m_dragging = false;
        emit dragFinished();
    });
}

QStringList ColorBoardBase::loadColorArray() const { return MenuHelper::shared().getAllLabelObjColors(); }

const QStringList &ColorBoardBase::colorArray()
{
    // Loaded once through the virtual loadColorArray. resetColorArray only clears the flag, so the
    // next call reloads.
    if (!m_colorArrayLoaded) {
        m_colorArray = loadColorArray();
        m_colorArrayLoaded = true;
    }
    return m_colorArray;
}

double ColorBoardBase::boardHeight() const
{
    // An unloaded palette counts as empty. Example, text board with 23 colours: 3 rows × 19 + 70.5
    // = 127.5, which layoutSubView rounds up to 128.
    const qsizetype n = m_colorArrayLoaded ? m_colorArray.size() : 0;
    return rowsFor(n) * kCell + m_heightExtra;
}

QString ColorBoardBase::colorTextForValue(double value) const
{
    return Color::hexString(Color::getGradientColorWithBackgroundColor(
        Color::colorWithHex(m_paperBackground), Color::colorWithHex(m_paperForeground), value));
}

double ColorBoardBase::valueForColor(const QString &colorText) const
{
    // The transparent entry has no place on the bar, so it maps to 0.05, the value the background
    // board uses while transparent.
    if (colorText.isEmpty())
        return 0.05;
    return Color::getGradientValueWithGradientColor(Color::colorWithHex(colorText), Color::colorWithHex(m_paperBackground),
                                                    Color::colorWithHex(m_paperForeground));
}

void ColorBoardBase::layoutSubView()
{
    // Swatches are children of the old grid, so they are deleted first and then the grid. Deleting
    // the grid first would delete them twice.
    qDeleteAll(m_swatches);
    m_swatches.clear();
    delete m_grid;
    m_grid = new QWidget(this);
    const QStringList &colors = colorArray();
    const int r = rowsFor(colors.size());
    m_grid->setGeometry(6, int(m_gridTop), kBoardWidth, int(r * kCell));
    for (int i = 0; i < colors.size(); ++i) {
        auto *s = new ColorSwatchButton(colors[i], m_grid);
        // Column i % 10 and row i / 10, with a 15-point square in each 19-point cell: index 13
        // lands at (57, 19).
        s->setGeometry(int(kCell * (i % 10)), int(kCell * (i / 10)), kSwatch, kSwatch);
        // Clicks report the swatch's position in colorArray. Rebuilding drops these connections
        // along with the swatches.
        connect(s, &QAbstractButton::clicked, this, [this, i] { clickBtn(i); });
        m_swatches.append(s);
    }
    m_grid->show();
    setFixedSize(kBoardWidth, qCeil(boardHeight()));
    // A popover that has already been deleted reads as null through the QPointer and is skipped.
    if (m_popover)
        m_popover->adjustSize();
}

int ColorBoardBase::ringedIndex() const
{
    for (int i = 0; i < m_swatches.size(); ++i)
        if (m_swatches[i]->ringWidth() > 0)
            return i;
    return -1;
}

void ColorBoardBase::ringOnly(int index)
{
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setRingWidth(i == index ? 1 : 0);
}

void ColorBoardBase::reloadSelected(const QString &colorText)
{
    // Only an identical string rings a swatch; no match gives -1, which clears all rings.
    ringOnly(colorArray().indexOf(colorText));
}

void ColorBoardBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewDidAppear();
}

void ColorBoardBase::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A drag cut short by the popover closing still ends.
    if (m_dragging) {
        m_dragging = false;
        emit dragFinished();
    }
}

// ---- text and border colours ----

ColorBoardVC::ColorBoardVC(QWidget *parent)
    : ColorBoardBase(64.5, 70.5, parent)
{
    setObjectName(QStringLiteral("ColorBoardVC"));
    // The text board starts with its knob at 0.95, near the foreground end of the bar.
    buildShadeBar(0.95);
    m_heading = boardText(DzLanguage::stringForKey(QStringLiteral("标签颜色")), this);
    m_heading->setGeometry(4, 48, kBoardWidth - 4, 22);
    m_grid = new QWidget(this);
    layoutSubView();
}

void ColorBoardVC::viewDidAppear()
{
    // Order matters: the knob follows the element's colour, then the palette is reloaded and the
    // grid rebuilt from the label's current colours. The ring comes last because rebuilding
    // removes it.
    m_sliderView->setDoubleValue(valueForColor(m_borderCorlor));
    m_sliderView->setEnable(true);
    resetColorArray();
    layoutSubView();
    reloadSelected(m_borderCorlor);
}

void ColorBoardVC::clickBtn(int index)
{
    const QString c = colorArray().value(index);
    if (index < 0 || index >= colorArray().size())
        return;
    // The knob moves to where this colour falls on the bar, only this swatch is ringed, then the
    // colour text is reported.
    m_sliderView->setDoubleValue(valueForColor(c));
    ringOnly(index);
    if (m_selectedColorCallBack)
        m_selectedColorCallBack(c);
}

void ColorBoardVC::sliderAction()
{
    m_sliderView->setHighlighted(true);
    // The colour comes from the knob position. A palette entry with exactly that text is ringed;
    // otherwise all rings clear.
    const QString c = colorTextForValue(m_sliderView->doubleValue());
    reloadSelected(c);
    if (m_selectedColorCallBack)
        m_selectedColorCallBack(c);
}

// ---- background colours ----

BGColorBoardVC::BGColorBoardVC(QWidget *parent)
    : ColorBoardBase(94.5, 97.5, parent)
{
    setObjectName(QStringLiteral("BGColorBoardVC"));
    // The background board starts at 0.05, the same value it shows while transparent.
    buildShadeBar(0.05);
    m_alphaSwitch = new WdSwitch(this);
    m_alphaSwitch->setObjectName(QStringLiteral("bgAlphaSwitch"));
    m_alphaSwitch->setGeometry(4, 48, 36, 21);
    m_alphaSwitch->setTintColor(Theme::Primary.color());
    connect(m_alphaSwitch, &QAbstractButton::clicked, this, [this] { switchAction(); });
    m_alphaLabel = boardText(DzLanguage::stringForKey(QStringLiteral("透明")), this);
    m_alphaLabel->adjustSize();
    // The label sits right of the 36-point switch with a 6-point gap, centred on the switch's
    // 21-point height.
    m_alphaLabel->move(4 + 36 + 6, 48 + (21 - m_alphaLabel->height()) / 2);
    m_alphaSwitch->setAccessibleName(m_alphaLabel->text());
    m_heading = boardText(DzLanguage::stringForKey(QStringLiteral("标签颜色")), this);
    m_heading->setGeometry(4, 81, kBoardWidth - 4, 22);
    m_grid = new QWidget(this);
    layoutSubView();
}

QStringList BGColorBoardVC::loadColorArray() const
{
    QStringList list = ColorBoardBase::loadColorArray();
    // The empty string is the transparent swatch. It goes at index 1 when the list has any colour,
    // or index 0 when the list is empty.
    list.insert(std::min<qsizetype>(1, list.size()), QString());
    return list;
}

void BGColorBoardVC::setSwitch(bool on) { m_alphaSwitch->setChecked(on); }

void BGColorBoardVC::viewDidAppear()
{
    // Paper colours are reread first so the knob value and the grid use the current label or roll.
    readPaperColors();
    m_sliderView->setDoubleValue(valueForColor(m_borderCorlor));
    resetColorArray();
    layoutSubView();
    reloadSelected(m_borderCorlor);
    // Appearing always ends with the switch on and the knob hidden, whatever colour was ringed.
    setSwitch(true);
    m_sliderView->setEnable(false);
}

void BGColorBoardVC::switchAction()
{
    // Switch on means transparent: the callback gets 0, and the knob is hidden and parked at 0.05.
    // Switch off reports 1, shows the knob and restores the last chosen value.
    const bool on = m_alphaSwitch->checked();
    if (m_openAlphaCallBack)
        m_openAlphaCallBack(on ? 0 : 1);
    m_sliderView->setEnable(!on);
    m_sliderView->setDoubleValue(on ? 0.05 : m_currentValue);
}

void BGColorBoardVC::clickBtn(int index)
{
    if (index < 0 || index >= colorArray().size())
        return;
    // Index 1 is the transparent swatch. It turns the switch on and runs the switch action, and
    // sends no colour callback and changes no ring.
    if (index == 1) {
        setSwitch(true);
        switchAction();
        return;
    }
    // A real colour picked while transparent first makes the background visible, so the host gets
    // 1 before the colour.
    if (m_alphaSwitch->checked()) {
        setSwitch(false);
        switchAction();
    }
    const QString c = colorArray().value(index);
    // Remembered so that turning transparency off later returns the knob here.
    m_currentValue = valueForColor(c);
    m_sliderView->setDoubleValue(m_currentValue);
    ringOnly(index);
    if (m_selectedBGColorCallBack)
        m_selectedBGColorCallBack(c);
}

void BGColorBoardVC::sliderAction()
{
    // The switch resets the slider; the user's position is what counts.
    const double moved = m_sliderView->doubleValue();
    if (m_alphaSwitch->checked()) {
        setSwitch(false);
        switchAction();
        m_sliderView->setDoubleValue(moved);
    }
    m_sliderView->setHighlighted(true);
    const QString c = colorTextForValue(m_sliderView->doubleValue());
    // Stored after the move so that a later switch-off returns to this position.
    m_currentValue = m_sliderView->doubleValue();
    reloadSelected(c);
    if (m_selectedBGColorCallBack)
        m_selectedBGColorCallBack(c);
}

void BGColorBoardVC::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    // Only the last selected element counts. Anything but text or a rectangle leaves the switch as
    // it was.
    QObject *e = label->selectedChildren().last().get();
    if (auto *t = qobject_cast<WdText *>(e)) {
        // A background alpha of 0 means transparent, so the switch turns on.
        setSwitch(t->bgAlpha() == 0);
        // With antiColor the knob goes to 1.0, the foreground end, and the paper-foreground swatch
        // is ringed if the palette holds that exact text.
        if (t->antiColor()) {
            m_sliderView->setEnable(true);
            m_sliderView->setDoubleValue(1.0);
            setSwitch(false);
            reloadSelected(m_paperForeground);
        }
    } else if (auto *r = qobject_cast<WdRectangle *>(e)) {
        setSwitch(r->bgAlpha() == 0);
    }
    // In every case the knob ends up shown only while the switch is off.
    m_sliderView->setEnable(!m_alphaSwitch->checked());
}

void ColorBoardBase::groupDragsInOneUndoStep()
{
    // Each call adds another pair of connections, so each extra call opens and closes one more
    // group per drag.
    connect(this, &ColorBoardBase::dragStarted, this, [] { DzUndo::openGroup(); });
    connect(this, &ColorBoardBase::dragFinished, this, [] { DzUndo::closeGroup(); });
}
