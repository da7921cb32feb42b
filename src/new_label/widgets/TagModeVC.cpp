/*
 * Builds step 1 of the new-label wizard: a column of five mode rows, and to its right a four-row
 * shape panel, both placed from per-language sizes and measured text widths. Every click on a
 * radio, its text or a shape picture goes through clickAction (mode codes 0–4) or
 * ratangleStyleAction (tags 140–143). These update m_chooseLabelType or m_shape, call the host's
 * callback, and then reloadSelectedImageV repaints every radio image and refreshes both keyboard
 * groups. The shape panel and an empty twin share one container, and showShapePanel swaps which is
 * visible. When the connected device's product name is "557", only the last mode row stays on the
 * page.
 */
#include "new_label/widgets/TagModeVC.h"

#include "context/MenuHelper.h"
#include "new_label/widgets/NewLabelLook.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "ui/TouchTextFiled.h"
#include "printer/Product.h"
#include "ui/ImageButton.h"
#include "ui/RadioKeys.h"
#include "ui/SLBaseView.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "util/DzLanguage.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {
// Image names for the two radio states, handed to setImageName on every refresh.
const char *const kSelected = "单选-button选中";
const char *const kUnselected = "单选-button-未选中";
// Side length in pixels of each square radio button, used for both geometry and text offsets.
constexpr int kRadio = 11;

struct Sizes {
    QSize page;
    QSizeF shapePanel;
    double gap;
};

// Checks run in order and the first matching language group wins. Any language not listed gets the
// 600×405 page, a 208.5-wide shape panel and a 135-pixel gap.
Sizes sizesForLanguage()
{
    if (MenuHelper::isDELanguage() || MenuHelper::isSPLanguage() || MenuHelper::isFRLanguage()
        || MenuHelper::isRULanguage() || MenuHelper::isRoLanguage())
        return {QSize(810, 405), QSizeF(450, 199.5), 99};
    if (MenuHelper::isJapaneseLanguage())
        return {QSize(675, 405), QSizeF(283.5, 199.5), 135};
    if (MenuHelper::isItalianoLanguage() || MenuHelper::isPortugueseLanguage())
        return {QSize(750, 405), QSizeF(283.5, 199.5), 135};
    return {QSize(600, 405), QSizeF(208.5, 199.5), 135};
}

constexpr int kTagModeEdge = 48;
constexpr int kMinGap = 24;
constexpr int kTagModeRightMargin = 24;
// The shape text's x inside the panel: 36 picture width + 8 spacing + 11 radio + 2 = 57.
constexpr int kShapeTextX = 36 + 8 + kRadio + 2;
constexpr int kShapeTitleGap = 21;
constexpr int kShapeRow = 36;
// By mode code and by shape code.
const char *const kModeKeys[] = {"新建间隙纸", "新建连续纸", "新建多列/多行标签", "模板", "新建黑标纸"};
const char *const kShapeKeys[] = {"方形", "圆角矩形", "椭圆", "圆"};

// Adds 8 pixels of padding to the size-12 text width. Field sizing and column layout both call
// this, so they always agree.
int rowTextWidth(const QString &text)
{
    return int(NewLabelLook::textWidth(text, 12)) + 8;
}

// Fields take no focus, so keyboard navigation stays on the radios that RadioKeys manages. The
// "tag" property holds the mode code, or 140 plus the shape code.
TouchTextFiled *createTextFiled(QWidget *parent, const QString &text, int tag)
{
    auto *field = new TouchTextFiled(parent);
    field->setFont(NewLabelLook::font(12));
    NewLabelLook::setTextColor(field, Theme::Text);
    field->setText(text);
    field->setProperty("tag", tag);
    field->setFocusPolicy(Qt::NoFocus);
    field->resize(rowTextWidth(text), 18);
    return field;
}

// Where the shape column goes, from the widths of the texts in the
// interface font: right of the mode title and the longest mode row.
struct Columns {
    int shapeX = 0;
    int shapeWidth = 0;
    int required = 0; // narrowest page that shows every text whole
};

// Worked example: titleRight 200, widestRow 180, gap 135, shapeNeeded 150, visibleWidth 600. Then
// minX = 224, preferredX = max(335, 204) = 335, required = 224 + 150 + 24 = 398, shapeX = max(224,
// min(335, 426)) = 335, and shapeWidth = max(150, min(208, 241)) = 208.
Columns columnsFor(int visibleWidth)
{
    const Sizes sizes = sizesForLanguage();
    const int titleRight = kTagModeEdge + NewLabelLook::labelWidth(DzLanguage::stringForKey(QStringLiteral("请选择标签模式")), 15);
    int widestRow = 0;
    for (const char *key : kModeKeys)
        widestRow = std::max(widestRow, kTagModeEdge + kRadio + 2 + rowTextWidth(DzLanguage::stringForKey(QString::fromUtf8(key))));
    int shapeNeeded = NewLabelLook::labelWidth(DzLanguage::stringForKey(QStringLiteral("请选择标签形状")), 15);
    for (const char *key : kShapeKeys)
        shapeNeeded = std::max(shapeNeeded, kShapeTextX + rowTextWidth(DzLanguage::stringForKey(QString::fromUtf8(key))));

    Columns c;
    const int minX = std::max(titleRight, widestRow) + kMinGap;
    // The language's own gap after the title where the page has room for it.
    const int preferredX = std::max(titleRight + int(sizes.gap), widestRow + kMinGap);
    c.required = minX + shapeNeeded + kTagModeRightMargin;
    // Uses the preferred position when the page has room, but never goes left of minX, even if
    // that pushes the panel past the visible width.
    c.shapeX = std::max(minX, std::min(preferredX, visibleWidth - shapeNeeded - kTagModeRightMargin));
    c.shapeWidth = std::max(shapeNeeded, std::min(int(sizes.shapePanel.width()), visibleWidth - c.shapeX - kTagModeRightMargin));
    return c;
}
} // namespace

// The height is always 405. The width is the language's fixed width, raised to the wizard's view
// width when that is larger.
QSize TagModeVC::pageSize()
{
    const QSize fixed = sizesForLanguage().page;
    return {std::max(fixed.width(), int(NewsGuideVC::viewWidth())), fixed.height()};
}

// Passes 0 because required does not depend on the visible width; the other Columns fields are not
// used here.
int TagModeVC::requiredWidth()
{
    return columnsFor(0).required;
}

TagModeVC::TagModeVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tagModeVC"));
    resize(pageSize());
    setUpLabelTagModeView();
    // value_or yields an empty name when none is set, so a device with no product name never
    // matches.
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    if (device && device->productName().value_or(QString()) == QLatin1String("557"))
        reloadWith557View();
}

void TagModeVC::setUpLabelTagModeView()
{
    const QSize page = pageSize();
    m_labelTagView = new SLBaseView(this);
    m_labelTagView->setObjectName(QStringLiteral("labelTagView"));
    m_labelTagView->setGeometry(QRect(QPoint(0, 0), page));
    m_labelTagView->setLayerBackground(Theme::ToolBar.color());

    m_title = NewLabelLook::text(m_labelTagView, DzLanguage::stringForKey(QStringLiteral("请选择标签模式")), 15, QStringLiteral("modeTitle"));
    m_title->move(kTagModeEdge, kTagModeEdge);

    // Rows top to bottom: gap, black mark, continuous, sheet, preset.
    const int order[] = {0, 4, 1, 2, 3};
    m_modeRadios.resize(5);
    m_modeTexts.resize(5);
    // bottom() + 1 is the first pixel below the title, and the first row starts 24 pixels lower.
    double y = m_title->geometry().bottom() + 1 + 24;
    for (int i = 0; i < 5; ++i) {
        const int top = int(y);
        const int mode = order[i];
        auto *radio = new ImageButton(m_labelTagView);
        radio->setObjectName(QStringLiteral("mode%1").arg(mode));
        radio->setGeometry(48, top, kRadio, kRadio);
        radio->setImageName(QString::fromUtf8(kUnselected));
        connect(radio, &SLImageView::clicked, this, [this, mode] { clickAction(mode); });
        TouchTextFiled *text = createTextFiled(m_labelTagView, DzLanguage::stringForKey(QString::fromUtf8(kModeKeys[mode])), mode);
        text->setObjectName(QStringLiteral("modeText%1").arg(mode));
        // Centres the 18-high field on the radio: top + 5 − 9 = top − 4.
        text->move(48 + kRadio + 2, top + kRadio / 2 - text->height() / 2);
        connect(text, &TouchTextFiled::clicked, this, [this, mode] { clickAction(mode); });
        m_modeRadios[mode] = radio;
        m_modeTexts[mode] = text;
        // The pitch is 35 after the first row and 30.5 after each later one. y stays a double and
        // is truncated per row, giving offsets 0, 35, 65, 96 and 126.
        y += kRadio + (i == 0 ? 24 : 19.5);
    }

    auto *container = new QWidget(m_labelTagView);
    container->setObjectName(QStringLiteral("shapeContainer"));
    // The page is wider than the window in some languages: keep to what shows.
    const Columns columns = columnsFor(std::min(page.width(), int(NewsGuideVC::viewWidth())));
    const int titleHeight = QFontMetrics(NewLabelLook::font(15)).height();
    // Tall enough for the language's fixed panel height, or for the title, the gap and four
    // 36-pixel rows, whichever is larger.
    const int panelHeight = std::max(int(sizesForLanguage().shapePanel.height()), titleHeight + kShapeTitleGap + 4 * kShapeRow);
    container->setGeometry(columns.shapeX, kTagModeEdge, columns.shapeWidth, panelHeight);
    setUpSelectedTagTypeDefault(container);
    // The mode radios in reading order (gap, black mark, continuous, sheet, preset).
    QList<QWidget *> modes;
    for (int mode : order)
        modes.append(m_modeRadios[mode]);
    // RadioKeys receives the radios in row order, plus a lambda that turns the current mode code
    // back into a row index. For example, mode 4 gives row 1.
    m_modeKeys = new RadioKeys(modes, [this, order] {
        return int(std::find(std::begin(order), std::end(order), m_chooseLabelType) - std::begin(order));
    }, this);
    reloadSelectedImageV();
}

void TagModeVC::setUpSelectedTagTypeDefault(QWidget *container)
{
    // Both panels fill the whole container and overlap. The empty one starts hidden, so the shape
    // panel shows first.
    const QRect frame(QPoint(0, 0), container->size());
    m_rightDefaultContentView = new SLBaseView(container);
    m_rightDefaultContentView->setObjectName(QStringLiteral("rightDefaultContentView"));
    m_rightDefaultContentView->setGeometry(frame);
    m_rightDefaultContentView->setLayerBackground(Theme::ToolBar.color());
    m_tempContentView = new SLBaseView(container);
    m_tempContentView->setObjectName(QStringLiteral("tempContentView"));
    m_tempContentView->setGeometry(frame);
    m_tempContentView->setLayerBackground(Theme::ToolBar.color());
    m_tempContentView->hide();

    QLabel *title = NewLabelLook::text(m_rightDefaultContentView, DzLanguage::stringForKey(QStringLiteral("请选择标签形状")), 15,
                                       QStringLiteral("shapeTitle"));
    title->move(0, 0);
    const char *const pictures[] = {"标签-方形", "标签-圆角矩形", "标签-椭圆", "标签-圆"};
    m_shapeRadios.resize(4);
    int y = title->geometry().bottom() + 1 + kShapeTitleGap;
    for (int code = 0; code < 4; ++code) {
        auto *picture = new SLImageView(m_rightDefaultContentView);
        picture->setObjectName(QStringLiteral("shapePicture%1").arg(code));
        picture->setGeometry(0, y, 36, 18);
        picture->setImageName(QString::fromUtf8(pictures[code]));
        picture->setFocusPolicy(Qt::NoFocus);
        // Shape tags run from 140 to 143, and ratangleStyleAction subtracts 140 to recover the
        // code.
        const int tag = 140 + code;
        connect(picture, &SLImageView::clicked, this, [this, tag] { ratangleStyleAction(tag); });
        auto *radio = new ImageButton(m_rightDefaultContentView);
        radio->setObjectName(QStringLiteral("shape%1").arg(code));
        // Places the radio at x 44, centred on the picture's vertical middle (y + 9).
        radio->setGeometry(36 + 8, y + 9 - kRadio / 2, kRadio, kRadio);
        connect(radio, &SLImageView::clicked, this, [this, tag] { ratangleStyleAction(tag); });
        TouchTextFiled *text = createTextFiled(m_rightDefaultContentView, DzLanguage::stringForKey(QString::fromUtf8(kShapeKeys[code])), tag);
        text->setObjectName(QStringLiteral("shapeText%1").arg(code));
        text->move(kShapeTextX, y + 9 - text->height() / 2);
        connect(text, &TouchTextFiled::clicked, this, [this, tag] { ratangleStyleAction(tag); });
        m_shapeRadios[code] = radio;
        y += kShapeRow;
    }
    m_shapeKeys = new RadioKeys({m_shapeRadios.begin(), m_shapeRadios.end()}, [this] { return int(m_shape); }, this);
}

bool TagModeVC::isShapePanelShown() const
{
    // isHidden reports only an explicit hide of the panel itself, not whether an ancestor is
    // visible.
    return !m_rightDefaultContentView->isHidden();
}

void TagModeVC::showShapePanel(bool show)
{
    m_rightDefaultContentView->setVisible(show);
    m_tempContentView->setVisible(!show);
}

// The previous mode is saved first so transitions can be compared. Modes 0, 2 and 4 use the shape
// panel. Switching 2→0, 0→2 or 0→4 resets the shape to 0 and leaves the panel as it is; any other
// arrival shows the panel. Modes 1 and 3 show the empty twin. Usage tags are recorded only for
// modes 0 and 3.
void TagModeVC::clickAction(int tag)
{
    m_lastChooseLabelType = m_chooseLabelType;
    switch (tag) {
    case 0:
        UsageTag::record(139);
        m_chooseLabelType = 0;
        if (m_lastChooseLabelType == 2)
            m_shape = 0;
        else
            showShapePanel(true);
        break;
    case 1:
        m_chooseLabelType = 1;
        showShapePanel(false);
        break;
    case 2:
        m_chooseLabelType = 2;
        if (m_lastChooseLabelType == 0)
            m_shape = 0;
        else
            showShapePanel(true);
        break;
    case 3:
        m_chooseLabelType = 3;
        showShapePanel(false);
        UsageTag::record(150);
        break;
    case 4:
        m_chooseLabelType = 4;
        if (m_lastChooseLabelType == 0)
            m_shape = 0;
        else
            showShapePanel(true);
        break;
    default:
        break;
    }
    // Called with the raw tag, even one the switch ignored, before the radios are repainted.
    if (m_modeCallBack)
        m_modeCallBack(tag);
    reloadSelectedImageV();
}

void TagModeVC::ratangleStyleAction(int tag)
{
    // A tag outside 140–143 leaves the shape unchanged, but the host is still told the current
    // pair.
    const int code = tag - 140;
    if (code >= 0 && code <= 3)
        m_shape = code;
    if (m_styleCallBack)
        m_styleCallBack(int(m_shape), m_chooseLabelType);
    reloadSelectedImageV();
}

void TagModeVC::viewWillAppear()
{
    // Tag 140 is shape code 0. Like a real click, this also fires the style callback.
    ratangleStyleAction(140);
}

void TagModeVC::reloadSelectedImageV()
{
    // The range checks guard the list indexing. A stored value out of range leaves that group's
    // images as they were.
    if (m_chooseLabelType >= 0 && m_chooseLabelType <= 4)
        for (int mode = 0; mode < 5; ++mode)
            m_modeRadios[mode]->setImageName(QString::fromUtf8(mode == m_chooseLabelType ? kSelected : kUnselected));
    if (m_shape >= 0 && m_shape <= 3)
        for (int code = 0; code < 4; ++code)
            m_shapeRadios[code]->setImageName(QString::fromUtf8(code == m_shape ? kSelected : kUnselected));
    // Skips a group whose RadioKeys has not been created yet.
    for (RadioKeys *keys : {m_modeKeys, m_shapeKeys})
        if (keys)
            keys->refresh();
}

// Hides the first four mode codes and moves the mode-4 row up into the top row's position. It then
// selects mode 4, so the page opens with the only remaining row chosen.
void TagModeVC::reloadWith557View()
{
    for (int mode : {0, 1, 2, 3}) {
        m_modeRadios[mode]->hide();
        m_modeTexts[mode]->hide();
    }
    const int y = m_modeRadios[0]->y();
    m_modeRadios[4]->move(48, y);
    m_modeTexts[4]->move(48 + kRadio + 2, y + kRadio / 2 - m_modeTexts[4]->height() / 2);
    m_chooseLabelType = 4;
    reloadSelectedImageV();
}
