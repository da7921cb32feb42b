/*
 * Shows one sheet of a loaded spreadsheet as a table of records, each with a tick, and on Import
 * binds the ticked rows to the label being edited. ImportRecords holds the tick state as one byte
 * per record and reads cell text from the spreadsheet only when asked. The view controller
 * rebuilds the records whenever the sheet or the title-row switch changes. CheckAllHeaderView
 * paints the check-all box in the first header section and reports clicks on it. checkAll and
 * refreshCheckAll keep that box, the Import button and the page info in step with the records, and
 * setUpView builds the controls once, after a spreadsheet has been set.
 */
#include "datasource/widgets/ImportExcelDataResultVC.h"

#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "document/DzUndo.h"
#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
QFont systemFont(double points)
{
    QFont f;
    f.setPointSizeF(points);
    return f;
}

constexpr int kColumnWidth = 80;
} // namespace

ImportRecords::ImportRecords(std::shared_ptr<const DzExcel> excel, int sheet, QStringList identifiers)
    : m_excel(std::move(excel))
    , m_sheet(sheet)
    , m_identifiers(std::move(identifiers))
{
    // Identifiers beyond the sheet's column count are dropped: with five identifiers and three
    // columns, only the first three are kept, mapped to columns 1, 2 and 3. A null spreadsheet
    // gives zero columns, which empties the list.
    const int cols = m_excel ? m_excel->colCountWithSheetIndex(sheet) : 0;
    if (m_identifiers.size() > cols)
        m_identifiers.resize(cols);
    for (int c = 0; c < m_identifiers.size(); ++c)
        m_columns.insert(m_identifiers.at(c), c + 1);
    // With no mapped columns the record count is zero, which also keeps m_excel from being read
    // when it is null.
    const int rows = m_columns.isEmpty() ? 0 : std::max(0, m_excel->rowCountWithSheetIndex(sheet));
    // Every record starts chosen, so the chosen count starts equal to the record count.
    m_chosen = QByteArray(rows, char(1));
    m_chosenCount = rows;
}

QVariant ImportRecords::value(qsizetype row, const QString &identifier) const
{
    if (row < 0 || row >= count())
        return {};
    // The tick column reads 1 only for chosen records; unchosen and removed records both read 0.
    if (identifier == kPrimary)
        return qint64(isChosen(row) ? 1 : 0);
    // An identifier missing from the map gives column 0 and so an empty value; the spreadsheet is
    // read with 1-based column and row numbers.
    const int col = m_columns.value(identifier, 0);
    if (col < 1)
        return {};
    return m_excel->stringWithSheetIndex(m_sheet, col, int(row + 1));
}

void ImportRecords::setValue(qsizetype row, const QString &identifier, const QVariant &value)
{
    // Only the tick column can be written, and a removed record keeps its state.
    if (row < 0 || row >= count() || identifier != kPrimary || m_chosen.at(row) == kRemoved)
        return;
    // Any nonzero value counts as chosen, and the count moves only when the state really changes,
    // so setting the same value twice does not count twice.
    const char now = value.toLongLong() != 0 ? kChosen : 0;
    if (m_chosen.at(row) == now)
        return;
    m_chosen[row] = now;
    m_chosenCount += now ? 1 : -1;
}

void ImportRecords::remove(qsizetype row)
{
    // A record is removed at most once; a second call changes nothing.
    if (row < 0 || row >= count() || m_chosen.at(row) == kRemoved)
        return;
    if (isChosen(row))
        --m_chosenCount;
    m_chosen[row] = kRemoved;
    ++m_removedCount;
}

QStringList ImportRecords::identifiers() const
{
    return QStringList{kPrimary} + m_identifiers;
}

void ImportRecords::setAllChosen(bool chosen)
{
    for (char &c : m_chosen)
        if (c != kRemoved)
            c = chosen ? kChosen : 0;
    // After the loop every kept record is chosen or none is, so the count is either the kept count
    // or zero.
    m_chosenCount = chosen ? keptCount() : 0;
}

CheckAllHeaderView::CheckAllHeaderView(QWidget *parent)
    : DataTableHeaderView(parent)
{
    setObjectName(QStringLiteral("headerV"));
}

void CheckAllHeaderView::setChecked(bool on)
{
    if (m_checked == on)
        return;
    m_checked = on;
    viewport()->update();
}

QRect CheckAllHeaderView::boxRect() const
{
    // The box takes the style's indicator size, sits 8 pixels into the first section's current
    // position and is centred vertically.
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return QRect(sectionViewportPosition(0) + 8, (height() - h) / 2, w, h);
}

void CheckAllHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The style sheet's section drawing leaves the painter clipped to nothing.
    painter->save();
    DataTableHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    // Only section 0 carries the box; the other sections keep the base drawing alone.
    if (logicalIndex != 0)
        return;
    // Drawn here in the light look: the header's style sheet would draw no box.
    const QRectF box = QRectF(boxRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    // The half-pixel inset above puts the 1-pixel border on pixel centres, so it stays sharp with
    // antialiasing.
    painter->setRenderHint(QPainter::Antialiasing);
    // Checked draws a filled blue box; unchecked draws a white box with a grey border.
    painter->setPen(QPen(m_checked ? QColor(0x04, 0x86, 0xFE) : QColor(0x8E, 0x8E, 0x93), 1));
    painter->setBrush(m_checked ? QColor(0x04, 0x86, 0xFE) : QColor(0xFF, 0xFF, 0xFF));
    painter->drawRoundedRect(box, 3, 3);
    if (m_checked) {
        painter->setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick is three points given as fractions of the box, so it scales with the style's
        // indicator size.
        const QPointF tick[] = {{box.left() + box.width() * 0.22, box.top() + box.height() * 0.52},
                                {box.left() + box.width() * 0.42, box.top() + box.height() * 0.72},
                                {box.left() + box.width() * 0.78, box.top() + box.height() * 0.3}};
        painter->drawPolyline(tick, 3);
    }
    painter->restore();
}

void CheckAllHeaderView::mousePressEvent(QMouseEvent *event)
{
    // The hit area is the box grown by 4 pixels on each side. A hit is consumed here, so it does
    // not reach the base header's press handling.
    if (event->button() == Qt::LeftButton && boxRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
        emit toggled();
        event->accept();
        return;
    }
    DataTableHeaderView::mousePressEvent(event);
}

ImportExcelDataResultVC::ImportExcelDataResultVC(QWidget *parent)
    : NoXibDemoViewController(QStringLiteral("XibDemoViewController"), parent)
{
    setObjectName(QStringLiteral("ImportExcelDataResultVC"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x32, 0x32, 0x3A));
    setPalette(pal);
    setFixedSize(kWidth, kHeight);

    m_testTableView = new QTableView(this);
    m_testTableView->setObjectName(QStringLiteral("testTableView"));
    m_testTableView->setFocusPolicy(Qt::NoFocus);
    m_testTableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_testTableView->setStyleSheet(
        QStringLiteral("QTableView { background: %1; alternate-background-color: %2; color: %3;"
                       "  gridline-color: %4; border: 1px solid %4; }"
                       "QHeaderView::section { background: %5; color: %3; border: none;"
                       "  border-right: 1px solid %4; border-bottom: 1px solid %4; padding: 0 6px; }"
                       "QTableCornerButton::section { background: %5; border: none; }")
            .arg(Theme::Panel.name(), Theme::RowHover.name(), Theme::Text.name(), Theme::Divider.name(),
                 Theme::Control.name()));
    m_navigationView = new DataNavigationView(this);
    m_navigationView->setFixedHeight(DataNavigationView::kHeight);
    m_navigationView->setAutoFillBackground(true);
    QPalette barPalette = m_navigationView->palette();
    barPalette.setColor(QPalette::Window, Theme::Panel.color());
    m_navigationView->setPalette(barPalette);

    // The table view and page bar are created before this call, so tableXibView and
    // dataNavigationXibView already return them when it runs.
    viewDidLoad();
    // A record's tick changed: the check-all box and Import follow.
    dataDelegate()->setRowObjectValueChangedCallback(
        [this](const QVariantMap &, const QVariantMap &, int, const QString &) { refreshCheckAll(); });
}

ImportRecords *ImportExcelDataResultVC::records() const
{
    // This is null when no records are set or when they are not ImportRecords, so each caller
    // below checks for that.
    return dynamic_cast<ImportRecords *>(datas().get());
}

void ImportExcelDataResultVC::setUpView()
{
    // The view is built at most once, and not before a spreadsheet is set. The flag is raised only
    // after that check, so a later call made with a spreadsheet still builds it.
    if (m_setUp || !excel())
        return;
    m_setUp = true;

    m_chooseLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("选择要导入的表和行")), this);
    m_chooseLabel->setObjectName(QStringLiteral("chooseLabel"));
    m_chooseLabel->setFont(systemFont(10.5));
    m_chooseLabel->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    m_chooseLabel->adjustSize();
    m_chooseLabel->move(24, 24);
    m_chooseLabel->show();

    QList<SLDownMenuView::Entry> sheets;
    // Menu entries carry 0-based indexes while sheets are 1-based, so the callback adds 1 back;
    // the first sheet starts selected.
    for (int s = 1; s <= excel()->sheetCount(); ++s) {
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(excel()->sheetNameWithSheetIndex(s));
        entry->setIndex(s - 1);
        entry->setIsSelected(s == 1);
        sheets.append(entry);
    }
    m_sheetMenu = new SLDownMenuView(sheets, sheets.isEmpty() ? QString() : sheets.first()->titleStr(), false, this);
    m_sheetMenu->setObjectName(QStringLiteral("sheetMenu"));
    m_sheetMenu->setGeometry(24, m_chooseLabel->geometry().bottom() + 1 + 18, 210, 24);
    m_sheetMenu->setSelectedCallBack([this](const SLDownMenuView::Entry &entry) {
        if (entry)
            chooseSheet(entry->index() + 1);
    });
    m_sheetMenu->show();

    m_switch = new WdSwitch(this);
    m_switch->setObjectName(QStringLiteral("titleSwitch"));
    m_switch->setTintColor(QColor(0x04, 0x86, 0xFE));
    m_switch->setDisabledBorderColor(QColor(0x63, 0x63, 0x70));
    m_switch->setChecked(true);
    // The 21-pixel switch is centred on the 24-pixel menu: (24 - 21) / 2 puts it 1 pixel down.
    m_switch->setGeometry(m_sheetMenu->geometry().right() + 1 + 24, m_sheetMenu->y() + (24 - 21) / 2, 36, 21);
    connect(m_switch, &QAbstractButton::clicked, this, &ImportExcelDataResultVC::switchAction);
    m_switch->show();
    auto *switchLabel = new QLabel(DzLanguage::stringForKey(QStringLiteral("使用第一行作为列抬头")), this);
    switchLabel->setObjectName(QStringLiteral("switchLabel"));
    switchLabel->setFont(systemFont(10.5));
    switchLabel->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    switchLabel->adjustSize();
    switchLabel->move(m_switch->geometry().right() + 1 + 6,
                      m_switch->y() + (m_switch->height() - switchLabel->height()) / 2);
    switchLabel->show();

    const QString doneText = DzLanguage::stringForKey(QStringLiteral("导入")), cancelText = DzLanguage::stringForKey(QStringLiteral("取消"));
    const QFontMetricsF m(systemFont(12));
    // Both buttons share one width: the wider title plus 16, but at least the floor. For example,
    // titles 30 and 40 pixels wide give max(46, 56, 52.5) = 56.
    const int b = int(std::ceil(std::max({m.horizontalAdvance(doneText) + 16, m.horizontalAdvance(cancelText) + 16,
                                          MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5})));
    m_doneBtn = new PreNextBtn(this);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setTitle(doneText);
    m_doneBtn->setEnable(true);
    // Import sits 48 pixels from the right and 30 from the bottom, so with height 480 its top is
    // 426; Cancel sits 12 pixels to its left.
    m_doneBtn->setGeometry(kWidth - 48 - b, kHeight - 30 - 24, b, 24);
    connect(m_doneBtn, &PreNextBtn::clicked, this, &ImportExcelDataResultVC::clickDoneBtn);
    m_doneBtn->show();
    m_cancelBtn = new PreNextBtn(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setTitle(cancelText);
    m_cancelBtn->setEnable(true);
    m_cancelBtn->setGeometry(m_doneBtn->x() - 12 - b, m_doneBtn->y(), b, 24);
    connect(m_cancelBtn, &PreNextBtn::clicked, this, &ImportExcelDataResultVC::clickCloseBtn);
    m_cancelBtn->show();

    // The table and its page bar fill the room between the controls and the buttons.
    const int top = m_sheetMenu->geometry().bottom() + 1 + 16;
    const int bottom = m_doneBtn->y() - 16;
    // The table takes the height that is left after the page bar, which sits right under it.
    m_testTableView->setGeometry(24, top, kWidth - 48, bottom - top - DataNavigationView::kHeight);
    m_navigationView->setGeometry(24, m_testTableView->geometry().bottom() + 1, kWidth - 48,
                                  DataNavigationView::kHeight);

    // The switch starts on. The controller and the spreadsheet are told so before the header is
    // built and sheet 1 is loaded.
    m_isUseFirstRowForTitle = true;
    excel()->setIsUseFirstRowForTitle(true);
    m_headerV = new CheckAllHeaderView(m_testTableView);
    m_testTableView->setHorizontalHeader(m_headerV);
    m_isSelectedAll = true;
    m_headerV->setChecked(true);
    connect(m_headerV, &CheckAllHeaderView::toggled, this, &ImportExcelDataResultVC::checkAll);
    updateDataWithSheetIneex(1);
}

QStringList ImportExcelDataResultVC::columnTitles() const
{
    QStringList titles;
    const std::shared_ptr<DzExcel> &table = excel();
    // sheetIndex is held at 1 or more. With no spreadsheet there are no columns, and the list is
    // empty.
    const int sheet = std::max(1, sheetIndex());
    const int cols = table ? table->colCountWithSheetIndex(sheet) : 0;
    const QString word = DzLanguage::stringForKey(QStringLiteral("列"));
    // With the switch on, titles come from row 0 of the sheet. Otherwise column 3, for example, is
    // titled with a space, the column word and 3.
    for (int c = 1; c <= cols; ++c) {
        // Built by concatenation: file texts never pass through a format.
        titles.append(m_isUseFirstRowForTitle ? table->stringWithSheetIndex(sheet, c, 0)
                                              : QStringLiteral(" ") + word + QString::number(c));
    }
    return titles;
}

QList<TableColumnItem> ImportExcelDataResultVC::tableColumnItems()
{
    QList<TableColumnItem> items;
    // The tick column leads, untitled, with a fixed width of 80 pixels.
    TableColumnItem check;
    check.identifier = ImportRecords::kPrimary;
    check.title = QString();
    check.cellType = 3;
    check.headerAlignment = Qt::AlignLeft;
    check.width = check.minWidth = check.maxWidth = kColumnWidth;
    items.append(check);
    const QStringList titles = columnTitles();
    QStringList taken = titles;
    taken.append(ImportRecords::kPrimary); // a column titled "primary" must not shadow the ticks
    // kPrimary is added to the taken names before they are made distinct, and only the first
    // titles.size() results are kept, one per column.
    const QStringList ids = TableRecordIds::distinct(taken).mid(0, titles.size());
    for (int c = 0; c < titles.size(); ++c) {
        TableColumnItem item;
        // Any id that still equals kPrimary gets its column number appended, so column 2 would
        // become primary#2, and no data column shares the tick column's identifier.
        item.identifier = ids.at(c) == ImportRecords::kPrimary ? ids.at(c) + QStringLiteral("#%1").arg(c + 1) : ids.at(c);
        item.title = titles.at(c);
        item.cellType = 1;
        item.headerAlignment = Qt::AlignHCenter;
        // At least the usual width, wider for a long title (up to three).
        item.width = item.minWidth = kColumnWidth;
        item.maxWidth = 3 * kColumnWidth;
        item.editable = false;
        items.append(item);
    }
    return items;
}

void ImportExcelDataResultVC::makeTestDatas()
{
    QStringList ids;
    const QList<TableColumnItem> items = tableColumnItems();
    // Item 0 is the tick column, so it is skipped and ids[c - 1] names column c, as ImportRecords
    // expects.
    for (int i = 1; i < items.size(); ++i)
        ids.append(items.at(i).identifier);
    // The records are rebuilt from the current sheet, never below sheet 1.
    setDatas(std::make_shared<ImportRecords>(excel(), std::max(1, sheetIndex()), ids));
}

void ImportExcelDataResultVC::chooseSheet(int sheet)
{
    // A missing spreadsheet, or a sheet outside 1 to sheetCount, changes nothing.
    if (!excel() || sheet < 1 || sheet > excel()->sheetCount())
        return;
    // This stored index is the one Import later hands to the spreadsheet.
    m_currentSheetIndex = sheet;
    updateDataWithSheetIneex(sheet);
}

void ImportExcelDataResultVC::switchAction()
{
    // The spreadsheet's title-row setting follows the switch before the sheet is reloaded, so
    // titles and records are read the same way.
    m_isUseFirstRowForTitle = m_switch->checked();
    if (excel())
        excel()->setIsUseFirstRowForTitle(m_isUseFirstRowForTitle);
    updateDataWithSheetIneex(std::max(1, sheetIndex()));
}

qint64 ImportExcelDataResultVC::shownRecordCount() const
{
    const ImportRecords *r = records();
    // Only ticked records count, and no records give 0.
    return r ? r->chosenCount() : 0;
}

void ImportExcelDataResultVC::refreshCheckAll()
{
    ImportRecords *r = records();
    // The box is on when every kept record is chosen, and also when there are no records. For
    // example, with 10 records, 2 removed and 8 chosen, it is on.
    m_isSelectedAll = !r || r->chosenCount() == r->keptCount();
    if (m_headerV)
        m_headerV->setChecked(m_isSelectedAll);
    reloadDoneBtn();
    updatePageInfo();
}

void ImportExcelDataResultVC::didRemoveRecord(qsizetype record)
{
    // The record is removed before the refresh, so the counts the refresh reads are up to date.
    if (ImportRecords *r = records())
        r->remove(record);
    refreshCheckAll();
}

void ImportExcelDataResultVC::checkAll()
{
    // The box flips from its stored state, not from the counts, and every kept record follows it.
    const bool wasOn = m_isSelectedAll;
    m_isSelectedAll = !wasOn;
    if (m_headerV)
        m_headerV->setChecked(m_isSelectedAll);
    if (ImportRecords *r = records())
        r->setAllChosen(!wasOn);
    // The table reloads so that every row's tick shows the new state.
    dataDelegate()->reloadData();
    reloadDoneBtn();
    updatePageInfo();
}

void ImportExcelDataResultVC::reloadDoneBtn()
{
    ImportRecords *r = records();
    // Import is enabled only while at least one record is ticked.
    if (m_doneBtn)
        m_doneBtn->setEnable(r && r->chosenCount() > 0);
}

void ImportExcelDataResultVC::clickDoneBtn()
{
    ImportRecords *r = records();
    const std::shared_ptr<DzExcel> table = excel();
    // Nothing happens with no records, no spreadsheet or nothing ticked.
    if (!r || !table || r->chosenCount() == 0)
        return;
    QList<int> rows;
    rows.reserve(r->chosenCount());
    // Records map to 1-based sheet rows, one further down when row 1 holds titles: record 0
    // becomes row 2 with the switch on and row 1 with it off.
    for (qsizetype i = 0; i < r->count(); ++i)
        if (r->isChosen(i))
            rows.append(int(i + 1 + (m_isUseFirstRowForTitle ? 1 : 0)));
    // The spreadsheet gets the title-row setting, the chosen rows and the current sheet before it
    // is bound.
    table->setIsUseFirstRowForTitle(m_isUseFirstRowForTitle);
    table->setRowSelectedIndexArray(rows);
    table->setCurrentSheetIndex(m_currentSheetIndex);

    // Without an edited label the binding is skipped, but the notice is still posted and the
    // window still closes.
    if (WdLabel *label = MenuHelper::shared().editLabel()) {
        RecordBinding::bindDataByExcel(*label, table);
        for (const auto &content : label->contentChildren()) {
            // The metaObject comparison admits WdText itself but not its subclasses, while
            // barcodes and QR codes are admitted through qobject_cast.
            const QMetaObject *kind = content->metaObject();
            // Plain texts only: counters, dates and addresses derive from the text.
            const bool converts = kind == &WdText::staticMetaObject || qobject_cast<WdBarcode *>(content.get())
                || qobject_cast<WdQRCode *>(content.get());
            // Elements that already show data are left as they are.
            if (!converts || content->contentType() == WdContentObject::Data)
                continue;
            // Each converted element gets its own undo step, which sets its content type to data
            // and its data column to 1.
            DzUndo::begin();
            DzUndo::addUndoObject(WdObjectRef(content), int(WdContentObject::Data), QStringLiteral("contentType"));
            DzUndo::addUndoObject(WdObjectRef(content), 1, QStringLiteral("dataColumn"));
            // Until a column is chosen the element keeps printing what it shows now,
            // not a format left from when it was made.
            if (!qobject_cast<WdQRCode *>(content.get()))
                DzUndo::addUndoObject(WdObjectRef(content), content->content().value_or(QString()),
                                      QStringLiteral("textDataFormat"));
            DzUndo::end();
        }
        // After binding, the label's page count is checked, the label shows page 1 and it is
        // marked as needing a save.
        label->checkMaxPage();
        label->jumpToPage(1, {});
        label->setNeedSave(true);
    }
    NotificationCenter::shared().post(QStringLiteral("WDBindExcelNotic"));
    // Closing with accept reports success to the code that opened the dialog.
    closeWindow(true);
}

void ImportExcelDataResultVC::clickCloseBtn()
{
    closeWindow(false);
}

void ImportExcelDataResultVC::closeWindow(bool accepted)
{
    // Nothing happens when the window is not a QDialog.
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        accepted ? dialog->accept() : dialog->reject();
}

void ImportExcelDataResultVC::showEvent(QShowEvent *event)
{
    NoXibDemoViewController::showEvent(event);
    QPointer<ImportExcelDataResultVC> self(this);
    // This is deferred to the event loop so it runs after showing is done. The QPointer keeps it
    // from touching a controller deleted in the meantime.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // Whatever took focus on showing loses it, and the window title is set again.
        if (QWidget *focused = self->window()->focusWidget())
            focused->clearFocus();
        self->window()->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("导入数据")));
    });
}

QDialog *ImportExcelDataResultVC::makeWindow(std::shared_ptr<DzExcel> excel, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("ImportExcelDataResultVC"));
    dialog->setWindowTitle(DzLanguage::stringForKey(QStringLiteral("导入数据")));
    // The controller is built before it gets its spreadsheet, and the dialog and the controller
    // share one fixed size.
    auto *content = new ImportExcelDataResultVC(dialog);
    content->setExcel(std::move(excel));
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    dialog->setFixedSize(kWidth, kHeight);
    return dialog;
}
