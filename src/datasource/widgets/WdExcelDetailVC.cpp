/*
 * Shows a read-only, paged view of one table's records inside a fixed 780 × 480 dialog. The
 * constructor builds the explanation label, the table, the navigation bar and a close button, then
 * calls viewDidLoad so the base controller can fill them. It fills them through the overridden
 * hooks: tableXibView, dataNavigationXibView, tableColumnItems and makeTestDatas. Column titles
 * and record keys both come from columnTitles run through TableRecordIds::distinct. makeWindow and
 * runModal wrap the widget in a QDialog, and install registers makeWindow as a factory that reads
 * the table of the label being edited.
 */
#include "datasource/widgets/WdExcelDetailVC.h"

#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMargin = 24;

// Fills the six placeholders with Theme colours. %4 (Divider) is used for the gridlines, the outer
// border and the header section borders alike, so they always match.
QString tableStyle()
{
    return QStringLiteral(
               "QTableView { background: %1; alternate-background-color: %2; color: %3;"
               "  gridline-color: %4; border: 1px solid %4; selection-background-color: %5;"
               "  selection-color: %3; }"
               "QHeaderView::section { background: %6; color: %3; border: none;"
               "  border-right: 1px solid %4; border-bottom: 1px solid %4; padding: 0 6px; }"
               "QTableCornerButton::section { background: %6; border: none; }")
        .arg(Theme::Panel.name(), Theme::RowHover.name(), Theme::Text.name(), Theme::Divider.name(),
             Theme::Primary.name(), Theme::Control.name());
}
} // namespace

WdExcelDetailVC::WdExcelDetailVC(QWidget *parent)
    : NoXibDemoViewController(QStringLiteral("WdExcelDetail"), parent)
{
    setObjectName(QStringLiteral("WdExcelDetailVC"));
    // The window's own layout: the line of explanation, the table, the bar.
    m_explanation = new QLabel(DzLanguage::stringForKey(
                                   QStringLiteral("下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。")),
                               this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setTextInteractionFlags(Qt::NoTextInteraction);
    m_explanation->setWordWrap(true);
    QFont f = m_explanation->font();
    // Polish text gets the smallest size, German or Spanish the middle one and every other
    // language 13.5 pt, so the longer translations still fit the wrapped line.
    f.setPointSizeF(MenuHelper::isPLLanguage() ? 7.5 : MenuHelper::isDEOrSPLanguage() ? 10.5 : 13.5);
    m_explanation->setFont(f);
    m_explanation->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));

    m_testTableView = new QTableView(this);
    m_testTableView->setFocusPolicy(Qt::NoFocus);
    m_testTableView->setStyleSheet(tableStyle());
    m_navigationView = new DataNavigationView(this);
    m_navigationView->setFixedHeight(DataNavigationView::kHeight);
    m_navigationView->setAutoFillBackground(true);
    QPalette barPalette = m_navigationView->palette();
    barPalette.setColor(QPalette::Window, Theme::Panel.color());
    m_navigationView->setPalette(barPalette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(12);
    layout->addWidget(m_explanation);
    auto *tableBox = new QVBoxLayout;
    tableBox->setSpacing(0);
    tableBox->addWidget(m_testTableView, 1);
    tableBox->addWidget(m_navigationView);
    layout->addLayout(tableBox, 1);
    // The window closes with a button of its own, as the import windows do.
    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setTitle(DzLanguage::stringForKey(QStringLiteral("关闭")));
    m_closeBtn->setEnable(true);
    m_closeBtn->setFocusPolicy(Qt::StrongFocus);
    m_closeBtn->setFixedSize(std::max(72, m_closeBtn->sizeHint().width()), 24);
    // Closes only when the top-level window is a QDialog, as makeWindow builds it. Embedded in any
    // other window, the button does nothing.
    connect(m_closeBtn, &PreNextBtn::clicked, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeBtn);
    layout->addLayout(buttons);

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);
    resize(kWidth, kHeight);

    // Called last, from the derived constructor, so the virtual hooks resolve to this class and
    // every member they return already exists.
    viewDidLoad();
}

QStringList WdExcelDetailVC::columnTitles() const
{
    QStringList titles;
    // With no table, cols is 0 and the loop never runs, so table is never dereferenced while null.
    const std::shared_ptr<DzExcel> &table = excel();
    const int cols = table ? table->colCount() : 0;
    titles.reserve(cols);
    const QString word = DzLanguage::stringForKey(QStringLiteral("列"));
    // Columns are numbered from 1, matching what titleWithCol is passed.
    for (int c = 1; c <= cols; ++c) {
        std::optional<QString> title;
        if (table->isUseFirstRowForTitle())
            title = table->titleWithCol(c);
        // The table's own title is used only when it uses its first row for titles and
        // titleWithCol yields one. Otherwise the fallback is a leading space, the localized word
        // and the number; column 3 gives " " + word + "3".
        titles.append(title ? *title : QStringLiteral(" %1%2").arg(word).arg(c));
    }
    return titles;
}

QList<TableColumnItem> WdExcelDetailVC::tableColumnItems()
{
    const QStringList titles = columnTitles();
    // Uses the same TableRecordIds::distinct call over the same titles as makeTestDatas, so each
    // column identifier matches the record keys.
    const QStringList ids = TableRecordIds::distinct(titles);
    QList<TableColumnItem> items;
    items.reserve(titles.size());
    for (int c = 0; c < titles.size(); ++c) {
        TableColumnItem item;
        item.identifier = ids.at(c);
        item.title = titles.at(c);
        item.width = 100;
        item.minWidth = 100;
        item.maxWidth = 240;
        item.editable = false;
        item.headerAlignment = Qt::AlignLeft;
        item.cellType = 1;
        items.append(item);
    }
    return items;
}

void WdExcelDetailVC::makeTestDatas()
{
    // The window reads the table's current sheet, whatever sheet was asked for.
    setDatas(std::make_shared<ExcelRecords>(excel(), TableRecordIds::distinct(columnTitles())));
}

void WdExcelDetailVC::showEvent(QShowEvent *event)
{
    NoXibDemoViewController::showEvent(event);
    QPointer<WdExcelDetailVC> self(this);
    // Runs viewDidAppear on the next pass of the event loop, after the show has been processed.
    // The QPointer check skips it if the widget was destroyed in between.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->viewDidAppear();
    });
}

void WdExcelDetailVC::viewDidAppear()
{
    // Clears whatever focus the window gave a child on showing, so no control starts focused.
    if (QWidget *focused = window()->focusWidget())
        focused->clearFocus();
    window()->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("查看数据")));
}

QDialog *WdExcelDetailVC::makeWindow(std::shared_ptr<DzExcel> excel, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(kIdentifier);
    dialog->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("查看数据")));
    auto *content = new WdExcelDetailVC(dialog);
    content->setExcel(std::move(excel));
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // The dialog's size equals the content's kWidth × kHeight, and the layout has zero margins, so
    // the content fills it exactly.
    dialog->setFixedSize(kWidth, kHeight);
    return dialog;
}

void WdExcelDetailVC::runModal(std::shared_ptr<DzExcel> excel, QWidget *parent)
{
    QDialog *dialog = makeWindow(std::move(excel), parent);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    // exec has returned by now. deleteLater frees the dialog and its content on the next event
    // loop pass, not inside the click that closed it.
    dialog->deleteLater();
}

void WdExcelDetailVC::install()
{
    COLWindowHelper::registerWindow(kStoryboard, kIdentifier, [](QWidget *parent) {
        const WdLabel *label = MenuHelper::shared().editLabel();
        // With no label being edited, the window gets a null table and shows no columns or
        // records.
        return makeWindow(label ? label->excel() : nullptr, parent);
    });
}
