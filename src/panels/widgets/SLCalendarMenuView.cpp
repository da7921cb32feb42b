/*
 * Implements a date drop-down: a field that opens a floating month calendar below itself and shows
 * the chosen date in the app's date format. The calendar keeps a 42-cell grid of the shown month,
 * padded with days of the neighbouring months, and a separate selected date; arrows, keys and cell
 * clicks change these. Done or Today posts the selected date as a notification, and the field's
 * title changes only through its observer of that notification. The field closes the overlay on
 * panel scroll, on a change of selected child, and through the calendar's own callbacks.
 */
#include "panels/widgets/SLCalendarMenuView.h"

#include "context/MenuHelper.h"
#include "elements/WdTimeCalendar.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/FloatingOverlay.h"
#include "platform/NotificationCenter.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

QString tr_(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

// Grid origin and pitch: column i starts at 15 + 26.25·i and row r at 62 + 24·r. The last column
// starts at 172.5, and its 18-wide cell ends at 190.5, inside the 210 width.
constexpr int kGridX = 15;
constexpr int kGridY = 62;
constexpr double kColumn = 26.25;
constexpr double kCalendarMenuRow = 24;

QDate today()
{
    // Today is taken from the app's calendar clock, converted to local time.
    const WdTimeCalendar::LocalTime t = WdTimeCalendar::localTimeOf(WdTimeCalendar::now());
    return QDate(int(t.year), t.month, t.day);
}

// A year (double) or month (single) step drawn as chevrons.
class StepArrow : public QAbstractButton {
public:
    StepArrow(bool forward, bool twice, QWidget *parent)
        : QAbstractButton(parent)
        , m_forward(forward)
        , m_twice(twice)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(underMouse() ? Theme::Accent.color() : Theme::Text.color(), 1.2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        // A 9×9 box centred in the button holds the chevrons, each 3 wide. A single chevron starts
        // 3 in; a double pair starts at 1.5 and 5.5.
        const QRectF box((width() - 9) / 2.0, (height() - 9) / 2.0, 9, 9);
        const int n = m_twice ? 2 : 1;
        for (int i = 0; i < n; ++i) {
            const double x = box.left() + (m_twice ? 1.5 + i * 4 : 3);
            QPainterPath path;
            // Forward chevrons point right, with the tip at the box's vertical centre; backward
            // ones are the mirror image.
            if (m_forward) {
                path.moveTo(x, box.top() + 1);
                path.lineTo(x + 3, box.center().y());
                path.lineTo(x, box.bottom() - 1);
            } else {
                path.moveTo(x + 3, box.top() + 1);
                path.lineTo(x, box.center().y());
                path.lineTo(x + 3, box.bottom() - 1);
            }
            p.drawPath(path);
        }
    }

private:
    bool m_forward;
    bool m_twice;
};

QPushButton *flatButton(const QString &text, bool primary, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    // Primary buttons get 12 points, or 7.5 when MenuHelper::isPLLanguage holds.
    f.setPointSizeF(primary && MenuHelper::isPLLanguage() ? 7.5 : 12);
    // Secondary buttons override that with 10.5, or 7.5 under the same check.
    if (!primary)
        f.setPointSizeF(MenuHelper::isPLLanguage() ? 7.5 : 10.5);
    b->setFont(f);
    b->setStyleSheet(primary ? QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 2px; padding: 0px; }"
                                              "QPushButton:focus { border: 1px solid %2; }")
                                   .arg(Theme::Primary.name(), Theme::Text.name())
                             : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; padding: 0px;"
                                              " border-radius: 2px; } QPushButton:focus { border-color: %2; }")
                                   .arg(Theme::Text.name(), Theme::Accent.name()));
    return b;
}

} // namespace

// ---- day cell ----

LXMCalendarDayCell::LXMCalendarDayCell(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The size is fixed at 18×18; the 17×17 box painted below assumes it.
    resize(18, 18);
}

void LXMCalendarDayCell::configureWithSignModel(const LXMSignModel &model)
{
    m_model = model;
    setText(model.dayText);
    // The accessible name is the cell's date in ISO form, built from the model's year, month and
    // day.
    setAccessibleName(QDate(int(model.year), int(model.month), int(model.day)).toString(Qt::ISODate));
    update();
}

void LXMCalendarDayCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, 17, 17);
    // A selected cell gets a filled square and today's cell an outline; one cell can show both.
    if (m_model.isSelected)
        p.fillRect(box, Theme::Primary.color());
    const QDate d(int(m_model.year), int(m_model.month), int(m_model.day));
    if (d == today()) {
        p.setPen(QPen(Theme::Disabled.color(), 1));
        p.drawRect(box);
    }
    QFont f = font();
    f.setPointSizeF(10);
    p.setFont(f);
    // signType 0 marks days of the shown month and is drawn in text colour; the padding days (sign
    // 2) use the ruler ink.
    p.setPen(m_model.signType == 0 ? Theme::Text.color() : Theme::RulerInk.color());
    p.drawText(rect(), Qt::AlignCenter, m_model.dayText);
}

// ---- month ----

LXMCalendarView::LXMCalendarView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LXMCalendarView"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr_("选择日期"));
    resize(210, 240);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("calendarTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    m_titleLabel->setGeometry(50, 6, 110, 18);
    // Each entry gives the arrow direction, single or double, x position, label key and step
    // action. The right-hand pair mirrors the left at 6 and 24 from the edge, each 15 wide.
    const struct {
        bool forward, twice;
        int x;
        const char *name;
        void (LXMCalendarView::*action)();
    } steps[] = {
        {false, true, 6, "上一年", &LXMCalendarView::preYearsAction},
        {false, false, 24, "上一月", &LXMCalendarView::preAction},
        {true, false, 210 - 24 - 15, "下一月", &LXMCalendarView::nextAction},
        {true, true, 210 - 6 - 15, "下一年", &LXMCalendarView::nextYearsAction},
    };
    for (const auto &s : steps) {
        auto *b = new StepArrow(s.forward, s.twice, this);
        b->setGeometry(s.x, 7, 15, 15);
        b->setAccessibleName(tr_(s.name));
        b->setToolTip(b->accessibleName());
        connect(b, &QAbstractButton::clicked, this, s.action);
        m_steps << b;
    }
    const bool cn = MenuHelper::isCNLanguage();
    const char *weekdays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    for (int i = 0; i < 7; ++i) {
        QString name = tr_(weekdays[i]);
        // When the CN check holds, only the last character of each weekday label is kept.
        if (cn)
            name = name.right(1);
        auto *l = new QLabel(name, this);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSizeF(9);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
        // Each label starts 4 left of its column and is 26 wide, so its centre, at column + 9,
        // lies over the centre of the 18-wide day cell.
        l->setGeometry(int(kGridX + i * kColumn - 4), 40, 26, 16);
    }
    for (int i = 0; i < 42; ++i) {
        auto *cell = new LXMCalendarDayCell(this);
        // Cell i goes to column i % 7 and row i / 7. For example, cell 9 lands in column 2, row 1,
        // at (67, 86) after truncation.
        cell->move(int(kGridX + (i % 7) * kColumn), int(kGridY + (i / 7) * kCalendarMenuRow));
        connect(cell, &QAbstractButton::clicked, this, [this, i] { selectItem(i); });
        m_cells << cell;
    }
    const bool wide = MenuHelper::isDEOrSPLanguage();
    // The Done and Clear buttons are 72 wide when the DE/SP check holds and 53 otherwise.
    const int buttonW = wide ? 72 : 53;
    m_doneButton = flatButton(tr_("确认"), true, this);
    // Done sits 6 from the right edge at y 211 (240 − 33 + 4), inside the 33-high footer below the
    // divider. Clear sits 6 to its left.
    m_doneButton->setGeometry(210 - 6 - buttonW, 240 - 33 + 4, buttonW, 21);
    connect(m_doneButton, &QPushButton::clicked, this, &LXMCalendarView::doneAction);
    m_clearButton = flatButton(tr_("清空"), false, this);
    m_clearButton->setGeometry(m_doneButton->x() - 6 - buttonW, m_doneButton->y(), buttonW, 21);
    connect(m_clearButton, &QPushButton::clicked, this, &LXMCalendarView::clearAction);
    m_todayButton = new QPushButton(tr_("选择今天"), this);
    m_todayButton->setCursor(Qt::PointingHandCursor);
    QFont tf = m_todayButton->font();
    tf.setPointSizeF(wide ? 9 : 10.5);
    m_todayButton->setFont(tf);
    m_todayButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: none; padding: 0px;"
                                                " text-align: left; } QPushButton:focus { color: %2; }")
                                     .arg(Theme::Text.name(), Theme::Accent.name()));
    const int todayX = (MenuHelper::isENGLanguage() || wide) ? 6 : 15;
    // room is the width left of Clear. With 53-wide buttons, Done is at 151, Clear at 92, and room
    // is 92 − 6 − 15 = 71.
    const int room = m_clearButton->x() - 6 - todayX;
    // A long translation takes a smaller font rather than losing letters.
    while (tf.pointSizeF() > 7.5 && QFontMetrics(tf).horizontalAdvance(m_todayButton->text()) + 4 > room) {
        // The font shrinks by 0.5 until the text plus 4 fits in room, but it stops at 7.5 even if
        // the text still does not fit.
        tf.setPointSizeF(tf.pointSizeF() - 0.5);
        m_todayButton->setFont(tf);
    }
    m_todayButton->setGeometry(todayX, m_doneButton->y(), room, 21);
    connect(m_todayButton, &QPushButton::clicked, this, &LXMCalendarView::selectedToday);
    const QDate now = today();
    // setCurrentDate's reload finds the grid still empty and marks nothing. The month setup that
    // follows builds the grid and marks today.
    setCurrentDate(now);
    setupWithMonthDateComponents(now.year(), now.month());
}

void LXMCalendarView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::ListPanel.color());
    p.drawRoundedRect(QRectF(rect()), 3, 3);
    QColor line = Theme::Frame.color();
    line.setAlphaF(0.2);
    // Divider lines sit under the header at y 30 and above the footer, 33 from the bottom; both
    // are drawn at 20% alpha.
    p.fillRect(QRectF(0, 30, width(), 0.5), line);
    p.fillRect(QRectF(0, height() - 33 - 0.5, width(), 0.5), line);
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void LXMCalendarView::setCurrentDate(const QDate &date)
{
    // Invalid dates are ignored. A valid one moves only the selection marks, not the shown month.
    if (!date.isValid())
        return;
    m_selectedYear = date.year();
    m_selectedMonth = date.month();
    m_selectedDay = date.day();
    reloadCells();
}

void LXMCalendarView::setupWithMonthDateComponents(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    m_year = year;
    m_month = month;
    m_dataArray.clear();
    // dayOfWeek is 1 for Monday, so a month that starts on a Sunday gets 6 leading days from the
    // previous month.
    m_frontBlankCount = first.dayOfWeek() - 1; // Monday first
    m_dayCount = first.daysInMonth();
    auto add = [this](const QDate &d, qint64 sign) {
        LXMSignModel m;
        m.dayText = QString::number(d.day());
        m.signType = sign;
        m.year = d.year();
        m.month = d.month();
        m.day = d.day();
        m_dataArray << m;
    };
    for (qint64 k = m_frontBlankCount; k >= 1; --k)
        add(first.addDays(-k), 2);
    for (int d = 0; d < m_dayCount; ++d)
        add(first.addDays(d), 0);
    // Trailing days fill the grid to 42. The largest lead plus month is 6 + 31 = 37, leaving 5, so
    // this count is never negative.
    m_backBlankCount = 42 - m_dataArray.size();
    for (qint64 i = 0; i < m_backBlankCount; ++i)
        add(first.addDays(m_dayCount + i), 2);
    updateMonthLabel();
    reloadCells();
}

QString LXMCalendarView::titleText() const
{
    return m_titleLabel->text();
}

void LXMCalendarView::updateMonthLabel()
{
    const QString y = QString::number(m_year);
    const QString m = QString::number(m_month);
    // Outside the CN check the title is year-month, with the month written without a leading zero.
    m_titleLabel->setText(MenuHelper::isCNLanguage() ? y + u'年' + m + u'月' : y + u'-' + m);
}

void LXMCalendarView::reloadCells()
{
    for (int i = 0; i < m_dataArray.size() && i < m_cells.size(); ++i) {
        LXMSignModel &m = m_dataArray[i];
        // The selection is matched by year, month and day, so a selected day that appears as
        // padding of a neighbouring month is marked too.
        m.isSelected = m.year == m_selectedYear && m.month == m_selectedMonth && m.day == m_selectedDay;
        m_cells[i]->configureWithSignModel(m);
    }
}

void LXMCalendarView::stepMonths(int months)
{
    // The step starts from the first of the month, so no day overflow occurs. A result outside
    // years 1–9999 is refused and the view stays as it is.
    const QDate shown = QDate(m_year, m_month, 1).addMonths(months);
    if (shown.isValid() && shown.year() >= 1 && shown.year() <= 9999)
        setupWithMonthDateComponents(shown.year(), shown.month());
}

void LXMCalendarView::preYearsAction() { stepMonths(-12); }
void LXMCalendarView::nextYearsAction() { stepMonths(12); }
void LXMCalendarView::preAction() { stepMonths(-1); }
void LXMCalendarView::nextAction() { stepMonths(1); }

void LXMCalendarView::selectItem(int index)
{
    // Cell indexes outside the built grid are ignored.
    if (index < 0 || index >= m_dataArray.size())
        return;
    const LXMSignModel &m = m_dataArray[index];
    m_selectedYear = m.year;
    m_selectedMonth = m.month;
    m_selectedDay = m.day;
    reloadCells();
}

void LXMCalendarView::doneAction()
{
    // Done reports by notification, with year, month and day as userInfo keys; the field's
    // observer turns them into its title. The close block runs after the post.
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedDateNotic"), nullptr,
                                      {{QStringLiteral("year"), m_selectedYear},
                                       {QStringLiteral("month"), m_selectedMonth},
                                       {QStringLiteral("day"), m_selectedDay}});
    if (m_callBack)
        m_callBack();
}

void LXMCalendarView::clearAction()
{
    // Clearing is left entirely to the block; the calendar's own selection stays.
    if (m_clearCallBack)
        m_clearCallBack();
}

void LXMCalendarView::selectedToday()
{
    const QDate now = today();
    m_selectedYear = now.year();
    m_selectedMonth = now.month();
    m_selectedDay = now.day();
    // Today selects and confirms in one step, without rebuilding the shown month.
    doneAction();
}

void LXMCalendarView::keyPressEvent(QKeyEvent *event)
{
    QDate chosen = selectedDay();
    switch (event->key()) {
    // Arrow keys move the selection by a day or a week. PageUp and PageDown move only the shown
    // month, Enter confirms, and all other keys go to QWidget.
    case Qt::Key_Left: chosen = chosen.addDays(-1); break;
    case Qt::Key_Right: chosen = chosen.addDays(1); break;
    case Qt::Key_Up: chosen = chosen.addDays(-7); break;
    case Qt::Key_Down: chosen = chosen.addDays(7); break;
    case Qt::Key_PageUp: preAction(); return;
    case Qt::Key_PageDown: nextAction(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: doneAction(); return;
    default: QWidget::keyPressEvent(event); return;
    }
    if (!chosen.isValid())
        return;
    // A move that leaves the shown month also rebuilds the grid at the new month, for example
    // Right from the last day of the month.
    setCurrentDate(chosen);
    if (chosen.year() != m_year || chosen.month() != m_month)
        setupWithMonthDateComponents(chosen.year(), chosen.month());
}

// ---- the field ----

SLCalendarMenuView::SLCalendarMenuView(const QString &title, QWidget *parent)
    : DropDownField(title.isNull() ? QString() : title, parent)
{
    setObjectName(QStringLiteral("SLCalendarMenuView"));
    // The overlay is given a callback into clickTouchBtn, which closes the menu.
    m_overlay = new FloatingOverlay(this, FloatingOverlay::Host::RightView, [this] { clickTouchBtn(); });
    auto &center = NotificationCenter::shared();
    // A panel scroll or a change of the selected child closes an open calendar.
    center.addObserver(this, QStringLiteral("SLDidScrollNotic"), [this](const Notification &) { close(); });
    center.addObserver(this, QStringLiteral("DidRevicedSelectChildNotification"),
                       [this](const Notification &) { close(); });
    center.addObserver(this, QStringLiteral("SLSlelctedDateFormatNotic"),
                       [this](const Notification &) { slelctedDateFormatNotic(); });
    center.addObserver(this, QStringLiteral("SLSlelctedDateNotic"), [this](const Notification &n) {
        QVariantMap v = n.userInfo;
        // The date may come flat in userInfo or nested under "object"; both shapes are read.
        if (const auto o = v.constFind(QStringLiteral("object")); o != v.constEnd())
            v = o->toMap();
        const QDate d(v.value(QStringLiteral("year")).toInt(), v.value(QStringLiteral("month")).toInt(),
                      v.value(QStringLiteral("day")).toInt());
        // A date that fails to build, such as month 0 from a missing key, is ignored.
        if (d.isValid())
            slelctedDateNotic(d);
    });
    m_currentDate = today();
}

SLCalendarMenuView::~SLCalendarMenuView() = default;

QWidget *SLCalendarMenuView::containerView() const
{
    // Returns null until the overlay has a container; the first open creates it.
    return m_overlay->hasContainer() ? const_cast<FloatingOverlay *>(m_overlay)->container() : nullptr;
}

QString SLCalendarMenuView::formatted(const QDate &day) const
{
    const auto &formatter = MenuHelper::shared().dateFormatter();
    // The day is formatted at noon through the app's date formatter. A missing formatter, a
    // missing moment or an empty sample each fall back to the ISO text.
    const std::optional<qint64> moment = WdTimeCalendar::momentOf(day.year(), day.month(), day.day(), 12, 0, 0);
    if (!formatter || !moment)
        return day.toString(Qt::ISODate);
    const QString text = DateFormatLists::sample(*formatter, *moment);
    return text.isEmpty() ? day.toString(Qt::ISODate) : text;
}

void SLCalendarMenuView::setCurrentDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_currentDate = date;
    // Before the first open there is no calendar. The date is kept in m_currentDate and applied
    // when the calendar is built.
    if (m_calendarView) {
        m_calendarView->setupWithMonthDateComponents(date.year(), date.month());
        m_calendarView->setCurrentDate(date);
    }
}

void SLCalendarMenuView::downbtn()
{
    // Pressing the field while the calendar is open closes it.
    if (m_isSelected) {
        close();
        return;
    }
    m_isSelected = true;
    setOpenArrow(true);
    // The calendar is built once, on the first open, inside the overlay container, and reused
    // after that.
    if (!m_calendarView) {
        SLBaseView *frame = m_overlay->container();
        frame->setObjectName(QStringLiteral("SLCalendarMenuFrame"));
        m_contentView = frame;
        m_calendarView = new LXMCalendarView(frame);
        m_calendarView->setGeometry(0, 0, 210, 240);
        m_calendarView->setCurrentDate(m_currentDate);
        m_calendarView->setupWithMonthDateComponents(m_currentDate.year(), m_currentDate.month());
        m_calendarView->setCallBack([this] { clickTouchBtn(); });
        m_calendarView->setClearCallBack([this] {
            // Clear drops the stored date before the host's clear block runs; the title is not
            // changed here.
            m_selectedDate.reset();
            if (m_clearCallBack)
                m_clearCallBack();
            clickTouchBtn();
        });
    }
    const QPoint o = m_overlay->ownerOrigin();
    // The overlay opens 210×240 at the owner's origin, 32 lower (24 for the field plus an 8 gap).
    m_overlay->show(QRect(o.x(), o.y() + 24 + 8, 210, 240));
    // Focus moves into the calendar so that arrow keys and Enter reach its keyPressEvent at once.
    m_calendarView->setFocus();
}

void SLCalendarMenuView::close()
{
    // Closing an already closed menu does nothing, so repeated notifications are harmless.
    if (!m_isSelected)
        return;
    m_isSelected = false;
    setOpenArrow(false);
    // Focus is checked before hide, while it can still be inside the calendar; if it was there,
    // the field takes it back.
    const bool hadFocus = m_calendarView && m_calendarView->isAncestorOf(QApplication::focusWidget());
    m_overlay->hide();
    if (hadFocus || (m_calendarView && m_calendarView->hasFocus()))
        setFocus();
}

void SLCalendarMenuView::clickTouchBtn()
{
    close();
}

void SLCalendarMenuView::slelctedDateNotic(const QDate &day)
{
    m_selectedDate = day;
    // The title shows the date in the app's format; the calendar keeps its own selection apart
    // from this.
    setDefaulttitle(formatted(day));
}

void SLCalendarMenuView::slelctedDateFormatNotic()
{
    // After a format change the title is redrawn; with no date picked, or after Clear, it shows
    // today in the new format.
    setDefaulttitle(formatted(m_selectedDate.value_or(today())));
}
