/*
 * Builds the application's style sheet from text with @-names, which filled() swaps for the hex
 * colours of Theme.h, and applies it together with the Fusion style and a matching palette.
 * scrollBarStyleSheet() gives the scroll bar rules alone, and styleSheet() splices them into the
 * full sheet; apply() sets style, palette and sheet on the application, in that order.
 */
#include "ui/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace Theme {

namespace {
QString filled(QString css)
{
    // A name that begins another name comes after it: "@PrimaryHover" is replaced before
    // "@Primary", else "@PrimaryHover" would become "#0486FEHover"; the same holds for
    // "@DisabledFace" and "@DisabledInk" before "@Disabled".
    const struct { const char *key; Hex hex; } names[] = {
        {"@PrimaryHover", PrimaryHover}, {"@Primary", Primary}, {"@Panel", Panel},
        {"@ToolBar", ToolBar}, {"@Control", Control}, {"@RowHover", RowHover},
        {"@Divider", Divider}, {"@DisabledFace", DisabledFace}, {"@DisabledInk", DisabledInk},
        {"@Disabled", Disabled}, {"@Knob", Knob},
        {"@Frame", Frame}, {"@Text", Text},
    };
    for (const auto &n : names)
        css.replace(QLatin1StringView(n.key), n.hex.name());
    return css;
}
} // namespace

QString scrollBarStyleSheet()
{
    return filled(QStringLiteral(R"(
QScrollBar:vertical { background: transparent; width: 9px; margin: 0; }
QScrollBar:horizontal { background: transparent; height: 9px; margin: 0; }
QScrollBar::handle { background: @Knob; border-radius: 4px; min-height: 18px; min-width: 18px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)"));
}

QString styleSheet()
{
    // Only generic rules here; a widget with its own look paints it itself.
    QString css = QStringLiteral(R"(
QWidget { color: @Text; }
QMainWindow, QDialog { background: @Panel; }
QToolTip { color: @Text; background: @ToolBar; border: 1px solid @Frame; }
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QComboBox {
  background: @Control; color: @Text; border: 1px solid @Frame; border-radius: 3px;
  selection-background-color: @Primary; selection-color: @Text; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border: 1px solid @Primary; }
QLineEdit:disabled, QTextEdit:disabled { color: @Disabled; }
QPushButton { background: @Control; color: @Text; border: 1px solid @Frame; border-radius: 3px; padding: 3px 12px; }
QPushButton:hover { background: @ToolBar; }
QPushButton:focus { border: 1px solid @Primary; }
QPushButton:default { background: @Primary; border-color: @Primary; }
QPushButton:default:hover { background: @PrimaryHover; }
QPushButton:disabled { background: @DisabledFace; color: @DisabledInk; border-color: @DisabledInk; }
QMenu { background: @ToolBar; color: @Text; border: 1px solid @Divider; }
QMenu::item:selected { background: @Primary; }
QMenu::item:disabled { color: @Frame; }
QMenu::separator { height: 1px; background: @Divider; margin: 3px 6px; }
QMenuBar { background: @ToolBar; color: @Text; }
QMenuBar::item { background: transparent; padding: 3px 10px; }
QMenuBar::item:selected { background: @Primary; }
QMessageBox { background: @Panel; }
@ScrollBars
QListView, QTableView, QTreeView { background: @Panel; color: @Text; border: none;
  selection-background-color: @Primary; alternate-background-color: @RowHover; }
QHeaderView::section { background: @ToolBar; color: @Text; border: none; padding: 2px; }
)");
    // The scroll bar block goes in first, already filled; the single filled() pass below then
    // covers the rest of the sheet.
    css.replace(QLatin1StringView("@ScrollBars"), scrollBarStyleSheet());
    return filled(css);
}

void apply(QApplication &app)
{
    // When Fusion cannot be created, the application keeps its current style, but the palette and
    // sheet are still set.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    QPalette pal;
    pal.setColor(QPalette::Window, Panel);
    pal.setColor(QPalette::WindowText, Text);
    pal.setColor(QPalette::Base, Control);
    pal.setColor(QPalette::AlternateBase, RowHover);
    pal.setColor(QPalette::Text, Text);
    pal.setColor(QPalette::Button, Control);
    pal.setColor(QPalette::ButtonText, Text);
    pal.setColor(QPalette::Highlight, Primary);
    pal.setColor(QPalette::HighlightedText, Text);
    pal.setColor(QPalette::ToolTipBase, ToolBar);
    pal.setColor(QPalette::ToolTipText, Text);
    pal.setColor(QPalette::PlaceholderText, Placeholder);
    pal.setColor(QPalette::Link, Primary);
    // Colours set without a group above hold for every group; these three then override the
    // Disabled group alone.
    pal.setColor(QPalette::Disabled, QPalette::Text, Disabled);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, Disabled);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Disabled);
    app.setPalette(pal);
    // The sheet goes on after the palette; widgets it styles take its colours, and the rest take
    // the palette's.
    app.setStyleSheet(styleSheet());
}

} // namespace Theme
