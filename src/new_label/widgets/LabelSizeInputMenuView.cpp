/*
 * Lets the user type one length or pick it from a drop-down of preset rows. Each keystroke passes
 * through LabelSizeRules::filterTyping and then the text-change callback, and when editing
 * finishes the text is checked by endEditing against the min and max given at construction. The
 * drop-down is a list widget plus a ClickCatcher, both parented to the top-level window and built
 * on the first open. Choosing a row marks it selected in the shared SizeModel objects, fills the
 * field and calls the selection callback.
 */
#include "new_label/widgets/LabelSizeInputMenuView.h"

#include "context/MenuHelper.h"
#include "new_label/LabelSizeRules.h"
#include "new_label/widgets/NewLabelLook.h"
#include "ui/ClickCatcher.h"
#include "ui/ImageButton.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {
// Pixel height of one list row. It is used as the item size hint, in the list's style sheet, and
// to work out the list's height.
constexpr int kRow = 24;
// The open list shows at most this many rows and scrolls beyond that: 10 rows give 7 * 24 + 8 =
// 176 pixels of list.
constexpr int kMaxRows = 7;
} // namespace

LabelSizeInputMenuView::LabelSizeInputMenuView(const Rows &rows, const QString &title, double wMaxValue,
                                               double wMinValue, QWidget *parent)
    : SLBaseView(parent)
    , m_rows(rows)
    , m_title(title)
    , m_max(wMaxValue)
    , m_min(wMinValue)
{
    layer().background = Theme::Panel.color();
    layer().borderColor = Theme::Frame.color();
    layer().borderWidth = 0.5;
    layer().cornerRadius = 2;

    // The hint is built with the same unit and decimal-comma flags that resetTextString later
    // passes to endEditing.
    const bool mm = MenuHelper::shared().isMmUnit();
    m_placeholder = NewLabelLook::text(this, LabelSizeRules::rangeText(m_min, m_max, mm, MenuHelper::usesDecimalComma()),
                                       12, QStringLiteral("rangeHint"));
    NewLabelLook::setTextColor(m_placeholder, Theme::Frame);
    m_placeholder->setAlignment(Qt::AlignCenter);

    m_field = new SLTextField(this);
    m_field->setObjectName(QStringLiteral("sizeField"));
    m_field->setFont(NewLabelLook::font(12));
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setFrame(false);
    m_field->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(Theme::Text.name()));
    m_field->setPlacolderLabel(m_placeholder);
    // textEdited fires only for user typing, not for setText, so text set in code never reaches
    // the text-change callback.
    connect(m_field, &QLineEdit::textEdited, this, [this] { textEdited(); });
    // editingFinished also fires when the field loses focus, so leaving the field is enough to
    // correct its value to the range.
    connect(m_field, &QLineEdit::editingFinished, this, [this] { resetTextString(); });

    m_triangle = new ImageButton(this);
    m_triangle->setObjectName(QStringLiteral("triangle"));
    m_triangle->setEnableHorver(true);
    m_triangle->setImageName(QStringLiteral("下三角"));
    m_triangle->setImageInset(6);
    m_triangle->setToolTip(DzLanguage::stringForKey(QStringLiteral("选择系统内定尺寸标签")));
    // Not a Tab stop between two fields: from the keyboard the list opens
    // with Alt+Down in the field.
    m_triangle->setFocusPolicy(Qt::NoFocus);
    connect(m_triangle, &SLImageView::clicked, this, [this] { downbtn(); });
    // The filter catches the open and close shortcuts before the field handles them; see
    // eventFilter.
    m_field->installEventFilter(this);
    showTriangle();
    resize(78, 24);
}

void LabelSizeInputMenuView::showTriangle()
{
    // Without preset values (no catalogue) there is nothing to drop down.
    m_triangle->setVisible(!m_rows.isEmpty());
    // Calls the handler directly with null so the field refits to the triangle's new visibility;
    // the null check in the handler skips the base class.
    resizeEvent(nullptr);
}

bool LabelSizeInputMenuView::eventFilter(QObject *watched, QEvent *event)
{
    // Alt+Down or F4 goes through downbtn, which toggles, so a second press closes the list.
    // Escape is consumed only while the list is open; otherwise it reaches the field.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) || key->key() == Qt::Key_F4) {
            downbtn();
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_open) {
            dismiss();
            return true;
        }
    }
    return SLBaseView::eventFilter(watched, event);
}

// The menu and catcher belong to the window, not to this view, so they are deleted here. The
// QPointers are null if the window already destroyed them.
LabelSizeInputMenuView::~LabelSizeInputMenuView()
{
    delete m_menu;
    delete m_catcher;
}

void LabelSizeInputMenuView::resizeEvent(QResizeEvent *event)
{
    if (event)
        SLBaseView::resizeEvent(event);
    // isVisibleTo(this) reads the triangle's own flag even before this view is shown. With the
    // triangle visible, a 78-pixel view leaves 54 pixels for the field.
    const int fieldW = std::max(0, width() - (m_triangle->isVisibleTo(this) ? 24 : 0));
    m_field->setGeometry(0, 0, fieldW, height());
    m_placeholder->setGeometry(0, 0, fieldW, height());
    m_triangle->setGeometry(width() - 24, 0, 24, 24);
}

void LabelSizeInputMenuView::setClickContentCallBack(std::function<void()> b)
{
    m_clickContent = std::move(b);
    // The field reports a click on itself, and the click is passed to whichever content callback
    // is stored at the moment it fires.
    m_field->setSelectedCallBack([this](SLTextField *) {
        if (m_clickContent)
            m_clickContent();
    });
}

QString LabelSizeInputMenuView::text() const
{
    return m_field->text();
}

void LabelSizeInputMenuView::setText(const QString &text)
{
    // Where the locale uses a decimal comma, dots become commas, so "1.5" is shown as "1,5".
    QString shown = text;
    if (MenuHelper::usesDecimalComma())
        shown.replace(QLatin1Char('.'), QLatin1Char(','));
    m_field->setText(shown);
}

void LabelSizeInputMenuView::textEdited()
{
    // filterTyping yields a value only when the typed text has to change; otherwise the text is
    // left as typed.
    if (const std::optional<QString> fixed = LabelSizeRules::filterTyping(m_field->text()))
        m_field->setText(*fixed);
    m_placeholder->setVisible(m_field->text().isEmpty());
    if (m_textChange)
        m_textChange(m_field->text());
}

void LabelSizeInputMenuView::resetTextString()
{
    const QString t = m_field->text();
    // An empty field stays empty; only existing text is corrected.
    if (t.isEmpty())
        return;
    const QString fixed = LabelSizeRules::endEditing(t, m_min, m_max, MenuHelper::shared().isMmUnit(),
                                                     MenuHelper::usesDecimalComma());
    // The text is written back only when the correction changed it.
    if (fixed != t)
        m_field->setText(fixed);
}

void LabelSizeInputMenuView::resetTextFiled()
{
    m_placeholder->setVisible(m_field->text().isEmpty());
}

void LabelSizeInputMenuView::resetAllUI()
{
    m_field->clear();
    m_placeholder->setVisible(true);
}

void LabelSizeInputMenuView::setDefaulttitle(const QString &title)
{
    // Each row whose title equals title is marked and every other row is cleared; a title with no
    // match clears them all.
    for (const auto &row : m_rows)
        if (row)
            row->setIsSelected(row->titleStr() == title);
    // This has no effect on the list until the list has been built once.
    reloadTable();
}

void LabelSizeInputMenuView::reloadWithDataSourceArr(const Rows &rows)
{
    m_rows = rows;
    // A built menu is destroyed so that the next open rebuilds it for the new rows. Deleting
    // through the QPointers leaves them null, and the triangle goes back to its closed image.
    if (m_menu) {
        delete m_menu;
        delete m_catcher;
        m_table = nullptr;
        m_open = false;
        m_triangle->setImageName(QStringLiteral("下三角"));
    }
    showTriangle();
}

void LabelSizeInputMenuView::buildMenu()
{
    // Both widgets are placed on the window so the list can hang below the field, outside this
    // small view's bounds.
    QWidget *host = window();
    // The catcher lies under the list and dismisses it on a click anywhere else in the window.
    m_catcher = new ClickCatcher(host, [this] { dismiss(); });
    m_catcher->setObjectName(QStringLiteral("sizeMenuCatcher"));
    m_menu = new QWidget(host);
    m_menu->setObjectName(QStringLiteral("sizeMenu"));
    m_table = new QListWidget(m_menu);
    m_table->setObjectName(QStringLiteral("sizeMenuList"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; border: none; }"
                                          "QListWidget::item { height: %3px; }"
                                          "QListWidget::item:hover { background: %4; }")
                               .arg(Theme::ListPanel.name(), Theme::Text.name())
                               .arg(kRow)
                               .arg(Theme::ListRowHover.name()));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    // Items are added in m_rows order, so an item's index is its row index.
    connect(m_table, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseRow(m_table->row(item)); });
}

void LabelSizeInputMenuView::reloadTable()
{
    if (!m_table)
        return;
    m_table->clear();
    for (const auto &row : m_rows) {
        // A null row still gets an empty item, so item indexes stay equal to row indexes.
        auto *item = new QListWidgetItem(row ? row->titleStr() : QString());
        item->setSizeHint(QSize(0, kRow));
        if (row && row->isSelected())
            item->setIcon(UiImage::icon(QStringLiteral("选中勾")));
        m_table->addItem(item);
    }
}

void LabelSizeInputMenuView::downbtn()
{
    // With no rows the list never opens, and m_open stays false.
    if (m_rows.isEmpty())
        return;
    m_open = !m_open;
    if (!m_open) {
        dismiss();
        return;
    }
    m_triangle->setImageName(QStringLiteral("上三角"));
    if (!m_menu)
        buildMenu();
    QWidget *host = window();
    // The catcher is resized to the whole window on every open, because the window may have
    // changed size since the last one.
    m_catcher->setGeometry(host->rect());
    // The list's top-left corner sits just under the 24-pixel field, in window coordinates.
    const QPoint origin = mapTo(host, QPoint(0, 24));
    const int visible = int(std::min<qsizetype>(m_rows.size(), kMaxRows));
    const QRect frame(origin, QSize(width(), visible * kRow + 8));
    m_table->setGeometry(0, 0, frame.width(), visible * kRow + 8);
    // The catcher is raised first and the menu second, so the menu stays above the catcher.
    m_catcher->show();
    m_catcher->raise();
    m_menu->setGeometry(frame);
    m_menu->show();
    m_menu->raise();
    // The list is filled only here, after the table exists, so it shows the selection as it is
    // now.
    reloadTable();
    // The list scrolls to the row chosen last.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_table->count())
        m_table->scrollToItem(m_table->item(m_selectedIndex));
}

void LabelSizeInputMenuView::dismiss()
{
    m_open = false;
    m_triangle->setImageName(QStringLiteral("下三角"));
    if (m_menu)
        m_menu->hide();
    if (m_catcher)
        m_catcher->hide();
}

void LabelSizeInputMenuView::chooseRow(int row)
{
    // An out-of-range row such as -1 is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    // Every row is cleared first, so at most the chosen row stays selected.
    for (const auto &r : m_rows)
        if (r)
            r->setIsSelected(false);
    m_selectedIndex = row;
    const std::shared_ptr<SizeModel> model = m_rows.at(row);
    if (model)
        model->setIsSelected(true);
    dismiss();
    reloadTable();
    // The text goes through setText, so the locale's comma applies. Because textEdited is not
    // emitted, only the selection callback below learns of the choice.
    setText(model ? model->titleStr() : QString());
    // Hides the range hint now that the field holds text.
    resetTextFiled();
    if (m_selected)
        m_selected(model);
}
