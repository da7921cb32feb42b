/*
 * The preferences dialog: three side-menu rows switch among three pages that the constructor
 * builds once inside a shared content view (print settings, language with usage consent, and
 * about). The print page keeps its edits in members (copy count, chosen quality key, chosen
 * darkness value) and writes them all through WdConfigHelper only on Save, then posts kSaveNotice.
 * The language page stores the chosen code under appLanguage and then asks, on the main queue,
 * whether to relaunch. Every way of closing passes through closeWindow, which m_closed lets run
 * only once. install registers two window identifiers, the second opening on the About page.
 */
#include "prefs/PreferencesVC.h"

#include "cloud/UsageConsent.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "label/WdLabel.h"
#include "panels/widgets/NumberFormatters.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "prefs/PreferencesTitleCell.h"
#include "prefs/SLHelpView.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/MirrorImageBtn.h"
#include "ui/SLBaseView.h"
#include "ui/SLImageView.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/ViewExt.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Upper bound on copies, applied when the field's editing ends or is committed; the plus button
// can go past it until then.
constexpr int kMaxCopies = 499;
const QString kAppLanguage = QStringLiteral("appLanguage");

// Function-local static shared by every dialog; when it holds no function, saving a language only
// tells the user that a restart is needed.
PreferencesVC::RelaunchRoad &relaunchRoad()
{
    static PreferencesVC::RelaunchRoad road;
    return road;
}

// The width of a text in the default font at a point size, as one line.
double preferencesTextWidth(const QString &text, double points)
{
    // Measured before any label exists, so sideMenuWidth, the help view's x and the quality list's
    // room can be worked out ahead of layout.
    QFont f;
    f.setPointSizeF(points);
    return QFontMetricsF(f).horizontalAdvance(text);
}

// The label is sized to its text at `points` (18 for page titles), so callers can place it by its
// size and its bottom right away.
QLabel *preferencesCreateTextFiled(QWidget *parent, const QString &text, double points = 18)
{
    QLabel *label = TextField::createTextFiled(parent);
    QFont f = label->font();
    f.setPointSizeF(points);
    label->setFont(f);
    label->setText(text);
    label->adjustSize();
    return label;
}

SLBaseView *createdLineView(QWidget *parent, double width, double height)
{
    auto *line = new SLBaseView(parent);
    line->setLayerBackground(QColor(Theme::Panel));
    line->resize(int(width), std::max(1, int(std::lround(height))));
    return line;
}

// Places `w` so that its vertical centre meets the centre of `on`.
void centreOn(QWidget *w, const QWidget *on, int x)
{
    // Integer halving: a 21-high switch beside a 17-high label at y 50 goes to 50 + (17 - 21) / 2
    // = 48.
    w->move(x, on->y() + (on->height() - w->height()) / 2);
}

bool isLevelModel(const QString &name)
{
    // For these models darknessListFor turns a stored number into a Low, Medium or High title.
    return name == QLatin1String("5ZL") || name == QLatin1String("557") || name.startsWith(QLatin1String("527"));
}

// One entry of the language menu: its shown title, the code stored under appLanguage and matched
// by prefix in languageRowFor, and a check for whether it is the interface language now.
struct Language {
    const char *title;
    const char *code;
    bool (*isCurrent)();
};

// A row's position is the value kept in m_selectedLanguageType and indexes languageCodes, so
// titles and codes must stay in the same order.
const Language kLanguages[] = {
    {"中文(简体)", "zh", &MenuHelper::isCNLanguage},
    {"English", "en", &MenuHelper::isENGLanguage},
    {"Deutsch", "de", &MenuHelper::isDELanguage},
    {"Español", "es", &MenuHelper::isSPLanguage},
    {"Français", "fr", &MenuHelper::isFRLanguage},
    {"Русский язык", "ru", &MenuHelper::isRULanguage},
    // The first letter is the Cyrillic Р (U+0420), as the list has always shown it.
    {"Рolski", "pl", &MenuHelper::isPLLanguage},
    {"Română", "ro", &MenuHelper::isRoLanguage},
    {"日本語", "ja", &MenuHelper::isJapaneseLanguage},
    {"Italiano", "it", &MenuHelper::isItalianoLanguage},
    {"Português", "pt", &MenuHelper::isPortugueseLanguage},
    {"Čeština", "cs", &MenuHelper::isCzechLanguage},
};

// Told when the program stays open after a new language was chosen.
void sayRestartNeeded()
{
    auto *window = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    COLUIHelper::col_showAlertForWindow(window, QString(),
                                        DzLanguage::stringForKey(QStringLiteral("新的语言将在重新启动该应用程序后生效。")), DzLanguage::stringForKey(QStringLiteral("确定")));
}

} // namespace

void PreferencesVC::setRelaunchRoad(RelaunchRoad road)
{
    // Replaces the road for every dialog, since the road is static.
    relaunchRoad() = std::move(road);
}

void PreferencesVC::install()
{
    const QString storyboard = QString::fromLatin1(kStoryboard);
    COLWindowHelper::registerWindow(storyboard, QString::fromLatin1(kIdentifier),
                                    [](QWidget *parent) -> QDialog * { return new PreferencesVC(parent); });
    COLWindowHelper::registerWindow(storyboard, QString::fromLatin1(kAboutIdentifier), [](QWidget *parent) -> QDialog * {
        auto *vc = new PreferencesVC(parent);
        // The About entry builds the same dialog and then switches from the print page to the
        // About page.
        vc->selectRow(AboutPage);
        return vc;
    });
}

double PreferencesVC::sideMenuWidth()
{
    // The widest of the three titles, at the size the list shows them.
    double widest = 0;
    // The same three title keys as setUpSideMenu, measured at the 12 points that the cells use.
    for (const char *key : {"打印设置", "语言", "关于\u00a0Tabrino"})
        widest = std::max(widest, preferencesTextWidth(DzLanguage::stringForKey(QString::fromUtf8(key)), 12));
    // For example, a widest title of 80.2 gives 81 + 33 = 114.
    return std::ceil(widest) + 33;
}

PreferencesVC::PreferencesVC(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreferencesVC"));
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("首选项")));
    const double s = sideMenuWidth();
    // With a menu width of 114 the dialog is 639 wide and the content view starts at lround(193.5)
    // = 194, which leaves 639 - 194 - 408 = 37 at the right.
    setFixedSize(int(std::lround(s + 525)), 548);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(Theme::ToolBar));
    setPalette(p);

    // Read before the pages are built, because the count field, the minus image and the one-by-one
    // switch all read m_printCount.
    m_printCount = String::intValue(WdConfigHelper::defaultCopies());
    setUpSideMenu();
    m_contentView = new SLBaseView(this);
    m_contentView->setGeometry(int(std::lround(s + 79.5)), 48, 408, 500);
    setUpPrinterSettingView();
    setUpLanguageView();
    setUpAboutView();
    m_currentView = m_printerSettingView;
    // No page is shown yet, so the showPage call below hides nothing and only makes the print page
    // visible.
    m_lastView = nullptr;
    showPage(m_printerSettingView);
}

PreferencesVC::~PreferencesVC() = default;

void PreferencesVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The title is fetched again each time the dialog is shown, not only in the constructor.
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("首选项")));
}

// ---------------------------------------------------------------- side menu

void PreferencesVC::setUpSideMenu()
{
    auto *menu = new SLBaseView(this);
    menu->setObjectName(QStringLiteral("sideMenu"));
    // Width comes from sideMenuWidth; 270 is enough room for three 33-pixel rows.
    menu->setGeometry(48, 48, int(std::lround(sideMenuWidth())), 270);
    const QString titles[] = {DzLanguage::stringForKey(QStringLiteral("打印设置")),
                              DzLanguage::stringForKey(QStringLiteral("语言")),
                              DzLanguage::stringForKey(QStringLiteral("关于\u00a0Tabrino"))};
    for (int row = 0; row < 3; ++row) {
        auto *cell = new PreferencesTitleCell(titles[row], menu);
        cell->setObjectName(QStringLiteral("titleCell%1").arg(row));
        cell->setGeometry(0, row * 33, menu->width(), 33);
        // The first marking comes from m_selectedIndex; later changes come through selectRow.
        cell->setIsSelected(row == m_selectedIndex);
        // Each cell's row is captured by value, so a click selects that row's page.
        connect(cell, &PreferencesTitleCell::clicked, this, [this, row] { selectRow(row); });
        m_cells << cell;
    }
}

PreferencesTitleCell *PreferencesVC::titleCell(int row) const
{
    // A row outside the menu gives nullptr instead of failing.
    return row >= 0 && row < m_cells.size() ? m_cells[row] : nullptr;
}

QWidget *PreferencesVC::currentPage() const
{
    // The page last made visible by showPage, which can differ from m_currentView when selectRow
    // gets an unknown row.
    return m_lastView;
}

void PreferencesVC::selectRow(int row)
{
    // Stored and applied to the cells even for an unknown row: selectRow(-1) unmarks every cell
    // while the shown page stays.
    m_selectedIndex = row;
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setIsSelected(i == row);
    switch (row) {
    case PrintPage: m_currentView = m_printerSettingView; break;
    case LanguagePage: m_currentView = m_languageView; break;
    case AboutPage: m_currentView = m_aboutView; break;
    default: return; // no row: the page stays
    }
    showPage(m_currentView);
}

void PreferencesVC::showPage(QWidget *page)
{
    // The old page is hidden only when it is a different one, so showing the same page again
    // leaves it visible.
    if (m_lastView && m_lastView != page)
        m_lastView->hide();
    page->show();
    m_lastView = page;
}

void PreferencesVC::mousePressEvent(QMouseEvent *event)
{
    // A click on the background ends the copies field's editing.
    commitCopies();
    QDialog::mousePressEvent(event);
}

// ---------------------------------------------------------------- buttons

double PreferencesVC::buttonWidth() const
{
    const double texts = SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey(QStringLiteral("保存")), DzLanguage::stringForKey(QStringLiteral("取消"))}, 12) + 16;
    // One width is shared by both buttons: the measured texts plus 16, but at least 72 in German
    // or Spanish and 52.5 otherwise.
    return std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, texts);
}

QPushButton *PreferencesVC::makeButton(const QString &key, bool primary, QWidget *parent)
{
    auto *b = new QPushButton(DzLanguage::stringForKey(key), parent);
    b->setAutoDefault(false);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setPointSizeF(12);
    b->setFont(f);
    b->setObjectName(primary ? QStringLiteral("saveBtn") : QStringLiteral("cancelBtn"));
    // Save is filled with the Primary colour and Cancel is drawn as an outline in the text colour;
    // a radius of 12 on a height of 24 rounds the ends fully.
    b->setStyleSheet(primary ? QStringLiteral("QPushButton { border: none; border-radius: 12px; padding: 0px; color: %1; background: %2; }")
                                   .arg(Theme::Text.name(), QColor(Theme::Primary).name())
                             : QStringLiteral("QPushButton { border: 1.5px solid %1; border-radius: 12px; padding: 0px; color: %1; "
                                              "background: transparent; }")
                                   .arg(Theme::Text.name()));
    b->resize(int(std::lround(buttonWidth())), 24);
    return b;
}

void PreferencesVC::placeButtons(QWidget *page, QPushButton *cancel, QPushButton *save)
{
    // Save sits 48 from the right and 30 from the bottom, with Cancel 12 to its left; on a 408 by
    // 500 page with 60-wide buttons, Save lands at (300, 446) and Cancel at (228, 446).
    save->move(page->width() - 48 - save->width(), page->height() - 30 - save->height());
    cancel->move(save->x() - 12 - cancel->width(), save->y());
}

// ---------------------------------------------------------------- print page

QStringList PreferencesVC::qualityKeys()
{
    // Untranslated keys, in menu order: these are what is stored, while the menu shows their
    // translations.
    return {QStringLiteral("自动"), QStringLiteral("文本"), QStringLiteral("文本和图像"), QStringLiteral("图像")};
}

// Builds the darkness rows for the connected printer from its catalogue list, or a numeric list
// from 1 to 15 when there is no printer or its list gives no rows, and picks the entry to show.
PreferencesVC::DarknessList PreferencesVC::darknessListFor(const Product *printer, const QString &stored)
{
    DarknessList list;
    const QString name = printer ? printer->productName().value_or(QString()) : QString();
    const QVariantList entries = printer ? printer->darknessArray().toList() : QVariantList();
    QString recommended;
    for (const QVariant &item : entries) {
        const QVariantMap m = item.toMap();
        // A row needs a name; anything else in the catalogue's list is left out.
        if (!m.contains(QStringLiteral("key")))
            continue;
        const QString key = m.value(QStringLiteral("key")).toString();
        // The three known keys are shown translated, and any other key is shown as it is.
        if (key == QLatin1String("Low"))
            list.titles << DzLanguage::stringForKey(QStringLiteral("低"));
        else if (key == QLatin1String("Medium"))
            list.titles << DzLanguage::stringForKey(QStringLiteral("中"));
        else if (key == QLatin1String("High"))
            list.titles << DzLanguage::stringForKey(QStringLiteral("高"));
        else
            list.titles << key;
        list.values << m.value(QStringLiteral("val")).toString();
        const QVariant rec = m.value(QStringLiteral("recommend"));
        // A recommendation is accepted as a boolean or as the string "true"; when several entries
        // carry one, the last of them wins.
        if (rec.toBool() || rec.toString() == QLatin1String("true"))
            recommended = list.values.last();
    }
    QString current = stored;
    if (!list.titles.isEmpty()) {
        // Nothing stored: the catalogue's recommended value is shown.
        if (current.isEmpty() && !recommended.isEmpty())
            current = recommended;
        // For level models a stored number becomes a title so that it matches a row: "12" gives
        // Medium, "16" gives High, and a value under 5 stays a number.
        if (isLevelModel(name)) {
            const int v = String::intValue(current);
            if (v >= 15)
                current = DzLanguage::stringForKey(QStringLiteral("高"));
            else if (v >= 10)
                current = DzLanguage::stringForKey(QStringLiteral("中"));
            else if (v >= 5)
                current = DzLanguage::stringForKey(QStringLiteral("低"));
        }
    } else {
        // Without catalogue rows, titles equal values, and with nothing stored the list shows 11
        // and recommends 11.
        if (current.isEmpty()) {
            current = QStringLiteral("11");
            recommended = QStringLiteral("11");
        }
        for (int i = 1; i <= 15; ++i) {
            list.titles << QString::number(i);
            list.values << QString::number(i);
        }
    }
    list.current = current;
    list.recommendKey = recommended;
    // Hidden for instruction type 2 and for model J27; the print page then hides the label and the
    // list together.
    list.hidden = (printer && String::intValue(printer->instructionType().value_or(QString())) == 2)
                  || name == QLatin1String("J27");
    return list;
}

void PreferencesVC::setUpPrinterSettingView()
{
    auto *page = new SLBaseView(m_contentView);
    m_printerSettingView = page;
    page->setObjectName(QStringLiteral("printerSettingView"));
    page->setMtag(0);
    page->setGeometry(m_contentView->rect());
    page->hide();
    // Rows run from x 24 to x 384, a width of 360 that matches the separators.
    const int x0 = 24;
    const int right = 24 + 360;

    QLabel *title = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("打印设置")));
    title->move(x0, 6);
    // bottom() + 1 is the first pixel below the title; each section continues from there.
    int y = title->geometry().bottom() + 1;

    auto rowLabel = [page](const QString &text, double points = 13.5) {
        QLabel *l = preferencesCreateTextFiled(page, text, points);
        return l;
    };
    // The default 0.75 becomes a 1-pixel line after rounding in createdLineView.
    auto separator = [page, x0](int top, double height = 0.75) {
        QWidget *line = createdLineView(page, 360, height);
        line->move(x0, top);
        return line;
    };

    // Copies
    QLabel *copies = rowLabel(DzLanguage::stringForKey(QStringLiteral("份数")));
    copies->move(x0, int(std::lround(y + 28.5)));
    m_printCountView = new SLBaseView(page);
    m_printCountView->setObjectName(QStringLiteral("printCountView"));
    m_printCountView->resize(81, 21);
    m_printCountView->layer().background = QColor(Theme::Panel);
    m_printCountView->layer().borderColor = QColor(Theme::Frame);
    m_printCountView->layer().borderWidth = 0.75;
    m_printCountView->layer().cornerRadius = 3;
    // The count box's right edge meets the right edge of the rows.
    centreOn(m_printCountView, copies, right - 81);
    m_submgV = new SLImageView(m_printCountView);
    m_submgV->setObjectName(QStringLiteral("subBtn"));
    m_submgV->setGeometry(0, 0, 21, 21);
    m_submgV->setImageInset(6);
    connect(m_submgV, &SLImageView::clicked, this, &PreferencesVC::clickSubBtn);
    auto *divider = createdLineView(m_printCountView, 1.5, 21);
    divider->setLayerBackground(QColor(Theme::Frame));
    divider->move(21, 0);
    m_countTextFiled = new SLTextField(m_printCountView);
    m_countTextFiled->setObjectName(QStringLiteral("countTextFiled"));
    // (81 - 33) / 2 = 24 puts the field centred between the minus and plus buttons.
    m_countTextFiled->setGeometry((81 - 33) / 2, 1, 33, 20);
    m_countTextFiled->setAlignment(Qt::AlignCenter);
    m_countTextFiled->setFrame(false);
    QFont cf = m_countTextFiled->font();
    cf.setPointSizeF(13.5);
    m_countTextFiled->setFont(cf);
    // Typing and pasting alike keep digits only.
    m_countTextFiled->setValidator(new OnlyIntegerValueFormatter(m_countTextFiled));
    m_countTextFiled->setText(QString::number(m_printCount));
    // Ending an edit caps the typed value at 499, but it does not raise it; commitCopies raises it
    // later.
    connect(m_countTextFiled, &QLineEdit::editingFinished, this, &PreferencesVC::controlTextDidEndEditing);
    auto *divider2 = createdLineView(m_printCountView, 1, 21);
    divider2->setLayerBackground(QColor(Theme::Frame));
    divider2->move(81 - 21 - 1, 0);
    auto *add = new SLImageView(m_printCountView);
    add->setObjectName(QStringLiteral("addBtn"));
    add->setImageName(QStringLiteral("加一"));
    add->setGeometry(81 - 21, 0, 21, 21);
    add->setImageInset(6);
    connect(add, &SLImageView::clicked, this, &PreferencesVC::clickAddBtn);
    // The minus image must match the starting count, greyed when the count is 1 or less.
    updateSubImage();
    y = copies->geometry().bottom() + 1;

    // Mirror
    QWidget *line = separator(int(std::lround(y + 18)));
    QLabel *mirror = rowLabel(DzLanguage::stringForKey(QStringLiteral("镜像")));
    mirror->move(x0, line->y() + 18);
    m_verSwitch = new MirrorImageBtn(page);
    m_verSwitch->setObjectName(QStringLiteral("verSwitch"));
    m_verSwitch->setIsVerMirror(true);
    m_verSwitch->setIsCheck(WdConfigHelper::isVerMirror());
    m_verSwitch->resize(18, 18);
    centreOn(m_verSwitch, mirror, right - 18);
    m_mirrorSwitch = new MirrorImageBtn(page);
    m_mirrorSwitch->setObjectName(QStringLiteral("mirrorSwitch"));
    m_mirrorSwitch->setIsCheck(WdConfigHelper::isMirror());
    m_mirrorSwitch->resize(36, 21);
    centreOn(m_mirrorSwitch, mirror, m_verSwitch->x() - 18 - 36);
    for (MirrorImageBtn *b : {m_mirrorSwitch, m_verSwitch})
        connect(b, &SLImageView::clicked, this, [b] { b->setIsCheck(!b->isCheck()); });
    y = mirror->geometry().bottom() + 1;

    // One by one
    line = separator(int(std::lround(y + 18)));
    QLabel *oneByOne = rowLabel(DzLanguage::stringForKey(QStringLiteral("逐份打印")));
    oneByOne->move(x0, line->y() + 18);
    m_oneByOneSwitch = new WdSwitch(page);
    m_oneByOneSwitch->setObjectName(QStringLiteral("oneByOneSwitch"));
    m_oneByOneSwitch->resize(36, 21);
    m_oneByOneSwitch->setTintColor(QColor(Theme::Primary));
    m_oneByOneSwitch->setDisabledBorderColor(QColor(Theme::SwitchOff));
    m_oneByOneSwitch->setChecked(WdConfigHelper::isOneByOne());
    centreOn(m_oneByOneSwitch, oneByOne, right - 36);
    // Enabled only from the starting count and the label being edited; the copy buttons call this
    // again after each change.
    updateOneByOneSwitch();
    y = oneByOne->geometry().bottom() + 1;

    // Inverse printing
    line = separator(int(std::lround(y + 17.25)));
    // Titled like the other rows (and as in the print dialog); the title
    // and the switch both explain it.
    QLabel *inverse = rowLabel(DzLanguage::stringForKey(QStringLiteral("反白")));
    inverse->setObjectName(QStringLiteral("antiColorLabel"));
    inverse->setToolTip(DzLanguage::stringForKey(QStringLiteral("白色打印为黑色，黑色打印为白色")));
    inverse->move(x0, line->y() + 18);
    m_antiColorSwitch = new WdSwitch(page);
    m_antiColorSwitch->setToolTip(inverse->toolTip());
    m_antiColorSwitch->setAccessibleName(inverse->text());
    m_antiColorSwitch->setObjectName(QStringLiteral("antiColorSwitch"));
    m_antiColorSwitch->resize(36, 21);
    m_antiColorSwitch->setTintColor(QColor(Theme::Primary));
    m_antiColorSwitch->setDisabledBorderColor(QColor(Theme::SwitchOff));
    m_antiColorSwitch->setChecked(WdConfigHelper::isAntiColor());
    // Put at the same x as the one-by-one switch; both are 36 wide, so their right edges line up.
    centreOn(m_antiColorSwitch, inverse, m_oneByOneSwitch->x());
    y = inverse->geometry().bottom() + 1;

    // List width: the quality text and room for the arrow.
    double w = SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey(QStringLiteral("打印质量"))}, 12) + 33;
    if (MenuHelper::isFRLanguage())
        w -= 33;
    else if (MenuHelper::isENGLanguage())
        w += 22;
    // Never narrower than its longest row.
    QStringList qualityTitles;
    for (const QString &k : qualityKeys())
        qualityTitles << DzLanguage::stringForKey(k);
    // Within the room right of the two captions: a long row is shortened
    // (with its tip) rather than run over its caption.
    const double captions = std::max(preferencesTextWidth(DzLanguage::stringForKey(QStringLiteral("打印质量")), 12),
                                      preferencesTextWidth(DzLanguage::stringForKey(QStringLiteral("打印浓度")), 12));
    // The list is as wide as the larger of w and its widest row, but no wider than the 360 pixels
    // minus the wider caption and a 12-pixel gap: with a caption of 60.3, the limit is 360 - 61 -
    // 12 = 287.
    const int listWidth = int(std::lround(std::min(std::max(w, double(SLDownMenuView::widthFor(qualityTitles))),
                                                   right - x0 - std::ceil(captions) - 12)));

    // Quality
    line = separator(int(std::lround(y + 17.25)));
    QLabel *quality = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("打印质量")), 12);
    quality->move(x0, line->y() + 18);
    const QString storedQuality = WdConfigHelper::defaultPrintQuality();
    const QString shownQuality = DzLanguage::stringForKey(storedQuality);
    QList<SLDownMenuView::Entry> qualityRows;
    for (const QString &title : std::as_const(qualityTitles))
        qualityRows << SizeModel::row(title, 0, title == shownQuality);
    auto *qualityBox = new SLBaseView(page);
    qualityBox->resize(listWidth, 21);
    centreOn(qualityBox, quality, right - listWidth);
    m_qualityMenu = new SLDownMenuView(qualityRows, shownQuality, false, qualityBox);
    m_qualityMenu->setObjectName(QStringLiteral("qualityMenu"));
    m_qualityMenu->setGeometry(0, 0, listWidth, 21);
    m_qualityMenu->setSelectedCallBack([this](const SLDownMenuView::Entry &e) {
        const QStringList keys = qualityKeys();
        for (const QString &k : keys) {
            if (e && DzLanguage::stringForKey(k) == e->titleStr()) {
                // The chosen title is mapped back to its key by comparing translations; a title
                // that matches no key leaves m_printQualityStr unset, so Save keeps the stored
                // quality.
                m_printQualityStr = k; // the source text, in every language
                return;
            }
        }
    });
    y = quality->geometry().bottom() + 1;

    // Darkness of the printer connected now.
    line = separator(int(std::lround(y + 18)), 1.05);
    m_darknessLabel = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("打印浓度")), 12);
    m_darknessLabel->move(x0, line->y() + 18);
    const auto printer = MenuHelper::shared().connectDevice();
    // When no device is connected the pointer is null and the list becomes the numeric 1 to 15.
    const DarknessList darkness = darknessListFor(printer.get(), WdConfigHelper::defaultSystemDarkness());
    QList<SLDownMenuView::Entry> darknessRows;
    for (const QString &title : darkness.titles)
        darknessRows << SizeModel::row(title, 0, title == darkness.current);
    auto *darknessBox = new SLBaseView(page);
    darknessBox->resize(listWidth, 21);
    centreOn(darknessBox, m_darknessLabel, right - listWidth);
    m_darknessMenu = new SLDownMenuView(darknessRows, darkness.current, false, darknessBox);
    m_darknessMenu->setObjectName(QStringLiteral("darknessMenu"));
    m_darknessMenu->setGeometry(0, 0, listWidth, 21);
    m_darknessMenu->setIsPrintDarkness(true);
    m_darknessMenu->setRecommendKey(darkness.recommendKey);
    const QStringList values = darkness.values;
    // The chosen entry's position among the rows built here picks the value with the same index,
    // so titles can be translated while the stored value stays raw.
    m_darknessMenu->setSelectedCallBack([this, darknessRows, values](const SLDownMenuView::Entry &e) {
        const qsizetype i = darknessRows.indexOf(e);
        if (i >= 0 && i < values.size())
            m_defaultSystemDarkness = values[i];
    });
    if (darkness.hidden) {
        m_darknessLabel->hide();
        darknessBox->hide();
    }

    m_printCancel = makeButton(QStringLiteral("取消"), false, page);
    m_printSave = makeButton(QStringLiteral("保存"), true, page);
    placeButtons(page, m_printCancel, m_printSave);
    connect(m_printCancel, &QPushButton::clicked, this, &PreferencesVC::cancleAction);
    connect(m_printSave, &QPushButton::clicked, this, &PreferencesVC::saveAction);
}

void PreferencesVC::updateSubImage()
{
    // The greyed minus image marks a count of 1, below which clickSubBtn does not go.
    m_submgV->setImageName(m_printCount >= 2 ? QStringLiteral("减一") : QStringLiteral("减一-置灰"));
}

void PreferencesVC::updateOneByOneSwitch()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    // One-by-one printing needs at least two copies and an edited label with more than one page.
    m_oneByOneSwitch->setEnabled(m_printCount >= 2 && label && label->maxPageNumber() > 1);
}

void PreferencesVC::clickSubBtn()
{
    // The count never drops below 1 by this button; at 1 only the image and the switch are
    // refreshed.
    if (m_printCount >= 2) {
        --m_printCount;
        m_countTextFiled->setText(QString::number(m_printCount));
    }
    updateSubImage();
    updateOneByOneSwitch();
    UsageTag::record(192);
}

void PreferencesVC::clickAddBtn()
{
    // No upper limit here: the commit brings it back to 499.
    ++m_printCount;
    m_countTextFiled->setText(QString::number(m_printCount));
    updateSubImage();
    updateOneByOneSwitch();
    UsageTag::record(193);
}

void PreferencesVC::controlTextDidEndEditing()
{
    // Caps at 499, so 800 becomes 499; an empty field or 0 is left for commitCopies to raise.
    if (String::intValue(m_countTextFiled->text()) > kMaxCopies)
        m_countTextFiled->setText(QString::number(kMaxCopies));
    // The count is read back from the field after the cap, so the field and m_printCount agree.
    m_printCount = String::intValue(m_countTextFiled->text());
    updateSubImage();
}

void PreferencesVC::commitCopies()
{
    const int typed = String::intValue(m_countTextFiled->text());
    // Both bounds apply here: "0" gives 1 and "1200" gives 499, and the field is rewritten to
    // match.
    m_printCount = std::clamp(typed, 1, kMaxCopies);
    m_countTextFiled->setText(QString::number(m_printCount));
    m_countTextFiled->clearFocus();
    updateSubImage();
}

void PreferencesVC::saveAction()
{
    // A second Save after the window has closed writes nothing.
    if (m_closed)
        return;
    // The count is committed first, so a value still being typed is clamped before it is stored.
    commitCopies();
    // Unset when the user picked nothing in that list, which leaves the stored value as it was.
    if (m_printQualityStr && !m_printQualityStr->isEmpty())
        WdConfigHelper::setDefaultPrintQuality(*m_printQualityStr);
    if (m_defaultSystemDarkness && !m_defaultSystemDarkness->isEmpty())
        WdConfigHelper::setDefaultSystemDarkness(*m_defaultSystemDarkness);
    WdConfigHelper::setIsAntiColor(m_antiColorSwitch->checked());
    WdConfigHelper::setDefaultCopies(QString::number(m_printCount));
    WdConfigHelper::setisMirror(m_mirrorSwitch->isCheck());
    WdConfigHelper::setisVerMirror(m_verSwitch->isCheck());
    // Stored also while the switch is disabled.
    WdConfigHelper::setisOneByOne(m_oneByOneSwitch->checked());
    // The window closes before the notice is posted.
    closeWindow(true);
    NotificationCenter::shared().post(QString::fromLatin1(kSaveNotice));
}

void PreferencesVC::cancleAction()
{
    closeWindow(false);
}

void PreferencesVC::reject()
{
    // Escape and the close button: nothing written.
    closeWindow(false);
}

void PreferencesVC::closeWindow(bool saved)
{
    if (m_closed)
        return;
    m_closed = true;
    // Accepted only from the two Save paths; Cancel, Escape and the close button all end Rejected.
    QDialog::done(saved ? QDialog::Accepted : QDialog::Rejected);
}

// ---------------------------------------------------------------- language page

QStringList PreferencesVC::languageTitles()
{
    QStringList titles;
    for (const Language &l : kLanguages)
        titles << QString::fromUtf8(l.title);
    return titles;
}

QStringList PreferencesVC::languageCodes()
{
    QStringList codes;
    for (const Language &l : kLanguages)
        codes << QString::fromLatin1(l.code);
    return codes;
}

// A stored code is matched by prefix, so "en-GB" selects the English row; a stored code that
// matches no row gives -1, and only a null value falls back to the interface language now in use.
int PreferencesVC::languageRowFor(const QString &stored)
{
    const int count = int(std::size(kLanguages));
    if (!stored.isNull()) {
        for (int i = 0; i < count; ++i) {
            if (stored.startsWith(QLatin1String(kLanguages[i].code)))
                return i;
        }
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (kLanguages[i].isCurrent())
            return i;
    }
    return -1;
}

const QList<std::shared_ptr<SizeModel>> &PreferencesVC::languageArr()
{
    // Built once and then cached; the stored selection is applied only on that first call.
    if (!m_languageArr.isEmpty())
        return m_languageArr;
    const QStringList titles = languageTitles();
    for (const QString &t : titles)
        m_languageArr << SizeModel::row(t);
    UserDefaults &defaults = UserDefaults::standard();
    // A null string when the key is absent, which sends languageRowFor to the interface-language
    // check.
    const QString stored = defaults.hasKey(kAppLanguage) ? defaults.stringForKey(kAppLanguage) : QString();
    const int row = languageRowFor(stored);
    if (row >= 0) {
        m_languageArr[row]->setIsSelected(true);
        m_selectedLanguageType = row;
    }
    return m_languageArr;
}

void PreferencesVC::setUpLanguageView()
{
    auto *page = new SLBaseView(m_contentView);
    m_languageView = page;
    page->setObjectName(QStringLiteral("languageView"));
    page->setMtag(1);
    page->setGeometry(m_contentView->rect());
    page->hide();

    QLabel *title = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("语言")));
    title->move(9, 8);
    auto *holder = new SLBaseView(page);
    holder->setGeometry(9, title->geometry().bottom() + 1 + 21, 132, 36);
    const QList<SLDownMenuView::Entry> rows = languageArr();
    const QStringList titles = languageTitles();
    // When no row matched, the menu starts with no title shown.
    const QString shown = m_selectedLanguageType >= 0 && m_selectedLanguageType < titles.size()
                              ? titles[int(m_selectedLanguageType)]
                              : QString();
    m_languageMenu = new SLDownMenuView(rows, shown, false, holder);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languageMenu->setGeometry(0, 0, 132, 21);
    m_languageMenu->setSelectedCallBack([this, titles](const SLDownMenuView::Entry &e) {
        // The chosen title is mapped back to its row, which is also its index into languageCodes.
        const qsizetype row = e ? titles.indexOf(e->titleStr()) : -1;
        if (row >= 0)
            m_selectedLanguageType = row;
    });

    const bool chinese = MenuHelper::isCNLanguage();
    // The help view starts 30 pixels past the title's width at 18 points, and 36 in English.
    double x = preferencesTextWidth(DzLanguage::stringForKey(QStringLiteral("语言")), 18) + 30;
    if (MenuHelper::isENGLanguage())
        x += 6;
    m_helpView = new SLHelpView(DzLanguage::stringForKey(QStringLiteral("设置该程序语言，更改后，需要重启该应用程序")), chinese, page);
    m_helpView->setObjectName(QStringLiteral("helpView"));
    m_helpView->setGeometry(int(std::lround(x)), 6, 233, int(SLHelpView::frameHeight(chinese)));

    // Usage statistics: off until the user agrees; takes effect at once.
    QWidget *usageLine = createdLineView(page, 360, 0.75);
    usageLine->move(9, holder->geometry().bottom() + 1 + 12);
    QLabel *usage = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("发送匿名使用统计，帮助改进本程序")), 13.5);
    usage->setObjectName(QStringLiteral("usageStatisticsLabel"));
    usage->setWordWrap(true);
    // The text wraps within 306 pixels (360 less the switch and an 18-pixel gap), and its height
    // is taken for that width.
    usage->setGeometry(9, usageLine->y() + 14, 360 - 36 - 18, usage->heightForWidth(360 - 36 - 18));
    m_usageSwitch = new WdSwitch(page);
    m_usageSwitch->setObjectName(QStringLiteral("usageStatisticsSwitch"));
    m_usageSwitch->resize(36, 21);
    m_usageSwitch->setTintColor(QColor(Theme::Primary));
    m_usageSwitch->setDisabledBorderColor(QColor(Theme::SwitchOff));
    m_usageSwitch->setChecked(UsageConsent::isAllowed());
    centreOn(m_usageSwitch, usage, 9 + 360 - 36);
    // Written as soon as it is clicked, so neither Save nor Cancel changes it.
    connect(m_usageSwitch, &QAbstractButton::clicked, this, [this] { UsageConsent::setAllowed(m_usageSwitch->checked()); });

    auto *cancel = makeButton(QStringLiteral("取消"), false, page);
    m_languageSave = makeButton(QStringLiteral("保存"), true, page);
    placeButtons(page, cancel, m_languageSave);
    connect(cancel, &QPushButton::clicked, this, &PreferencesVC::cancleAction);
    connect(m_languageSave, &QPushButton::clicked, this, &PreferencesVC::saveLanguageAction);
}

void PreferencesVC::saveLanguageAction()
{
    if (m_closed)
        return;
    const QStringList codes = languageCodes();
    if (m_selectedLanguageType >= 0 && m_selectedLanguageType < codes.size())
        UserDefaults::standard().setObject(codes[int(m_selectedLanguageType)], kAppLanguage); // written through
    // The window closes before the question is asked; the code written just before stays stored
    // whatever the answer is.
    closeWindow(true);
    // Asked once this window is gone, over the main window.
    MainQueue::async([] {
        auto *window = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
        COLUIHelper::col_askSheetForWindow(
            window, QString(), DzLanguage::stringForKey(QStringLiteral("新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。")), {DzLanguage::stringForKey(QStringLiteral("确定")), DzLanguage::stringForKey(QStringLiteral("取消"))},
            [](int answer) {
                if (answer != 0)
                    return; // the stored language waits for the next start
                // The road is handed the restart notice as a callback; when it calls that callback
                // is up to the road itself.
                if (relaunchRoad())
                    relaunchRoad()([] { sayRestartNeeded(); });
                else
                    sayRestartNeeded();
            });
    });
}

// ---------------------------------------------------------------- about page

void PreferencesVC::setUpAboutView()
{
    auto *page = new SLBaseView(m_contentView);
    m_aboutView = page;
    page->setObjectName(QStringLiteral("aboutView"));
    page->setMtag(2);
    page->setGeometry(m_contentView->rect());
    page->hide();

    QLabel *title = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("关于\u00a0Tabrino")));
    title->move(9, 8);
    auto *picture = new SLImageView(page);
    picture->setObjectName(QStringLiteral("aboutImage"));
    picture->setImageName(QStringLiteral("关于"));
    picture->setGeometry(9, title->geometry().bottom() + 1 + 15, 378, 221);
    // The picture takes no clicks, so presses on it reach the dialog's background handling.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel *notice = preferencesCreateTextFiled(page, DzLanguage::stringForKey(QStringLiteral("Tabrino 版权所有，保留所有权利。")), 10.5);
    notice->setObjectName(QStringLiteral("legalNotice"));
    m_versionLabel = preferencesCreateTextFiled(page, MenuHelper::getLocalversion(), 10.5);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    // The notice keeps to the room left of the version and wraps there, so
    // a long notice ("… vorbehalten.") never runs into the version.
    const int noticeX = picture->x() + 12;
    // For example, with the picture at x 9 and 378 wide, a 60-wide version label gives versionX =
    // 387 - 12 - 60 = 315 and a room of 315 - 12 - 21 = 282.
    const int versionX = picture->geometry().right() + 1 - 12 - m_versionLabel->width();
    const int room = versionX - 12 - noticeX;
    if (notice->width() > room) {
        notice->setWordWrap(true);
        notice->setFixedWidth(room);
        notice->setFixedHeight(notice->heightForWidth(room));
    }
    // The notice's bottom sits 30 above the picture's bottom, measured after any wrapping, so a
    // wrapped notice grows upward.
    notice->move(noticeX, picture->geometry().bottom() + 1 - 30 - notice->height());
    // The version's bottom lines up with the notice's bottom.
    m_versionLabel->move(versionX, notice->geometry().bottom() + 1 - m_versionLabel->height());
}
