/*
 * Builds the label size page. It holds a width field, a height field unless the page is for
 * continuous paper, left and right margin fields when the connected product is named "557",
 * direction buttons, a rotate-180 switch and a preview panel. Column positions come from
 * columnsFor(), which measures the translated titles and range hints. Edits and picks in the
 * fields reach changed() through callbacks, and changed() runs calculatWH(). That method feeds
 * every field's text to LabelSizeRules::compute and lays out the preview from the result.
 * nextStepWithBlock() stores the sizes as defaults and hands the page's arguments to the host's
 * callback.
 */
#include "new_label/widgets/LabelSizeVC.h"

#include "platform/AppDelay.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/NewLabelLook.h"
#include "new_label/widgets/WdMaskToBoundsTypeView.h"
#include "printer/Product.h"
#include "ui/RadioKeys.h"
#include "ui/ImageButton.h"
#include "ui/SLBaseView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace {
// Top of the width row. The height row lies one kRowStep lower, so 66 + 58 = 124.
constexpr int kWidthRowY = 66;
constexpr int kHeightRowY = 124;
constexpr int kRowStep = 58;
// X of every row title.
constexpr int kEdge = 48;
// The field column never starts left of this x.
constexpr int kInputX = 100;
constexpr int kTitleGap = 9;
constexpr int kUnitGap = 7;
constexpr int kTriangleW = 24;
constexpr int kImage = 33;
constexpr int kImageStep = 45;
constexpr int kSwitchW = 32;
constexpr int kColumnGap = 24;
constexpr int kRightMargin = 24;
// Fixed size of the preview panel; reloadLabelViewWithWH centres within this width.
constexpr int kPanelW = 369;
constexpr int kPanelH = 240;
constexpr int kCaptionGap = 6;
constexpr int kCaptionInset = 4;

bool connectedIs557()
{
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    // True only when a device is connected and its product name is exactly "557"; with no device
    // it is false.
    return device && device->productName().value_or(QString()) == QLatin1String("557");
}
} // namespace

LabelSizeVC::Columns LabelSizeVC::columnsFor(bool isMm, bool is557)
{
    // The field column starts after the widest row title; the preview after
    // the widest row (field and unit, direction pictures, the switch).
    QStringList titles = {DzLanguage::stringForKey(QStringLiteral("宽度")), DzLanguage::stringForKey(QStringLiteral("直径")), DzLanguage::stringForKey(QStringLiteral("高度")),
                          DzLanguage::stringForKey(QStringLiteral("方向"))};
    const LabelSizeRules::Limits lim = LabelSizeRules::limits(isMm);
    const bool comma = MenuHelper::usesDecimalComma();
    QStringList hints = {LabelSizeRules::rangeText(lim.wMin, lim.wMax, isMm, comma),
                         LabelSizeRules::rangeText(lim.hMin, lim.hMax, isMm, comma)};
    if (is557) {
        titles << DzLanguage::stringForKey(QStringLiteral("左")) << DzLanguage::stringForKey(QStringLiteral("右"));
        hints << LabelSizeRules::rangeText(0, LabelSizeRules::kBlankMax, isMm, comma);
    }
    Columns c;
    // If the widest title is 40 pixels, 48 + 40 + 9 = 97, so the field starts at the 100 minimum;
    // a 60-pixel title moves it to 117.
    c.fieldX = std::max(kInputX, kEdge + NewLabelLook::widestLabel(titles, 12) + kTitleGap);
    // The range hint shows whole in an empty field.
    c.inputWidth = std::max(isMm ? 78 : 108, NewLabelLook::widestLabel(hints, 12) + kTriangleW + 4);
    const int unitRight = c.fieldX + c.inputWidth + kUnitGap
                          + NewLabelLook::widestLabel({QStringLiteral("mm"), QStringLiteral("in")}, 12);
    const int imagesRight = c.fieldX + kImageStep + kImage;
    const int rotateRight = kEdge + NewLabelLook::labelWidth(DzLanguage::stringForKey(QStringLiteral("旋转180打印")), 12) + kTitleGap + kSwitchW;
    // The preview starts 24 pixels after whichever ends furthest right: field plus unit, the
    // second direction picture, or the rotate switch.
    c.panelMinX = std::max({unitRight, imagesRight, rotateRight}) + kColumnGap;
    c.required = c.panelMinX + kPanelW + kRightMargin;
    return c;
}

int LabelSizeVC::requiredWidth()
{
    // Reads the current unit and device, so the answer can differ from a page that was built under
    // other settings.
    return columnsFor(MenuHelper::shared().isMmUnit(), connectedIs557()).required;
}

LabelSizeVC::LabelSizeVC(QWidget *parent)
    : LabelSizeVC(false, parent)
{
}

LabelSizeVC::LabelSizeVC(bool continuous, QWidget *parent)
    : QWidget(parent)
    , m_continuous(continuous)
{
    setObjectName(continuous ? QStringLiteral("continuousPaperVC") : QStringLiteral("labelSizeVC"));
    build();
}

ContinuousPaperVC::ContinuousPaperVC(QWidget *parent)
    : LabelSizeVC(true, parent)
{
}

const std::shared_ptr<KVPaperInfo> &LabelSizeVC::paperInfo()
{
    // Created on first use and shared by the rotate switch and the next step.
    if (!m_paperInfo)
        m_paperInfo = std::make_shared<KVPaperInfo>();
    return m_paperInfo;
}

QLabel *LabelSizeVC::rowTitle(const QString &text, int y, const QString &name)
{
    QLabel *label = NewLabelLook::text(m_labelSizeView, text, 12, name);
    // Placed 3 pixels below the top of the row's field.
    label->move(kEdge, y + 3);
    return label;
}

LabelSizeInputMenuView *LabelSizeVC::input(const QList<std::shared_ptr<SizeModel>> &rows, double max, double min,
                                           int y, const QString &name, QLabel **unit)
{
    auto *view = new LabelSizeInputMenuView(rows, QString(), max, min, m_labelSizeView);
    view->setObjectName(name);
    // Every field gets the shared column x and width so that all rows line up.
    view->setGeometry(m_columns.fieldX, y, m_columns.inputWidth, 24);
    *unit = NewLabelLook::text(m_labelSizeView, QStringLiteral("mm"), 12, name + QStringLiteral("Unit"));
    (*unit)->move(view->geometry().right() + 1 + kUnitGap, y + 3);
    return view;
}

void LabelSizeVC::build()
{
    // The unit, limits and columns are read once here; a later change of unit does not move
    // widgets that already exist.
    m_isMm = MenuHelper::shared().isMmUnit();
    m_limits = LabelSizeRules::limits(m_isMm);
    // Direction 1 is the vertical button and 0 the horizontal one, as clickVerticalBtn and
    // clickHorizontalBtn set them.
    m_direction = 1;
    m_is557 = connectedIs557();
    m_columns = columnsFor(m_isMm, m_is557);

    m_labelSizeView = new SLBaseView(this);
    m_labelSizeView->setObjectName(QStringLiteral("labelSizeView"));
    m_labelSizeView->setLayerBackground(Theme::ToolBar.color());

    TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
    m_firstTitle = rowTitle(DzLanguage::stringForKey(QStringLiteral("宽度")), kWidthRowY, QStringLiteral("firstTitleLabel"));
    m_width = input(catalogue.getAllWidthMenuOption(), m_limits.wMax, m_limits.wMin, kWidthRowY,
                    QStringLiteral("printWidthView"), &m_widthUnit);
    QPointer<LabelSizeVC> self(this);
    if (!m_continuous) {
        m_heightTitle = rowTitle(DzLanguage::stringForKey(QStringLiteral("高度")), kHeightRowY, QStringLiteral("printHLabel"));
        m_height = input(catalogue.getAllHeightMenuOption(), m_limits.hMax, m_limits.hMin, kHeightRowY,
                         QStringLiteral("printHeightView"), &m_heightUnit);
        // Coupled both ways, so edits and picks in either field reload the other field's preset
        // list.
        coupleMenus(m_width, m_height, true);
        coupleMenus(m_height, m_width, false);
    } else {
        // With no height field, width edits and picks only recompute and notify the host.
        m_width->setTextChangeCallBack([self](const QString &) {
            if (self)
                self->changed();
        });
        m_width->setSelectedCallBack([self](const std::shared_ptr<SizeModel> &) {
            if (self)
                self->changed();
        });
    }

    // Preview panel, its title level with the width row; placed by layoutPreview().
    m_previewTitle = NewLabelLook::text(m_labelSizeView, DzLanguage::stringForKey(QStringLiteral("预览")), 12, QStringLiteral("previewTitle"));
    m_previewPanel = new SLBaseView(m_labelSizeView);
    m_previewPanel->setObjectName(QStringLiteral("previewPanel"));
    m_previewPanel->resize(kPanelW, kPanelH);
    m_previewPanel->setLayerBackground(Theme::RowHover.color());
    m_labelView = new WdMaskToBoundsTypeView(m_previewPanel);
    m_labelView->setObjectName(QStringLiteral("labelView"));
    m_labelView->setFaceColor(Theme::Text.color());
    // Starting geometry only; reloadLabelViewWithWH moves and resizes it.
    m_labelView->setGeometry(94, 31, 180, 180);
    m_underCaption = NewLabelLook::text(m_previewPanel, QString(), 12, QStringLiteral("horizontalSizeLabel"));
    m_besideCaption = NewLabelLook::text(m_previewPanel, QString(), 12, QStringLiteral("verticalSizeLabel"));
    for (QLabel *caption : {m_underCaption, m_besideCaption}) {
        NewLabelLook::setTextColor(caption, Theme::Disabled);
        caption->hide();
    }

    if (m_is557) {
        QLabel *unit = nullptr;
        // The margin rows go under the last size row: at y 124 for continuous paper and 182
        // otherwise, with the right row one step lower.
        const int leftY = (m_continuous ? kHeightRowY : kHeightRowY + kRowStep);
        rowTitle(DzLanguage::stringForKey(QStringLiteral("左")), leftY, QStringLiteral("leftLabel"));
        // An empty preset list keeps the triangle hidden; values range from 0 to kBlankMax.
        m_left = input({}, LabelSizeRules::kBlankMax, 0, leftY, QStringLiteral("printLeftView"), &unit);
        m_left->setText(QStringLiteral("1.5"));
        rowTitle(DzLanguage::stringForKey(QStringLiteral("右")), leftY + kRowStep, QStringLiteral("rightLabel"));
        m_right = input({}, LabelSizeRules::kBlankMax, 0, leftY + kRowStep, QStringLiteral("printRightView"), &unit);
        m_right->setText(QStringLiteral("1.5"));
    }

    // Direction row and the 180-degree switch.
    QLabel *directionTitle = rowTitle(DzLanguage::stringForKey(QStringLiteral("方向")), 0, QStringLiteral("directionLabel"));
    m_verticalBtn = new ImageButton(m_labelSizeView);
    m_verticalBtn->setObjectName(QStringLiteral("verticalBtn"));
    m_horizontalBtn = new ImageButton(m_labelSizeView);
    m_horizontalBtn->setObjectName(QStringLiteral("horizontalBtn"));
    // The direction buttons count their clicks like tagged push buttons.
    connect(m_verticalBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(148);
        clickVerticalBtn();
    });
    connect(m_horizontalBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(149);
        clickHorizontalBtn();
    });
    // RadioKeys is given the current button's index: 0 (vertical) for direction 1 and 1 for any
    // other direction.
    m_directionKeys = new RadioKeys({m_verticalBtn, m_horizontalBtn}, [this] { return m_direction == 1 ? 0 : 1; }, this);
    QLabel *rotateTitle = rowTitle(DzLanguage::stringForKey(QStringLiteral("旋转180打印")), 0, QStringLiteral("rotate180Label"));
    m_rotate = new WdSwitch(m_labelSizeView);
    m_rotate->setObjectName(QStringLiteral("rotate180Switch"));
    m_rotate->setTintColor(Theme::Primary.color());
    m_rotate->setDisabledBorderColor(Theme::SwitchOff.color());
    UsageTag::attach(m_rotate, 188);
    // The switch state is copied to paperInfo at the moment it is clicked.
    connect(m_rotate, &QAbstractButton::clicked, this, [this] { paperInfo()->setIsRotate180(m_rotate->checked()); });
    directionTitle->setProperty("row", true);
    rotateTitle->setProperty("row", true);
    setUpDirectionView(m_continuous ? 2 : 1);
    reloadLabelDirectionView();

    // Every label under the page whose object name ends in "Unit" gets the current unit, including
    // the margin units that were created with "mm".
    for (QLabel *unit : findChildren<QLabel *>())
        if (unit->objectName().endsWith(QLatin1String("Unit")))
            unit->setText(m_isMm ? QStringLiteral("mm") : QStringLiteral("in"));

    // The preview starts at 100 by 150, or 100 by the continuous-paper height.
    reloadLabelViewWithWH(100, m_continuous ? LabelSizeRules::kContinuousHeightMM : 150);
    // The page is at least 600 pixels wide, and wider when the columns need it.
    resize(std::max(600, m_columns.required), 405);
    m_labelSizeView->setGeometry(rect());
    layoutPreview();

    // The stored default reaches an empty field shortly after the page is built.
    AppDelay::after(500, this, [this] { applyDefault(true); });
    if (m_height)
        AppDelay::after(500, this, [this] { applyDefault(false); });
}

void LabelSizeVC::setUpDirectionView(int type)
{
    // Under the width row (type 2: circle, continuous paper) or the height
    // row, and under the margin rows of the "557" model.
    int y = (type == 2 ? kWidthRowY : kHeightRowY) + kRowStep;
    if (m_is557)
        y += 2 * kRowStep;
    auto *title = findChild<QLabel *>(QStringLiteral("directionLabel"));
    auto *rotateTitle = findChild<QLabel *>(QStringLiteral("rotate180Label"));
    // Returns without moving anything while the title or the buttons are not yet built.
    if (!title || !m_verticalBtn)
        return;
    title->move(kEdge, y + 9);
    m_verticalBtn->setGeometry(m_columns.fieldX, y, kImage, kImage);
    m_horizontalBtn->setGeometry(m_columns.fieldX + kImageStep, y, kImage, kImage);
    // The rotate row sits 50 pixels below the top of the direction row, with the switch right
    // after its title.
    rotateTitle->move(kEdge, y + 50);
    m_rotate->setGeometry(rotateTitle->geometry().right() + 1 + kTitleGap, y + 48, kSwitchW, 18);
}

void LabelSizeVC::reloadLabelDirectionView()
{
    const bool portrait = m_direction == 1;
    m_verticalBtn->setImageName(portrait ? QStringLiteral("标签方向-竖向-选中") : QStringLiteral("标签方向-竖向-未选中"));
    m_horizontalBtn->setImageName(portrait ? QStringLiteral("标签方向-横向-未选中") : QStringLiteral("标签方向-横向-选中"));
    // Keeps the keyboard selection in step with the new direction.
    if (m_directionKeys)
        m_directionKeys->refresh();
}

void LabelSizeVC::coupleMenus(LabelSizeInputMenuView *from, LabelSizeInputMenuView *to, bool fromWidth)
{
    QPointer<LabelSizeVC> self(this);
    // The callbacks may run after the page or the target is destroyed, so both are checked through
    // QPointers.
    QPointer<LabelSizeInputMenuView> target(to);
    from->setTextChangeCallBack([self, target, fromWidth](const QString &text) {
        if (!self || !target)
            return;
        TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
        const auto all = fromWidth ? catalogue.getAllHeightMenuOption() : catalogue.getAllWidthMenuOption();
        // Any text that does not equal a title in the other dimension's full catalogue gives the
        // target its full list back, and so does empty text. Reloading closes the target's menu if
        // it is open.
        bool listed = false;
        if (!text.isEmpty())
            for (const auto &row : all)
                listed = listed || (row && row->titleStr() == text);
        if (!listed)
            target->reloadWithDataSourceArr(all);
        self->changed();
    });
    from->setSelectedCallBack([self, target, fromWidth](const std::shared_ptr<SizeModel> &row) {
        if (!self || !target || !row)
            return;
        TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
        // The picked title, read as a number, narrows the target's options to the ones the
        // catalogue pairs with that value.
        const double value = LabelSizeRules::read(row->titleStr());
        const auto rows = fromWidth ? catalogue.getHeightWithW(value) : catalogue.getWidthWithH(value);
        // The target's current text keeps its check mark in the narrowed list.
        for (const auto &r : rows)
            if (r)
                r->setIsSelected(r->titleStr() == target->text());
        target->reloadWithDataSourceArr(rows);
        self->changed();
    });
    from->setClickContentCallBack([target] {
        // A click into one field refreshes the range hint of the other field.
        if (target)
            target->resetTextFiled();
    });
}

void LabelSizeVC::changed()
{
    // The recompute runs before the host is notified, so the host reads fresh values.
    calculatWH();
    if (m_textChange)
        m_textChange();
}

void LabelSizeVC::applyDefault(bool width)
{
    LabelSizeInputMenuView *field = width ? m_width : m_height;
    if (!field)
        return;
    const double mm = width ? WdConfigHelper::defaultLabelWidth() : WdConfigHelper::defaultLabelHeight();
    // What the user typed meanwhile stays.
    if (mm == 0 || !field->text().isEmpty())
        return;
    // Defaults are stored in millimetres; defaultText turns them into text in the page's unit.
    field->setText(LabelSizeRules::defaultText(mm, m_isMm, false));
    calculatWH();
    field->resetTextFiled();
    if (m_textChange)
        m_textChange();
}

void LabelSizeVC::viewWillAppear()
{
    // Unlike applyDefault, this overwrites typed text whenever a non-zero default is stored.
    for (bool width : {true, false}) {
        LabelSizeInputMenuView *field = width ? m_width : m_height;
        if (!field)
            continue;
        const double mm = width ? WdConfigHelper::defaultLabelWidth() : WdConfigHelper::defaultLabelHeight();
        if (mm == 0)
            continue;
        field->setText(LabelSizeRules::defaultText(mm, m_isMm, false));
        calculatWH();
        field->resetTextFiled();
        if (m_textChange)
            m_textChange();
    }
    if (m_is557 && m_left && m_right) {
        // Both margins go back to 1.5 mm, written in the page's unit.
        const QString blank = m_isMm ? QStringLiteral("1.5") : LabelSizeRules::defaultText(1.5, false, false);
        m_left->setText(blank);
        m_right->setText(blank);
        calculatWH();
        m_left->resetTextFiled();
        m_right->resetTextFiled();
        QPointer<LabelSizeVC> self(this);
        for (LabelSizeInputMenuView *margin : {m_left, m_right}) {
            LabelSizeInputMenuView *other = margin == m_left ? m_right : m_left;
            // The margin callbacks are replaced on every appearance. They only recompute and do
            // not notify the host.
            margin->setTextChangeCallBack([self](const QString &) {
                if (self)
                    self->calculatWH();
            });
            margin->setClickContentCallBack([other] { other->resetTextFiled(); });
        }
    }
}

void LabelSizeVC::calculatWH()
{
    LabelSizeRules::Input in;
    in.width = m_width->text();
    in.height = m_height ? m_height->text() : QString();
    in.left = m_left ? m_left->text() : QString();
    in.right = m_right ? m_right->text() : QString();
    in.shape = m_shape;
    in.continuous = m_continuous;
    in.isMm = m_isMm;
    in.decimalComma = MenuHelper::usesDecimalComma();
    in.direction = m_direction;
    // Kept so that its label sizes can be restored if the fields turn out to be empty.
    const LabelSizeRules::Result previous = m_result;
    m_result = LabelSizeRules::compute(in, DzLanguage::stringForKey(QStringLiteral("自动")));
    if (m_result.empty) {
        // The fields are empty: the sizes computed last stay.
        const LabelSizeRules::Result shown = m_result;
        // With empty fields, the last label width and height are kept so that currentLabelMMWidth
        // still answers, while the preview takes the new result's sizes and the captions are
        // hidden.
        m_result.labelWidthMM = previous.labelWidthMM;
        m_result.labelHeightMM = previous.labelHeightMM;
        m_underCaption->hide();
        m_besideCaption->hide();
        reloadLabelViewWithWH(shown.previewWidthMM, shown.previewHeightMM);
        return;
    }
    // The captions get their text before reloadLabelViewWithWH because that method sizes and
    // places them from their text.
    m_underCaption->setText(m_result.underCaption);
    m_besideCaption->setText(m_result.besideCaption);
    m_underCaption->show();
    m_besideCaption->show();
    reloadLabelViewWithWH(m_result.previewWidthMM, m_result.previewHeightMM);
    m_labelView->setLeftBlank(m_result.leftMM);
    m_labelView->setRightBlank(m_result.rightMM);
    m_labelView->setWidthMM(m_result.shapeWidthMM);
    m_labelView->setHeightMM(m_result.shapeHeightMM);
}

void LabelSizeVC::reloadLabelViewWithWH(double w, double h)
{
    const QSizeF size = LabelSizeRules::previewSize(w, h);
    double width = size.width(), height = size.height();
    // Shape 3 is drawn square, with its height equal to its width.
    if (m_shape == 3)
        height = width;
    const QRectF frame((kPanelW - width) / 2, (243 - height) / 2, width, height);
    QRect shape(qRound(frame.x()), qRound(frame.y()), qRound(frame.width()), qRound(frame.height()));
    // Centred, unless the caption beside it would run out of the panel.
    for (QLabel *caption : {m_underCaption, m_besideCaption})
        caption->adjustSize();
    if (!m_besideCaption->isHidden()) {
        // For a 180-wide shape, x is qRound(94.5) = 95 and the right edge is 275. A 100-pixel
        // caption gives 275 + 6 + 100 + 4 - 369 = 16, so the shape moves left to 79.
        const int overflow = shape.right() + 1 + kCaptionGap + m_besideCaption->width() + kCaptionInset - kPanelW;
        if (overflow > 0)
            shape.moveLeft(std::max(kCaptionInset, shape.left() - overflow));
    }
    m_labelView->setGeometry(shape);
    m_besideCaption->move(shape.right() + 1 + kCaptionGap, shape.center().y() - m_besideCaption->height() / 2);
    const int underX = shape.center().x() - m_underCaption->width() / 2;
    // The under caption stays centred but is clamped to 4 pixels from either side of the panel.
    m_underCaption->move(std::clamp(underX, kCaptionInset, std::max(kCaptionInset, kPanelW - kCaptionInset - m_underCaption->width())),
                         shape.bottom() + 1 + kCaptionGap);
}

void LabelSizeVC::layoutPreview()
{
    // After the widest row, or right-aligned where the page is wider.
    const int x = std::max(m_columns.panelMinX, width() - kPanelW - kRightMargin);
    m_previewTitle->move(x, kWidthRowY + 3);
    m_previewPanel->move(x, m_previewTitle->geometry().bottom() + 1 + 8);
}

void LabelSizeVC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_labelSizeView->setGeometry(rect());
    layoutPreview();
}

void LabelSizeVC::setMakeToBoundsType(qint64 shape)
{
    m_shape = shape;
    // Shapes 0 and 1 keep the face colour with corner radius 0 or 4; shapes 2 and 3 clear it.
    // Shape 3 moves the direction row under the width row because its height row is hidden. Any
    // other value is only stored.
    switch (shape) {
    case 0:
        m_labelView->setFaceColor(Theme::Text.color());
        m_labelView->setCornerRadius(0);
        setUpDirectionView(m_continuous ? 2 : 1);
        break;
    case 1:
        m_labelView->setFaceColor(Theme::Text.color());
        m_labelView->setCornerRadius(4);
        setUpDirectionView(m_continuous ? 2 : 1);
        break;
    case 2:
        m_labelView->setFaceColor(std::nullopt);
        setUpDirectionView(m_continuous ? 2 : 1);
        break;
    case 3:
        m_labelView->setFaceColor(std::nullopt);
        setUpDirectionView(2);
        break;
    default:
        break;
    }
    reloadMakeToBoundsView();
}

void LabelSizeVC::reloadMakeToBoundsView()
{
    m_labelView->setMakeToBoundsType(m_shape);
    const bool circle = m_shape == 3;
    if (m_height) {
        // The height row is hidden for shape 3 and shown again for every other shape.
        m_heightTitle->setVisible(!circle);
        m_heightUnit->setVisible(!circle);
        m_height->setVisible(!circle);
    }
    // The first title is renamed and resized to its new text.
    m_firstTitle->setText(DzLanguage::stringForKey(circle ? QStringLiteral("直径") : QStringLiteral("宽度")));
    m_firstTitle->adjustSize();
    calculatWH();
}

bool LabelSizeVC::canNext() const
{
    // Width is always required. Height is required only for a shape other than 3, on
    // non-continuous paper, when a height field exists.
    if (m_width->text().isEmpty())
        return false;
    if (m_shape == 3 || m_continuous || !m_height)
        return true;
    return !m_height->text().isEmpty();
}

void LabelSizeVC::clickVerticalBtn()
{
    setDirection(1);
}

void LabelSizeVC::clickHorizontalBtn()
{
    setDirection(0);
}

void LabelSizeVC::setDirection(qint64 direction)
{
    m_direction = direction;
    reloadLabelDirectionView();
    calculatWH();
    m_width->resetTextFiled();
    if (m_height)
        m_height->resetTextFiled();
    // The label view learns the direction only after the recompute.
    m_labelView->setLabelDirectionType(m_direction);
}

void LabelSizeVC::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Clearing focus ends editing in a field, which runs its range correction before the recompute
    // below.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    calculatWH();
    if (m_textChange)
        m_textChange();
    m_width->resetTextFiled();
    if (m_height)
        m_height->resetTextFiled();
}

void LabelSizeVC::resetAllUI()
{
    m_width->resetAllUI();
    if (m_height)
        m_height->resetAllUI();
    // Only the stored shape value is reset here.
    m_shape = 0;
    // The direction goes back to vertical after 500 ms through clickVerticalBtn, which also
    // recomputes.
    AppDelay::after(500, this, [this] { clickVerticalBtn(); });
}

void LabelSizeVC::nextStepWithBlock(const CreateLabelCallBack &block)
{
    // The recompute comes first so that the stored defaults match the fields as they are now.
    calculatWH();
    // These defaults are what applyDefault and viewWillAppear read later.
    WdConfigHelper::setDefaultLabelWidth(currentLabelMMWidth());
    WdConfigHelper::setDefaultLabelHeight(currentLabelMMHeight());
    if (m_is557) {
        paperInfo()->setLeftBlank(currentPrintLeft());
        paperInfo()->setRightBlank(currentPrintRight());
        // For a "557" this flag is set and stays true for every later call.
        m_isBlackTag = true;
    }
    // Without a callback the sizes are only saved.
    if (!block)
        return;
    LabelSizeRules::sizePageArgs(currentLabelMMWidth(), currentLabelMMHeight(), m_shape, m_continuous, m_isBlackTag,
                                 m_direction, paperInfo())
        .callWith(block);
}
