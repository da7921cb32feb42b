/*
 * A sheet of printer defaults laid out as two columns of drop-down rows, one row per Option. Each
 * row lists its choices from rowsOf and starts on the value selectedTitleOf reads from
 * WdConfigHelper. A pick records the chosen title and its index in m_texts and m_picked. Save
 * closes the sheet and passes every picked option to store, which turns title and index back into
 * the stored value. Cancel closes without writing anything. The layout is chosen once in the
 * constructor, from the interface language and the connected printer's product name.
 */
#include "print/widgets/PrinterFeaturesVC.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "panels/widgets/WdMenuView.h"
#include "printer/Product.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "ui/ViewExt.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Rows for an inclusive range with a unit: mmRows(-2, 2) gives "-2mm", "-1mm", "0mm", "1mm",
// "2mm".
QStringList mmRows(int from, int to)
{
    QStringList rows;
    for (int v = from; v <= to; ++v)
        rows << QStringLiteral("%1mm").arg(v);
    return rows;
}

// The same inclusive range without a unit: numberRows(1, 6) gives six rows.
QStringList numberRows(int from, int to)
{
    QStringList rows;
    for (int v = from; v <= to; ++v)
        rows << QString::number(v);
    return rows;
}

// The number before "mm": the text without its last two characters.
int mmValue(const QString &text)
{
    // Example: "-12mm" becomes "-12", which gives -12. Text that is too short or does not parse
    // gives 0.
    return text.left(std::max<qsizetype>(0, text.size() - 2)).toInt();
}

// Stored keys for AfterPrint, in the same order as that option's rows, so store can map a picked
// index back to a key in any language.
const char *const kAfterPrintKeys[] = {"无", "撕纸", "剥离"};

// The languages that share the 750-wide sheet and the 300-wide rows.
bool wideLanguage()
{
    return MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() || MenuHelper::isRULanguage() ||
           MenuHelper::isRoLanguage() || MenuHelper::isCzechLanguage();
}

// The language key of each row's heading; it is translated where it is used.
const char *optionTitle(PrinterFeaturesVC::Option option)
{
    switch (option) {
    case PrinterFeaturesVC::PrintMethod: return "打印方式";
    case PrinterFeaturesVC::PrintDarkness: return "浓度";
    case PrinterFeaturesVC::PrintSpeed: return "打印速度";
    case PrinterFeaturesVC::ColorMode: return "颜色选项";
    case PrinterFeaturesVC::FeedOffset: return "打印后走纸";
    case PrinterFeaturesVC::AfterPrint: return "打印后操作";
    case PrinterFeaturesVC::PrintBlackGapHeight: return "间隙或黑标高度";
    case PrinterFeaturesVC::PrintBlackOffset: return "间隙或黑标偏移";
    case PrinterFeaturesVC::HorizontalOffset: return "水平偏移";
    case PrinterFeaturesVC::VerticalOffset: return "垂直偏移";
    case PrinterFeaturesVC::PrintOrientation: return "旋转";
    case PrinterFeaturesVC::IsCircularTag: return "圆形标签";
    case PrinterFeaturesVC::OptionCount: break;
    }
    return "";
}

const char *optionName(PrinterFeaturesVC::Option option)
{
    // Looked up by the option's numeric value, so entry n is the object name given to the row of
    // the option whose value is n.
    static const char *const names[] = {"defaultPrintMethod",    "defaultPrintBlackGapHeight",
                                        "defaultPrintBlackOffset", "defaultPrintDarkness",
                                        "defaultPrintSpeed",      "colorMode",
                                        "horizontalOffset",       "verticalOffset",
                                        "defaultPrintOrientation", "defaultFeedOffset",
                                        "defaultIsCircularTag",   "defaultAfterPrint"};
    return names[option];
}

} // namespace

PrinterFeaturesVC::PrinterFeaturesVC(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinterFeaturesVC"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QDialog#PrinterFeaturesVC { background: %1; }").arg(Theme::ToolBar.name()));
    // -1 marks "nothing picked"; saveAction skips those options.
    m_picked.fill(-1);
    // Provisional size; buildColumns may make the sheet wider.
    setFixedSize(viewSize());

    // Each button is as wide as the wider caption at 12 points plus 16, but at least 52.5, or 72
    // for longer-text languages. Example: a caption 40 wide gives 56, which is used as is.
    const double textWidth = SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey("保存"), DzLanguage::stringForKey("取消")}, 12) + 16;
    const bool wideButtons = wideLanguage() || MenuHelper::isPLLanguage() || MenuHelper::isItalianoLanguage() ||
                             MenuHelper::isPortugueseLanguage();
    const int bw = int(std::lround(std::max(textWidth, wideButtons ? 72.0 : 52.5)));
    m_saveBtn = new QPushButton(DzLanguage::stringForKey("保存"), this);
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    m_saveBtn->setAutoDefault(false);
    m_saveBtn->setStyleSheet(QStringLiteral("QPushButton#saveBtn { border: none; border-radius: 12px; "
                                            "background: %1; color: %2; }")
                                 .arg(Theme::Primary.name(), Theme::Text.name()));
    // Save sits 48 from the right edge and 30 from the bottom; Cancel sits 12 to its left.
    m_saveBtn->setGeometry(width() - 48 - bw, height() - 30 - 24, bw, 24);
    m_cancelBtn = new QPushButton(DzLanguage::stringForKey("取消"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setAutoDefault(false);
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton#cancelBtn { border: 1.5px solid %1; "
                                              "border-radius: 12px; background: transparent; color: %1; }")
                                   .arg(Theme::Text.name()));
    m_cancelBtn->setGeometry(m_saveBtn->x() - 12 - bw, m_saveBtn->y(), bw, 24);
    connect(m_saveBtn, &QPushButton::clicked, this, &PrinterFeaturesVC::saveAction);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PrinterFeaturesVC::cancleAction);

    // The family is read once: a printer connected later changes nothing here.
    const auto printer = MenuHelper::shared().connectDevice();
    const QString name = printer ? printer->productName().value_or(QString()) : QString();
    // A name starting with 'X' gets the X377 columns, and a name starting with "J237" drops the
    // circular-tag row. With no printer the name is empty, so the default layout with that row is
    // used.
    m_isX377 = name.startsWith(QLatin1Char('X'));
    m_hideCircular = name.startsWith(QLatin1String("J237"));
    if (m_isX377)
        setUpX377View();
    else
        setUpDefaultView();
}

// Checked in this order, so Polish takes 900 before any other language test.
QSize PrinterFeaturesVC::viewSize()
{
    if (MenuHelper::isPLLanguage())
        return QSize(900, 480);
    if (wideLanguage())
        return QSize(750, 480);
    if (MenuHelper::isItalianoLanguage() || MenuHelper::isPortugueseLanguage())
        return QSize(825, 480);
    return QSize(666, 480);
}

// The smallest row width per language; buildColumns widens rows for longer text.
double PrinterFeaturesVC::rowWidth()
{
    if (MenuHelper::isPLLanguage())
        return 375;
    if (wideLanguage())
        return 300;
    if (MenuHelper::isItalianoLanguage())
        return 345;
    if (MenuHelper::isPortugueseLanguage())
        return 330;
    return 249;
}

void PrinterFeaturesVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set on every show, so the title follows the language in use at that time.
    setWindowTitle(DzLanguage::stringForKey("打印机特性"));
}

void PrinterFeaturesVC::setUpX377View()
{
    buildColumns({PrintMethod, PrintDarkness, PrintSpeed, ColorMode, FeedOffset, AfterPrint},
                 {PrintBlackGapHeight, PrintBlackOffset, HorizontalOffset, VerticalOffset, PrintOrientation});
}

void PrinterFeaturesVC::setUpDefaultView()
{
    // The circular-tag row goes last in the second column, and only when it is not hidden.
    QList<Option> second{HorizontalOffset, VerticalOffset, PrintOrientation, FeedOffset, AfterPrint};
    if (!m_hideCircular)
        second << IsCircularTag;
    buildColumns({PrintBlackGapHeight, PrintBlackOffset, PrintDarkness, PrintSpeed, ColorMode}, second);
}

void PrinterFeaturesVC::buildColumns(const QList<Option> &first, const QList<Option> &second)
{
    // Rows as wide as their longest heading and entry need, at least the
    // language's width; the sheet grows with them.
    int w = int(std::lround(rowWidth()));
    for (const QList<Option> *options : {&first, &second})
        for (Option option : *options) {
            // A parentless row built only to measure its width; it is destroyed at the end of each
            // pass.
            const WdMenuView probe(rowsOf(option), DzLanguage::stringForKey(optionTitle(option)), selectedTitleOf(option));
            w = std::max(w, probe.neededWidth());
        }
    // Left margin 24, column w, 54 to the divider, 24 after it, column w, right margin 66, which
    // gives 2w + 168. Example: w = 249 gives 666, the default width.
    setFixedSize(std::max(viewSize().width(), 2 * w + 168), viewSize().height());
    // The buttons were placed against the constructor's width, so they are anchored again to the
    // new right edge.
    m_saveBtn->move(width() - 48 - m_saveBtn->width(), m_saveBtn->y());
    m_cancelBtn->move(m_saveBtn->x() - 12 - m_cancelBtn->width(), m_cancelBtn->y());
    auto title = [this](const char *key, int x) {
        QLabel *label = TextField::createTextFiled(this);
        QFont f = label->font();
        f.setPointSizeF(15);
        label->setFont(f);
        label->setText(DzLanguage::stringForKey(key));
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
        label->adjustSize();
        label->move(x, 24);
        return label;
    };
    auto column = [this](const QList<Option> &options, int x, int top, int w) {
        // Rows are 24 tall with 24 between them, so row k sits at top + 48k.
        int y = top;
        for (Option option : options) {
            WdMenuView *row = makeRow(option, this);
            row->setGeometry(x, y, w, 24);
            y += 24 + 24;
        }
    };
    QLabel *firstTitle = title("打印机选项", 24);
    firstTitle->setObjectName(QStringLiteral("firstColumnTitle"));
    // The first row starts 24 below the title's bottom edge.
    column(first, 24, firstTitle->geometry().bottom() + 1 + 24, w);

    auto *line = new SLBaseView(this);
    line->setObjectName(QStringLiteral("lineView"));
    QColor c = Theme::Text.color();
    c.setAlphaF(0.2f);
    line->setLayerBackground(c);
    // A 1-pixel divider, 272 tall, 54 to the right of the first column.
    const int lineX = 24 + w + 54;
    line->setGeometry(lineX, 24, 1, 272);

    QLabel *secondTitle = title("纸张设置", lineX + 24);
    secondTitle->setObjectName(QStringLiteral("secondColumnTitle"));
    // Centred on the first title's vertical centre, so the headings line up even when their
    // heights differ.
    secondTitle->move(lineX + 24, firstTitle->geometry().center().y() - secondTitle->height() / 2);
    column(second, lineX + 24, secondTitle->geometry().bottom() + 1 + 24, w);
}

// Row order is part of the stored format: store turns index 0 of PrintMethod, PrintDarkness and
// PrintSpeed into -1, and reads the other rows from their text. Darkness has 17 rows (the default,
// then 0 to 15).
QStringList PrinterFeaturesVC::rowsOf(Option option)
{
    switch (option) {
    case PrintMethod: return {DzLanguage::stringForKey("默认"), DzLanguage::stringForKey("热敏"), DzLanguage::stringForKey("热转印")};
    case PrintDarkness: return QStringList{DzLanguage::stringForKey("默认")} + numberRows(0, 15);
    case PrintSpeed: return QStringList{DzLanguage::stringForKey("默认")} + numberRows(1, 6);
    case ColorMode: return {DzLanguage::stringForKey("黑白"), DzLanguage::stringForKey("灰度")};
    case FeedOffset: return mmRows(-12, 12);
    case AfterPrint: return {DzLanguage::stringForKey(kAfterPrintKeys[0]), DzLanguage::stringForKey(kAfterPrintKeys[1]), DzLanguage::stringForKey(kAfterPrintKeys[2])};
    case PrintBlackGapHeight:
    case PrintBlackOffset: return mmRows(0, 20);
    case HorizontalOffset:
    case VerticalOffset: return mmRows(-10, 10);
    case PrintOrientation: return {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")};
    case IsCircularTag: return {DzLanguage::stringForKey("否"), DzLanguage::stringForKey("是")};
    case OptionCount: break;
    }
    return {};
}

// The reverse of store. A stored -1 shows the default row; a PrintMethod of 1 shows the second
// row, and any other value shows the third. AfterPrint shows the stored key translated.
QString PrinterFeaturesVC::selectedTitleOf(Option option)
{
    auto mm = [](int v) { return QStringLiteral("%1mm").arg(v); };
    switch (option) {
    case PrintMethod: {
        const int v = WdConfigHelper::defaultPrintMethod();
        return v == -1 ? DzLanguage::stringForKey("默认") : v == 1 ? DzLanguage::stringForKey("热敏") : DzLanguage::stringForKey("热转印");
    }
    case PrintDarkness: {
        const int v = WdConfigHelper::defaultPrintDarkness();
        return v == -1 ? DzLanguage::stringForKey("默认") : QString::number(v);
    }
    case PrintSpeed: {
        const int v = WdConfigHelper::defaultPrintSpeed();
        return v == -1 ? DzLanguage::stringForKey("默认") : QString::number(v);
    }
    case ColorMode: return WdConfigHelper::defaultColorMode() == 0 ? DzLanguage::stringForKey("黑白") : DzLanguage::stringForKey("灰度");
    case FeedOffset: return mm(WdConfigHelper::defaultFeedOffset());
    case AfterPrint: return DzLanguage::stringForKey(WdConfigHelper::defaultAfterPrint());
    case PrintBlackGapHeight: return mm(WdConfigHelper::defaultPrintBlackGapHeight());
    case PrintBlackOffset: return mm(WdConfigHelper::defaultPrintBlackOffset());
    case HorizontalOffset: return mm(WdConfigHelper::defaultHorizontalOffset());
    case VerticalOffset: return mm(WdConfigHelper::defaultVerticalOffset());
    case PrintOrientation: return QString::number(WdConfigHelper::defaultPrintOrientation());
    case IsCircularTag: return WdConfigHelper::defaultIsCircularTag() ? DzLanguage::stringForKey("是") : DzLanguage::stringForKey("否");
    case OptionCount: break;
    }
    return {};
}

WdMenuView *PrinterFeaturesVC::makeRow(Option option, QWidget *parent)
{
    const QStringList rows = rowsOf(option);
    auto *row = new WdMenuView(rows, DzLanguage::stringForKey(optionTitle(option)), selectedTitleOf(option), parent);
    row->setObjectName(QString::fromLatin1(optionName(option)));
    // A null pick is ignored. The index is found by looking up the title in a freshly built list;
    // a title not found gives -1, which saveAction skips.
    row->setSelectedCallBack([this, option](const std::shared_ptr<SizeModel> &picked) {
        if (!picked)
            return;
        m_texts[option] = picked->titleStr();
        m_picked[option] = int(rowsOf(option).indexOf(picked->titleStr()));
    });
    m_menus[option] = row;
    return row;
}

// Example: darkness row "7" has index 8 and stores 7. A PrintMethod index of 1 or 2 is stored as
// is. ColorMode stores 0 for the first row and 1 for any other.
void PrinterFeaturesVC::store(Option option) const
{
    const QString &text = m_texts[option];
    const int index = m_picked[option];
    switch (option) {
    case PrintMethod: WdConfigHelper::setDefaultPrintMethod(index == 0 ? -1 : index == 1 ? 1 : 2); break;
    case PrintBlackGapHeight: WdConfigHelper::setDefaultPrintBlackGapHeight(mmValue(text)); break;
    case PrintBlackOffset: WdConfigHelper::setDefaultPrintBlackOffset(mmValue(text)); break;
    case PrintDarkness: WdConfigHelper::setDefaultPrintDarkness(index == 0 ? -1 : text.toInt()); break;
    case PrintSpeed: WdConfigHelper::setDefaultPrintSpeed(index == 0 ? -1 : text.toInt()); break;
    case ColorMode: WdConfigHelper::setDefaultColorMode(index == 0 ? 0 : 1); break;
    case HorizontalOffset: WdConfigHelper::setDefaultHorizontalOffset(mmValue(text)); break;
    case VerticalOffset: WdConfigHelper::setDefaultVerticalOffset(mmValue(text)); break;
    case IsCircularTag: WdConfigHelper::setDefaultIsCircularTag(index == 1); break;
    case PrintOrientation: WdConfigHelper::setDefaultPrintOrientation(text.toInt()); break;
    case FeedOffset: WdConfigHelper::setDefaultFeedOffset(mmValue(text)); break;
    case AfterPrint:
        // The key is stored whatever language the row was shown in.
        if (index >= 0 && index < 3)
            WdConfigHelper::setDefaultAfterPrint(QString::fromUtf8(kAfterPrintKeys[index]));
        break;
    case OptionCount: break;
    }
}

void PrinterFeaturesVC::saveAction()
{
    accept();
    static const Option order[] = {PrintMethod,      PrintBlackGapHeight, PrintBlackOffset, PrintDarkness,
                                   PrintSpeed,       ColorMode,           HorizontalOffset, VerticalOffset,
                                   IsCircularTag,    PrintOrientation,    FeedOffset,       AfterPrint};
    for (Option option : order) {
        // Only rows the user picked are written; untouched options keep whatever WdConfigHelper
        // already holds.
        if (!m_texts[option].isEmpty() && m_picked[option] >= 0)
            store(option);
    }
}

void PrinterFeaturesVC::cancleAction()
{
    // Picks made so far are dropped, because nothing is stored.
    reject();
}
