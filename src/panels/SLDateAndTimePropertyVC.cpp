/*
 * Builds and runs the date/time panel. The options cell is row 0, above the style and layout rows.
 * Every option change goes to the selected elements through optionEdit or editUnguarded. It is
 * also copied into the SLTime that defaultTime returns, so a later Add starts from the same
 * settings. Row 0's height is kept in m_contentOneHeight and follows the cell's expand and reload
 * reports; while m_timeExpand is false it stays at the folded height. addAction puts the
 * MenuHelper date and time patterns on the template and then hands it to the page's add callback.
 */
#include "panels/SLDateAndTimePropertyVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/settings/SLTime.h"
#include "elements/WdTime.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/TimeOptionCell.h"
#include "platform/NotificationCenter.h"
#include "util/SizeModel.h"

#include <QPointer>

namespace {
// Row 0's height while the options block is folded, whatever height the cell reports.
constexpr double kDateAndTimePropertyFolded = 25.5;
// Row 0's first height, the same 360 the header gives m_contentOneHeight, so the panel opens with
// the options shown.
constexpr double kDateAndTimePropertyOptionsAtStart = 360.0;
} // namespace

// The SLTime made here is handed to the base; defaultTime's static_cast back to SLTime relies on
// the base's template being this object.
SLDateAndTimePropertyVC::SLDateAndTimePropertyVC(QWidget *parent)
    : TextKindPropertyVC(Setup{QStringLiteral("日期和时间"), kPanelType, 181, true, 8, QStringLiteral("datetime")},
                         std::make_unique<SLTime>(), false, parent)
{
    setObjectName(QStringLiteral("SLDateAndTimePropertyVC"));
    // The options cell is added before the style and layout rows, so it is row 0, the row that
    // setOptionHeight resizes.
    m_timeOptionCell = new TimeOptionCell;
    m_contentOneHeight = kDateAndTimePropertyOptionsAtStart;
    addRow(m_timeOptionCell, m_contentOneHeight);
    addStyleRow();
    addLayoutRow();
    // dealCallBack captures m_timeOptionCell, so it has to run after the cell exists; finishSetup
    // comes last.
    dealCallBack();
    observeNotices();
    finishSetup();
}

SLDateAndTimePropertyVC::~SLDateAndTimePropertyVC() = default;

// The template that option edits and notices keep in step, and that addAction hands to the page.
SLTime &SLDateAndTimePropertyVC::defaultTime() { return static_cast<SLTime &>(textTemplate()); }

// ---- filling ----

void SLDateAndTimePropertyVC::fillFromLabel(WdLabel &l)
{
    fillStyleRowsFromLabel(l);
    // The options cell reads its values from the label, so it shows what the selection holds.
    m_timeOptionCell->setupObjPropertyWithEditLabel(&l);
}

void SLDateAndTimePropertyVC::fillFromDefaults()
{
    fillStyleRowsFromDefaults();
    // With no label to read, the options cell shows the template's values instead.
    m_timeOptionCell->setupObjPropertyWithTextModel(defaultTime());
}

void SLDateAndTimePropertyVC::setOptionHeight(double height)
{
    // Keeping the member in step lets contentOneHeight report what row 0 was last given.
    m_contentOneHeight = height;
    setRowHeight(0, height);
}

// ---- the options block ----

void SLDateAndTimePropertyVC::optionEdit(const QVariant &value, const QString &key, bool refresh)
{
    // The value goes to the selection first. With refresh set, the label also re-runs
    // checkRefreshTime so shown dates follow the switches; text edits pass false and skip it. The
    // template is updated in every case, even with nothing selected.
    editUnguarded(value, key);
    if (refresh)
        if (WdLabel *l = label())
            l->checkRefreshTime();
    defaultTime().setValueForKey(value, key);
}

// Date or time stays shown: switching one part off shows the other on every
// selected element that hid it, and on the template and the switch.
void SLDateAndTimePropertyVC::displaySwitched(bool date, int on)
{
    // Example: hiding the date (date true, on 0) gives key "displayDate" and other "displayTime".
    const QString key = date ? QStringLiteral("displayDate") : QStringLiteral("displayTime");
    const QString other = date ? QStringLiteral("displayTime") : QStringLiteral("displayDate");
    if (on == 0) {
        // Collects the selected time elements whose other part is already off, the ones that would
        // end up showing nothing.
        DzUndo::ObjectList hidden;
        for (const auto &t : panelTexts())
            if (auto *time = qobject_cast<WdTime *>(t.get()); time && !(date ? time->displayTime() : time->displayDate()))
                hidden.append(WdObjectRef(t));
        if (!hidden.isEmpty()) {
            // Those elements get the other key recorded as true in one undo step on this panel's
            // label, before the switch itself is applied.
            DzUndo::LabelScope scope(label());
            DzUndo::begin();
            DzUndo::addUndoObject(hidden, true, other);
            DzUndo::end();
        }
    }
    // The switch is applied only after the other part was restored, so no element is left with
    // both parts hidden.
    optionEdit(on != 0, key, true);
    // Turning a part on needs no change to the other part.
    if (on != 0)
        return;
    defaultTime().setValueForKey(true, other);
    // The cell's other switch is turned on only if it currently shows off.
    if (date ? !m_timeOptionCell->getDisplayTimeStatus() : !m_timeOptionCell->getDisplayDateStatus())
        date ? m_timeOptionCell->showDisplayTime() : m_timeOptionCell->showDisplayDate();
}

// Switched on, the fixed date and time start at the moment of the switch
// (not the moment the element or the panel was made), in the same step.
void SLDateAndTimePropertyVC::fixedMomentSwitched(bool on)
{
    if (on) {
        // The current moment is split into local parts; the day goes through
        // WdTimeCalendar::storedDay, and hour, minute and second are stored as they are.
        const WdTimeCalendar::LocalTime now = WdTimeCalendar::localTimeOf(WdTimeCalendar::now());
        const qint64 day = WdTimeCalendar::storedDay(now.year, now.month, now.day);
        const QList<QPair<QString, qint64>> moment{{QStringLiteral("dateOffset"), day},
                                                    {QStringLiteral("hourOffset"), now.hour},
                                                    {QStringLiteral("minuteOffset"), now.minute},
                                                    {QStringLiteral("secondOffset"), now.second}};
        // Each offset goes to the selection and to the template, so an Add after the switch starts
        // at the same moment.
        for (const auto &[key, value] : moment) {
            editUnguarded(value, key);
            defaultTime().setValueForKey(value, key);
        }
    }
    // The flag is set after the offsets, with refresh, so the label redraws with the new moment in
    // place.
    optionEdit(on, QStringLiteral("displayDateAndTimeChange"), true);
    // The time-change sub-cell rereads the label so it shows the offsets just written.
    m_timeOptionCell->timeChangeCell()->setupObjPropertyWithEditLabel(label());
}

void SLDateAndTimePropertyVC::dealCallBack()
{
    // Every callback below holds this QPointer, so a report that arrives after the panel is gone
    // does nothing.
    QPointer<SLDateAndTimePropertyVC> self(this);
    TimeOptionCell *o = m_timeOptionCell;
    // Example: expanded 1 with height 400 sets row 0 to 400; expanded 0 sets it to 25.5, whatever
    // height comes with it.
    o->expandCllBack = [self](int expanded, double height) {
        if (!self)
            return;
        self->m_timeExpand = expanded != 0;
        self->setOptionHeight(expanded ? height : kDateAndTimePropertyFolded);
    };
    // A reload keeps the fold: while folded, the reported height is not used until the next
    // expand.
    o->reloadHeightCllBack = [self](int height) {
        if (!self)
            return;
        self->setOptionHeight(self->m_timeExpand ? double(height) : kDateAndTimePropertyFolded);
    };
    o->displayDateCllBack = [self](int v) {
        if (self)
            self->displaySwitched(true, v);
    };
    o->displayTimeCllBack = [self](int v) {
        if (self)
            self->displaySwitched(false, v);
    };
    // flag turns the cell's int into a bool and edits with refresh. Each key is a string literal,
    // so the captured pointer stays valid for the callback's life.
    const auto flag = [self](const char *key) {
        return [self, key](int v) {
            if (self)
                self->optionEdit(v != 0, QString::fromLatin1(key), true);
        };
    };
    o->displayDateAndTimeChangeCllBack = [self](int v) {
        if (self)
            self->fixedMomentSwitched(v != 0);
    };
    o->displayPrefixCllBack = flag("displayPrefix");
    o->displaySuffixCllBack = flag("displaySuffix");
    o->displayCustomTimeFormatCallBack = flag("displayCustomTimeFormat");
    // The same as flag, but for text fields, and without the time refresh.
    const auto text = [self](const char *key) {
        return [self, key](const QString &t) {
            if (self)
                self->optionEdit(t, QString::fromLatin1(key), false);
        };
    };
    o->prefixContentChangeCllBack = text("prefix");
    o->suffixContentChangeCllBack = text("suffix");
    // The key is passed exactly as spelled here.
    o->customTimeFormatChangeCllBack = text("custtomFormat");
}

// ---- pickers and forms ----

void SLDateAndTimePropertyVC::observeNotices()
{
    // A notice from which no day can be read is dropped before any edit.
    observe(
        QStringLiteral("SLSlelctedDateNotic"),
        [this](const Notification &n) {
            const std::optional<QDate> day = QrcodeDateFormatCell::dayOf(n);
            if (!day)
                return;
            // The same calendar day in every zone.
            const qint64 stored = QrcodeDateFormatCell::storedDay(*day);
            // The selection and the template get the same stored day.
            editUnguarded(stored, QStringLiteral("dateOffset"));
            defaultTime().setDateOffset(stored);
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedTimeNotic"),
        [this](const Notification &n) {
            const std::optional<QTime> time = QrcodeTimeFormatCell::timeOf(n);
            if (!time)
                return;
            // Hour, minute and second are written as three separate keys, and each of them also
            // goes to the template.
            editUnguarded(time->hour(), QStringLiteral("hourOffset"));
            editUnguarded(time->minute(), QStringLiteral("minuteOffset"));
            editUnguarded(time->second(), QStringLiteral("secondOffset"));
            defaultTime().setHourOffset(time->hour());
            defaultTime().setMinuteOffset(time->minute());
            defaultTime().setSecondOffset(time->second());
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedDateFormatNotic"),
        [this](const Notification &) {
            // The pattern is read from MenuHelper, not from the notice, and reaches only the
            // selection; addAction copies it to the template later.
            if (const auto &formatter = MenuHelper::shared().dateFormatter())
                editUnguarded(formatter->pattern, QStringLiteral("dateFormat"));
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedTimeFormatNotic"),
        [this](const Notification &) {
            if (const auto &formatter = MenuHelper::shared().timeFormatter())
                editUnguarded(formatter->pattern, QStringLiteral("timeFormat"));
        },
        NoticeScope::ShownPanel);
}

// ---- Add ----

void SLDateAndTimePropertyVC::addAction()
{
    MenuHelper &helper = MenuHelper::shared();
    // Before any form was chosen the app's forms are the first of their lists.
    if (!helper.dateFormatter())
        helper.getSortDateArrayByDateFormat(std::nullopt, std::nullopt);
    if (!helper.timeFormatter())
        helper.getLongTimeArrayByDateFormat(std::nullopt);
    // A pattern is copied onto the template only when a formatter exists after the calls above;
    // otherwise the template keeps the pattern it had.
    SLTime &t = defaultTime();
    if (const auto &f = helper.dateFormatter())
        t.setDateFormat(f->pattern);
    if (const auto &f = helper.timeFormatter())
        t.setTimeFormat(f->pattern);
    // The default height is set only once both patterns are on the template.
    t.setUpDefaultHeight();
    // Without a page callback, Add prepares the template but adds nothing.
    if (m_addDateAndTimeCallBack)
        m_addDateAndTimeCallBack(t);
}
