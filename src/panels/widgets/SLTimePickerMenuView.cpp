/*
 * Shows a time field that opens a floating panel with hour and minute columns, plus a seconds
 * column in the three-column form. On first open, SLTimePickerMenuView (a DropDownField) builds
 * the panel inside its overlay, picking the three-column or two-column picker from the number of
 * colon-separated parts in its title. TimePickerBase lays out PickerContentView columns; each
 * column is a QListView of numbered rows drawn by PickerCell. Done reads each column's selected
 * index, posts a notification and calls back; the field then writes the formatted time into its
 * title and discards the panel. m_isSelected records whether the panel is open and is shared by
 * downbtn, clickTouchBtn and the notification observers.
 */
#include "panels/widgets/SLTimePickerMenuView.h"

#include "context/MenuHelper.h"
#include "elements/WdTimeCalendar.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/FloatingOverlay.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <algorithm>

namespace {

// Looks up the localized text for a key through DzLanguage.
QString pickerText(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

constexpr int kPickerHeight = 201;
constexpr int kTimePickerMenuColumnWidth = 57;
constexpr int kColumnTop = 24;
constexpr int kColumnHeight = 129;
// A 129-high column with 20-high rows shows about 6.45 rows at a time.
constexpr int kTimePickerMenuRowHeight = 20; // 19.5 on whole pixels

class TimePickerPointerView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("弹框三角指向-黑"));
    }
};

QPushButton *pickerButton(const QString &text, bool primary, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    // In PL language the primary button uses 7.5 pt; otherwise primary uses 12 pt and secondary
    // 10.5 pt.
    f.setPointSizeF(primary && MenuHelper::isPLLanguage() ? 7.5 : (primary ? 12 : 10.5));
    b->setFont(f);
    // The primary button gets a filled Primary background; the secondary one is a transparent
    // button with a Text-coloured outline that turns Accent when focused.
    b->setStyleSheet(primary ? QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 2px; padding: 0px; }"
                                              "QPushButton:focus { border: 1px solid %2; }")
                                   .arg(Theme::Primary.name(), Theme::Text.name())
                             : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; padding: 0px;"
                                              " border-radius: 2px; } QPushButton:focus { border-color: %2; }")
                                   .arg(Theme::Text.name(), Theme::Accent.name()));
    return b;
}

QDate pickerToday()
{
    // Takes today's date from the calendar's local time and drops the time of day.
    const WdTimeCalendar::LocalTime t = WdTimeCalendar::localTimeOf(WdTimeCalendar::now());
    return QDate(int(t.year), t.month, t.day);
}

} // namespace

// ---- rows ----

void PickerCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The chosen row is filled with Panel, every other row with ListPanel.
    const bool chosen = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, chosen ? Theme::Panel.color() : Theme::ListPanel.color());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Theme::focusMark(), 1));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    QFont f = option.font;
    f.setPointSizeF(10.5);
    painter->setFont(f);
    painter->setPen(Theme::Text.color());
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

QSize PickerCell::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Every row has the same fixed size, which matches setUniformItemSizes on the list.
    return QSize(kTimePickerMenuColumnWidth, kTimePickerMenuRowHeight);
}

// ---- column ----

PickerContentView::PickerContentView(QWidget *parent)
    : SLBaseView(parent)
{
    layer().background = Theme::ListPanel.color();
    m_model = new QStandardItemModel(this);
    m_tableView = new QListView(this);
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(new PickerCell(m_tableView));
    m_tableView->setUniformItemSizes(true);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(Theme::ListPanel.name()));
    // Keeps m_selectedIndex in step with the list. When a change leaves no row selected, the last
    // index is selected again instead.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
        if (rows.isEmpty()) {
            // A column never stands without a chosen row.
            setSelectedIndex(m_selectedIndex);
            return;
        }
        m_selectedIndex = rows.first().row();
    });
    // Fills the model with hour rows at once, so the column has rows before any index is set.
    setType(0);
}

void PickerContentView::setType(int type)
{
    m_type = type;
    m_model->clear();
    // Type 0 gives 24 rows (0–23); any other type gives 60 rows (0–59).
    const int rows = type == 0 ? 24 : 60;
    for (int i = 0; i < rows; ++i) {
        auto *item = new QStandardItem(QString::number(i));
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_tableView->setAccessibleName(pickerText(type == 0 ? "小时列" : type == 1 ? "分钟列" : "秒列"));
    // Keeps the earlier choice when it fits; a minute column at 45 that is switched to hours moves
    // to 23.
    setSelectedIndex(std::min(m_selectedIndex, rows - 1));
}

int PickerContentView::rowCount() const
{
    return m_model->rowCount();
}

void PickerContentView::setSelectedIndex(int index)
{
    // An empty model has no row to select, so nothing changes.
    if (m_model->rowCount() == 0)
        return;
    // Out-of-range requests are clamped: -3 becomes 0, and 99 in a 60-row column becomes 59.
    index = std::clamp(index, 0, m_model->rowCount() - 1);
    m_selectedIndex = index;
    const QModelIndex i = m_model->index(index, 0);
    // ClearAndSelect fires selectionChanged, and the handler writes the same row back into
    // m_selectedIndex.
    m_tableView->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    // Scrolls so the chosen value sits at the top of the column.
    m_tableView->scrollTo(i, QAbstractItemView::PositionAtTop);
}

// ---- picker ----

TimePickerBase::TimePickerBase(bool seconds, QWidget *parent)
    : SLBaseView(parent)
    , m_seconds(seconds)
{
    // The widths are whole columns: 171 = 3 × 57 and 114 = 2 × 57.
    const int w = seconds ? 171 : 114;
    resize(w, kPickerHeight);
    layer().background = Theme::ListPanel.color();
    layer().cornerRadius = 3;
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("pickerTitle"));
    QFont f = m_titleLabel->font();
    f.setPointSizeF(10.5);
    m_titleLabel->setFont(f);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    // The title spans the full width, above the columns that start at y 24.
    m_titleLabel->setGeometry(0, 4, w, 18);
    m_left = new PickerContentView(this);
    m_left->setGeometry(0, kColumnTop, kTimePickerMenuColumnWidth, kColumnHeight);
    m_left->tableView()->setGeometry(0, 0, kTimePickerMenuColumnWidth, kColumnHeight);
    m_left->setType(0);
    if (seconds) {
        m_center = new PickerContentView(this);
        m_center->setGeometry(kTimePickerMenuColumnWidth, kColumnTop, kTimePickerMenuColumnWidth, kColumnHeight);
        m_center->tableView()->setGeometry(0, 0, kTimePickerMenuColumnWidth, kColumnHeight);
        m_center->setType(1);
    }
    m_right = new PickerContentView(this);
    // The right column takes the third slot when there is a seconds column, otherwise the second.
    m_right->setGeometry(seconds ? 2 * kTimePickerMenuColumnWidth : kTimePickerMenuColumnWidth, kColumnTop, kTimePickerMenuColumnWidth, kColumnHeight);
    m_right->tableView()->setGeometry(0, 0, kTimePickerMenuColumnWidth, kColumnHeight);
    m_right->setType(seconds ? 2 : 1);
    m_doneButton = pickerButton(pickerText("确认"), true, this);
    m_clearButton = pickerButton(pickerText("清空"), false, this);
    // Two-column pickers use 54-wide buttons. Seconds pickers size them to the wider label at 12
    // pt plus 16, at least 72 in DE/SP and 52.5 otherwise, and at most (171 − 18) / 2 = 76.
    int buttonW = 54;
    if (seconds) {
        QFont bf;
        bf.setPointSizeF(12);
        const QFontMetrics fm(bf);
        const double least = MenuHelper::isDEOrSPLanguage() ? 72 : 52.5;
        buttonW = int(std::max<double>(least, std::max(fm.horizontalAdvance(m_doneButton->text()),
                                                       fm.horizontalAdvance(m_clearButton->text())) + 16));
        buttonW = std::min(buttonW, (w - 18) / 2);
    }
    const int edge = seconds ? 6 : 3;
    const int gap = seconds ? 6 : 3;
    // Buttons are 21 high with 15 px below them, so y = 201 − 36 = 165. In the two-column form
    // Done sits at 114 − 3 − 54 = 57 and Clear at 57 − 3 − 54 = 0.
    m_doneButton->setGeometry(w - edge - buttonW, kPickerHeight - 15 - 21, buttonW, 21);
    m_clearButton->setGeometry(m_doneButton->x() - gap - buttonW, m_doneButton->y(), buttonW, 21);
    connect(m_doneButton, &QPushButton::clicked, this, &TimePickerBase::doneAction);
    connect(m_clearButton, &QPushButton::clicked, this, &TimePickerBase::clearAction);
    // The picker shows 01:00 today until a caller sets a date.
    setCurrentDate(QDateTime(pickerToday(), QTime(1, 0)));
}

void TimePickerBase::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    QColor line = Theme::Frame.color();
    line.setAlphaF(0.2);
    // Draws one line under the title at y 24 and one above the buttons at height − 42; the loop
    // then draws vertical lines at x 57 (and 114 for three columns), stopping before the right
    // edge.
    p.fillRect(QRectF(0, kColumnTop, width(), 0.5), line);
    p.fillRect(QRectF(0, height() - 42, width(), 0.5), line);
    for (int x = kTimePickerMenuColumnWidth; x < width() - 1; x += kTimePickerMenuColumnWidth)
        p.fillRect(QRectF(x, kColumnTop, 0.5, height() - 42 - kColumnTop), line);
}

void TimePickerBase::setCurrentDate(const QDateTime &date)
{
    m_currentDate = date;
    resetDatePicker();
}

void TimePickerBase::resetDatePicker()
{
    // An invalid date shows as 00:00.
    const QTime t = m_currentDate.isValid() ? m_currentDate.time() : QTime(0, 0);
    m_titleLabel->setText(t.toString(m_seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")));
    m_left->setSelectedIndex(t.hour());
    if (m_center)
        m_center->setSelectedIndex(t.minute());
    // Without a seconds column, the right column holds the minutes.
    m_right->setSelectedIndex(m_seconds ? t.second() : t.minute());
}

QString TimePickerBase::titleText() const
{
    return m_titleLabel->text();
}

void TimePickerBase::doneAction()
{
    // In the two-column form minutes come from the right column and seconds are 0.
    const int h = m_left->selectedIndex();
    const int m = m_center ? m_center->selectedIndex() : m_right->selectedIndex();
    const int s = m_center ? m_right->selectedIndex() : 0;
    // The numbers are not zero-padded here, so 09:05 shows as "9:5".
    QString text = QString::number(h) + u':' + QString::number(m);
    if (m_seconds)
        text += u':' + QString::number(s);
    m_titleLabel->setText(text);
    const QTime time(h, m, s);
    std::optional<QDateTime> date;
    // The date stays empty when the time is invalid; otherwise its day is the current date's, or
    // today when there is no valid current date.
    if (time.isValid())
        date = QDateTime(m_currentDate.isValid() ? m_currentDate.date() : pickerToday(), time);
    QVariantMap info;
    if (date)
        info.insert(QStringLiteral("object"), *date);
    // The notification carries the date under "object" only when one was made.
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeNotic"), nullptr, info);
    if (m_callBack)
        m_callBack(date);
}

void TimePickerBase::clearAction()
{
    if (m_clearCallBack)
        m_clearCallBack();
}

LXMTimePickerView::LXMTimePickerView(QWidget *parent)
    : TimePickerBase(true, parent)
{
    setObjectName(QStringLiteral("LXMTimePickerView"));
}

LXMTimeOtherPickerView::LXMTimeOtherPickerView(QWidget *parent)
    : TimePickerBase(false, parent)
{
    setObjectName(QStringLiteral("LXMTimeOtherPickerView"));
}

// ---- the field ----

SLTimePickerMenuView::SLTimePickerMenuView(const QString &title, QWidget *parent)
    : DropDownField(title.isNull() ? QString() : title, parent)
{
    setObjectName(QStringLiteral("SLTimePickerMenuView"));
    // The overlay is hosted on the right view; a click on its background calls clickTouchBtn.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::RightView, [this] { clickTouchBtn(); });
    auto &center = NotificationCenter::shared();
    // Scrolling or a child-selection notification closes an open panel through downbtn, which only
    // hides it, so it can be reused.
    center.addObserver(this, QStringLiteral("SLDidScrollNotic"), [this](const Notification &) {
        if (m_isSelected)
            downbtn();
    });
    center.addObserver(this, QStringLiteral("DidRevicedSelectChildNotification"), [this](const Notification &) {
        if (m_isSelected)
            downbtn();
    });
    center.addObserver(this, QStringLiteral("SLSlelctedTimeFormatNotic"), [this](const Notification &) {
        // Reformats the title from the selected time, or from now when none is set.
        setDefaulttitle(formatted(m_selectedTime.value_or(QDateTime::fromSecsSinceEpoch(WdTimeCalendar::now()))));
        // The form decides the picker kind: the next opening builds anew.
        if (m_isSelected)
            clickTouchBtn();
        else {
            // When closed, the built panel is dropped, so the next open builds the picker kind
            // that fits the new title.
            m_overlay->discard();
            m_picker = nullptr;
        }
    });
    m_currentDate = QDateTime::fromSecsSinceEpoch(WdTimeCalendar::now());
}

SLTimePickerMenuView::~SLTimePickerMenuView() = default;

QWidget *SLTimePickerMenuView::containerView() const
{
    // Returns null until the overlay has a container.
    return m_overlay->hasContainer() ? const_cast<FloatingOverlay *>(m_overlay)->container() : nullptr;
}

QString SLTimePickerMenuView::formatted(const QDateTime &date) const
{
    const auto &formatter = MenuHelper::shared().timeFormatter();
    // Without a formatter the time is shown as HH:mm:ss.
    if (!formatter)
        return date.time().toString(QStringLiteral("HH:mm:ss"));
    return DateFormatLists::sample(*formatter, date.toSecsSinceEpoch());
}

void SLTimePickerMenuView::setCurrentDate(const QDateTime &date)
{
    m_currentDate = date;
    // A live picker gets the date only in the three-column form; otherwise the stored date is
    // applied by buildPanel on the next build.
    if (m_picker && m_threeColumns)
        m_picker->setCurrentDate(date);
}

void SLTimePickerMenuView::buildPanel()
{
    SLBaseView *frame = m_overlay->container();
    frame->setObjectName(QStringLiteral("SLTimePickerFrame"));
    auto *pointer = new TimePickerPointerView(frame);
    // The pointer triangle sits at the top left of the frame, and the picker starts at y 8, just
    // below it.
    pointer->setGeometry(15, 4, 12, 5);
    // The picker kind follows the title: "10:30:00" splits into 3 parts and gets the seconds
    // picker, while "10:30" gets two columns.
    m_threeColumns = titleText().split(u':').size() == 3;
    if (m_threeColumns)
        m_picker = new LXMTimePickerView(frame);
    else
        m_picker = new LXMTimeOtherPickerView(frame);
    m_picker->move(0, 8);
    m_picker->setCurrentDate(m_currentDate);
    m_picker->setCallBack([this](const std::optional<QDateTime> &d) { picked(d); });
    // Clear drops the selected time, runs the field's clear callback, then discards the panel.
    m_picker->setClearCallBack([this] {
        m_selectedTime.reset();
        if (m_clearCallBack)
            m_clearCallBack();
        clickTouchBtn();
    });
}

void SLTimePickerMenuView::showPanel()
{
    const QPoint o = m_overlay->ownerOrigin();
    const int w = m_picker->width();
    // Both kinds end at the same right edge under a 210-wide field.
    m_overlay->show(QRect(o.x() + 210 - w, o.y() + 24, w, kPickerHeight + 8));
    // Puts keyboard focus in the hour column so the keys work as soon as the panel opens.
    m_picker->leftContentView()->tableView()->setFocus();
}

void SLTimePickerMenuView::downbtn()
{
    const bool wasOpen = m_isSelected;
    m_isSelected = !m_isSelected;
    setOpenArrow(m_isSelected);
    if (wasOpen) {
        // Focus returns to the field only if it was inside the picker, so closing never pulls
        // focus from elsewhere.
        const bool hadFocus = m_picker && m_picker->isAncestorOf(QApplication::focusWidget());
        m_overlay->hide();
        if (hadFocus)
            setFocus();
        return;
    }
    // A hidden panel is reused; a new one is built only after a discard or on the first open.
    if (!m_overlay->hasContainer() || !m_picker)
        buildPanel();
    showPanel();
}

void SLTimePickerMenuView::clickTouchBtn()
{
    const bool hadFocus = m_picker && m_picker->isAncestorOf(QApplication::focusWidget());
    // Clearing m_picker together with the discard makes the next downbtn build a fresh panel.
    m_overlay->discard();
    m_picker = nullptr;
    m_isSelected = false;
    setOpenArrow(false);
    if (hadFocus)
        setFocus();
}

void SLTimePickerMenuView::picked(const std::optional<QDateTime> &date)
{
    // An empty date shows the current time in the title, while m_selectedTime stays empty.
    setDefaulttitle(formatted(date.value_or(QDateTime::fromSecsSinceEpoch(WdTimeCalendar::now()))));
    m_selectedTime = date;
    clickTouchBtn();
}
