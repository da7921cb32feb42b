/*
 * Lets the user pick a spreadsheet from a stored list of recent files, or browse to a new one, and
 * opens it as step 2 of the data import. ExcelModelList supplies, sorts and stores the entries.
 * The list view is rebuilt from m_dataArray after every change, with m_selected pointing at the
 * entry whose flag is set. Open loads the chosen file in a worker pool while a loading indicator
 * shows, then opens ImportExcelDataResultVC in its own dialog. This window closes when that dialog
 * finishes, and m_loading keeps Open from starting a second load.
 */
#include "datasource/widgets/ImportExcelDataVC.h"

#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "datasource/widgets/ImportExcelDataResultVC.h"
#include "platform/ThreadHandOver.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLSavePanel.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QDateTime>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
QFont importSystemFont(double points)
{
    QFont f;
    f.setPointSizeF(points);
    return f;
}

// The wider of two titles plus 16, with a floor that is higher for the
// languages whose words run long.
int buttonWidth(const QString &a, const QString &b)
{
    const QFontMetricsF m(importSystemFont(12));
    const double floor = MenuHelper::isDEOrSPLanguage() ? 72 : 52.5;
    return int(std::ceil(std::max({m.horizontalAdvance(a) + 16, m.horizontalAdvance(b) + 16, floor})));
}
} // namespace

ExcelListCell::ExcelListCell(QWidget *parent)
    : QWidget(parent)
{
    setUpView();
}

void ExcelListCell::setUpView()
{
    setObjectName(QStringLiteral("ExcelListCell"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    m_imageV = new QLabel(this);
    m_imageV->setFixedSize(12, 12);
    m_imageV->setPixmap(UiImage::icon(QStringLiteral("Excel")).pixmap(12, 12));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(importSystemFont(10.5));
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setFont(importSystemFont(10.5));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 22, 0);
    row->setSpacing(6);
    row->addWidget(m_imageV);
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_timeLabel);
    // The default model is applied so the cell has its labels and style before any real model is
    // set.
    setModel(m_model);
}

void ExcelListCell::setModel(const ExcelModel &model)
{
    m_model = model;
    m_titleLabel->setText(model.excelName);
    m_titleLabel->setToolTip(model.excelName);
    m_timeLabel->setText(model.excelTime);
    setStyleSheet(QStringLiteral("#ExcelListCell { background: %1; }"
                                 " #titleLabel { color: #FFFFFF; background: transparent; }"
                                 " #timeLabel { color: #CCCCCC; background: transparent; }")
                      .arg(model.isSeleected ? QStringLiteral("#484852") : QStringLiteral("#5C5C66")));
}

ImportExcelDataVC::ImportExcelDataVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImportExcelDataVC"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ImportExcelDataVC { background: #32323A; }"));

    const QString recent = DzLanguage::stringForKey(QStringLiteral("最近使用"));
    const int w = int(std::ceil(QFontMetricsF(importSystemFont(12)).horizontalAdvance(recent)));
    // The window is 780 by 480, widened by the width of the recent label's title, so a longer
    // translation makes it wider.
    setFixedSize(w + 780, 480);

    auto *label = new QLabel(recent, this);
    label->setObjectName(QStringLiteral("recentLabel"));
    label->setFont(importSystemFont(12));
    label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    label->adjustSize();
    label->move(48, 48);

    m_browseLink = new QPushButton(DzLanguage::stringForKey(QStringLiteral("浏览...")), this);
    m_browseLink->setObjectName(QStringLiteral("browseLink"));
    m_browseLink->setFont(importSystemFont(12));
    m_browseLink->setFlat(true);
    m_browseLink->setCursor(Qt::PointingHandCursor);
    m_browseLink->setStyleSheet(QStringLiteral("QPushButton { color: #B3B3B3; background: transparent; border: none;"
                                               " padding: 0; text-align: left; }"
                                               " QPushButton:hover { color: #FFFFFF; }"));
    m_browseLink->adjustSize();
    m_browseLink->move(48, label->geometry().bottom() + 1 + 12);
    connect(m_browseLink, &QPushButton::clicked, this, &ImportExcelDataVC::broweAction);

    const QString openText = DzLanguage::stringForKey(QStringLiteral("打开")), closeText = DzLanguage::stringForKey(QStringLiteral("关闭"));
    const int b = buttonWidth(openText, closeText);
    m_openBtn = new PreNextBtn(this);
    m_openBtn->setObjectName(QStringLiteral("openBtn"));
    m_openBtn->setHasEnableColor(true);
    m_openBtn->setTitle(openText);
    m_openBtn->setGeometry(width() - 48 - b, height() - 30 - 24, b, 24);
    // Open starts disabled; the list load enables it when there is an entry to select.
    m_openBtn->setEnable(false);
    connect(m_openBtn, &PreNextBtn::clicked, this, &ImportExcelDataVC::clickDoneBtn);

    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setTitle(closeText);
    m_closeBtn->setEnable(true);
    m_closeBtn->setGeometry(m_openBtn->x() - 12 - b, m_openBtn->y(), b, 24);
    connect(m_closeBtn, &PreNextBtn::clicked, this, &ImportExcelDataVC::clickCloseBtn);

    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("listArea"));
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("#listArea { background: #5C5C66; border-radius: 3px; }"));
    // The list area also shifts by the label width, truncated to whole pixels: with w = 60 it
    // starts at x = 259.
    area->setGeometry(int(w + 199.5), 48, 533, 336);
    m_tableView = new QListWidget(area);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setStyleSheet(QStringLiteral(
        "QListWidget { background: #5C5C66; border: none; outline: none; }"
        " QListWidget::item, QListWidget::item:selected, QListWidget::item:hover { background: transparent; }"
        " QScrollBar:vertical { background: #3A3A42; width: 8px; }"
        " QScrollBar::handle:vertical { background: #000000; border-radius: 3px; min-height: 20px; }"
        " QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(m_tableView);
    connect(m_tableView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { tableViewSelectionDidChange(m_tableView->row(item)); });

    loadList();
}

void ImportExcelDataVC::loadList()
{
    m_dataArray = ExcelModelList::read();
    m_selected = -1;
    // After sorting, the first entry is selected. An empty list selects nothing, which keeps Open
    // disabled.
    ExcelModelList::sortedArray(m_dataArray);
    for (int i = 0; i < m_dataArray.size(); ++i)
        m_dataArray[i].isSeleected = i == 0;
    if (!m_dataArray.isEmpty())
        m_selected = 0;
    reloadTable();
}

void ImportExcelDataVC::reloadTable()
{
    // Clearing resets the scroll position, so it is saved first and restored once the rows are
    // rebuilt.
    const int scroll = m_tableView->verticalScrollBar()->value();
    m_tableView->clear();
    for (const ExcelModel &entry : std::as_const(m_dataArray)) {
        auto *item = new QListWidgetItem(m_tableView);
        item->setSizeHint(QSize(0, ExcelListCell::kHeight));
        // Each row gets a new cell widget, which the list takes over through setItemWidget; the
        // next clear removes it.
        auto *cell = new ExcelListCell;
        cell->setModel(entry);
        m_tableView->setItemWidget(item, cell);
    }
    m_tableView->verticalScrollBar()->setValue(scroll);
    reloadOpenBtn();
}

void ImportExcelDataVC::reloadOpenBtn()
{
    // Open needs a selected entry and no load in progress.
    m_openBtn->setEnable(m_selected >= 0 && !m_loading);
}

void ImportExcelDataVC::tableViewSelectionDidChange(int row)
{
    for (ExcelModel &e : m_dataArray)
        e.isSeleected = false;
    m_selected = -1;
    // A row out of range leaves nothing selected.
    if (row >= 0 && row < m_dataArray.size()) {
        ExcelModel &e = m_dataArray[row];
        // A click stamps the entry with the current time. The list is not re-sorted here, so row
        // numbers still match, and the new time is stored when Open is clicked.
        e.saveTime = QDateTime::currentSecsSinceEpoch();
        e.isSeleected = true;
        m_selected = row;
    }
    reloadTable();
}

void ImportExcelDataVC::broweAction()
{
    // Only csv, xls and xlsx files are offered.
    const SLSavePanel::Request request = SLSavePanel::openPanelWithTitleMessage(
        DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")), true, false, false, false, QString(),
        {QStringLiteral("csv"), QStringLiteral("xls"), QStringLiteral("xlsx")});
    const std::optional<SLSavePanel::Result> chosen = SLSavePanel::run(request, window());
    if (!chosen || chosen->paths.isEmpty())
        return;
    ExcelModel entry;
    // On success copyIntoData fills the entry. A file that is too large or unreadable shows an
    // alert, and a copy that was not written returns with no message.
    switch (ExcelModelList::copyIntoData(chosen->paths.first(), QDateTime::currentSecsSinceEpoch(), &entry)) {
    case ExcelModelList::Copy::Copied:
        break;
    case ExcelModelList::Copy::TooLarge:
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")), DzLanguage::stringForKey(QStringLiteral("文件大小不能大于10MB")), DzLanguage::stringForKey(QStringLiteral("确定")));
        return;
    case ExcelModelList::Copy::Unreadable:
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")), DzLanguage::stringForKey(QStringLiteral("无法打开文件")), DzLanguage::stringForKey(QStringLiteral("确定")));
        return;
    case ExcelModelList::Copy::NotWritten:
        return;
    }
    // The file just browsed to is the one chosen, so Open takes it.
    for (ExcelModel &e : m_dataArray)
        e.isSeleected = false;
    entry.isSeleected = true;
    m_dataArray.append(entry);
    // Sorting can move the new entry, so the selected index is found again by its flag.
    ExcelModelList::sortedArray(m_dataArray);
    m_selected = -1;
    for (int i = 0; i < m_dataArray.size(); ++i)
        if (m_dataArray.at(i).isSeleected)
            m_selected = i;
    // The list with the new entry is stored before the table is rebuilt.
    ExcelModelList::write(m_dataArray);
    reloadTable();
}

void ImportExcelDataVC::clickDoneBtn()
{
    // A second click while loading does nothing, and the flag also keeps Open disabled until the
    // load ends.
    if (m_selected < 0 || m_loading)
        return;
    m_loading = true;
    reloadOpenBtn();
    Window::showLoadingWithWindow(window());
    auto excel = std::make_shared<DzExcel>();
    const QString path = m_dataArray.at(m_selected).excelPath;
    QPointer<ImportExcelDataVC> self(this);
    // The callback holds the shared spreadsheet, so it lives through the load. The QPointer covers
    // this window being deleted before the load finishes.
    HandOver::startInPool([excel, path, self] {
        excel->loadExcelFromPath(path, QStringLiteral("path"), [excel, self] {
            if (!self)
                return;
            // The loading state is cleared and the indicator dismissed before step 2 opens.
            self->m_loading = false;
            Window::disMissLoading();
            self->reloadOpenBtn();
            self->showResultVc(excel);
        });
    });
    // Stores the chosen entry's new time while the file is read.
    ExcelModelList::write(m_dataArray);
}

void ImportExcelDataVC::showResultVc(const std::shared_ptr<DzExcel> &excel)
{
    // A file that gave no records says why here; step 2 never opens empty.
    bool hasRecords = false;
    // A spreadsheet counts as having records when any sheet has at least one row and one column.
    for (int s = 1; excel && s <= excel->sheetCount() && !hasRecords; ++s)
        hasRecords = excel->rowCountWithSheetIndex(s) > 0 && excel->colCountWithSheetIndex(s) > 0;
    if (!excel || !hasRecords) {
        // The spreadsheet's own error text is shown when it has one, otherwise a no-data message.
        const QString why = excel && !excel->errorText().isEmpty() ? excel->errorText() : DzLanguage::stringForKey(QStringLiteral("文件中没有数据"));
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")), why, DzLanguage::stringForKey(QStringLiteral("确定")));
        return;
    }
    QDialog *step2 = ImportExcelDataResultVC::makeWindow(excel, window());
    // Step 2 deletes itself when closed and blocks the whole application while it is open.
    step2->setAttribute(Qt::WA_DeleteOnClose);
    step2->setWindowModality(Qt::ApplicationModal);
    // However step 2 ends, this window ends with it.
    QPointer<ImportExcelDataVC> self(this);
    connect(step2, &QDialog::finished, this, [self] {
        if (self)
            self->closeWindow();
    });
    // open returns at once, and the finished connection above does the closing.
    step2->open();
}

void ImportExcelDataVC::clickCloseBtn()
{
    closeWindow();
}

void ImportExcelDataVC::closeWindow()
{
    // A dialog is rejected; any other top-level window is just closed.
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->reject();
    else
        window()->close();
}

void ImportExcelDataVC::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QPointer<ImportExcelDataVC> self(this);
    // This is deferred to the event loop so focus and title are set after showing is done. The
    // QPointer skips a window that was already deleted.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        if (QWidget *focused = self->window()->focusWidget())
            focused->clearFocus();
        self->window()->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("导入数据")));
    });
}

QDialog *ImportExcelDataVC::makeWindow(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(kIdentifier);
    dialog->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("导入数据")));
    auto *content = new ImportExcelDataVC(dialog);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // The dialog takes the content's fixed size, which already includes the label width.
    dialog->setFixedSize(content->size());
    return dialog;
}

void ImportExcelDataVC::install()
{
    // Registers a factory so the window can be made from its storyboard and identifier.
    COLWindowHelper::registerWindow(kStoryboard, kIdentifier, [](QWidget *parent) { return makeWindow(parent); });
}
