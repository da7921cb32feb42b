/*
 * Runs the 2D-code inspector with three rows: the symbology chooser, the content-kind chooser and
 * a content row whose cell is swapped for the current kind. m_encodingType and m_qrCodeType mirror
 * the symbology and kind on screen. Each change goes out as an edit to the selected codes and is
 * also written to m_defaultQRCode, which Add passes to the add callback. Kinds 0 to 5 pair with
 * symbology 0 and kinds 6 to 9 with the others, so updateContentRow has to run after either value
 * changes to pick the right cell and height. installBlocks wires the cells' callbacks and
 * observeNotices handles data-column, format, date and time notices.
 */
#include "panels/SLQrCodePropertyVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/KeyValue.h"
#include "label/WdLabel.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLQRCode.h"
#include "elements/CodeContentRules.h"
#include "elements/WdQRCode.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/QrCodePropertyCells.h"
#include "platform/NotificationCenter.h"
#include "util/SizeModel.h"

#include <QPointer>

namespace {
// Row indices in the order the constructor adds the rows.
constexpr int kSymbologyRow = 0;
constexpr int kKindRow = 1;
constexpr int kContentRow = 2;

// Symbology 0 uses kinds 0 to 5, and every other symbology uses kinds 6 to 9; updateContentRow
// applies this split.
bool isQrKind(qint64 kind) { return kind >= 0 && kind <= 5; }
bool isOtherKind(qint64 kind) { return kind >= 6 && kind <= 9; }
} // namespace

SLQrCodePropertyVC::SLQrCodePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("二维码"), kPanelType, 180, true, 12, QStringLiteral("qr")}, parent)
    , m_defaultQRCode(std::make_unique<SLQRCode>())
{
    setObjectName(QStringLiteral("SLQrCodePropertyVC"));
    m_encodingCell = new QrEncodingTypeCell;
    m_titleCell = new QrCodeTitleCell;
    m_textCell = new QrCodeTextCell(this);
    m_phoneCell = new QrCodePhoneCell(this);
    m_emailCell = new QrCodeEmailCell(this);
    m_messageCell = new QrCodeMessageCell(this);
    m_vcardCell = new QrCodevCARDCell(this);
    m_webCell = new QrCodeWebCell(this);
    m_dateCell = new QrcodeDateFormatCell(this);
    m_timeCell = new QrcodeTimeFormatCell(this);
    m_fixDataCell = new QrcodeFixDataCell(this);
    m_serialNumberCell = new QrCodeSerialNumberCell(this);
    // Every content cell starts hidden, before any of them is placed in the content row.
    for (qint64 kind = 0; kind <= 9; ++kind)
        contentCell(kind)->hide();
    addRow(m_encodingCell, kHeaderRowHeight);
    addRow(m_titleCell, kHeaderRowHeight);
    // The content row is added with no cell; the updateContentRow call at the end fills it from
    // the starting values, symbology 0 and kind 0, which give the text cell.
    addRow(nullptr, kContentHeight);
    installBlocks();
    observeNotices();
    finishSetup();
    updateContentRow();
}

SLQrCodePropertyVC::~SLQrCodePropertyVC() = default;

WdObject &SLQrCodePropertyVC::defaultSettings() { return *m_defaultQRCode; }

void SLQrCodePropertyVC::addAction()
{
    if (m_addQrCodeCallBack)
        m_addQrCodeCallBack(*m_defaultQRCode);
}

// Each kind from 0 to 9 maps to one cell; note that 6 is time and 7 is date. Any other value gives
// null, and callers that cast the result rely on the kind being in range.
QWidget *SLQrCodePropertyVC::contentCell(qint64 kind) const
{
    switch (kind) {
    case 0: return m_textCell;
    case 1: return m_phoneCell;
    case 2: return m_emailCell;
    case 3: return m_messageCell;
    case 4: return m_vcardCell;
    case 5: return m_webCell;
    case 6: return m_timeCell;
    case 7: return m_dateCell;
    case 8: return m_fixDataCell;
    case 9: return m_serialNumberCell;
    default: return nullptr;
    }
}

// Returns null while the content row is folded by the kind row's expand callback, even if a cell
// is set in it.
QWidget *SLQrCodePropertyVC::shownContentCell() const
{
    if (!isRowShown(kContentRow))
        return nullptr;
    return rowCell(kContentRow);
}

void SLQrCodePropertyVC::updateContentRow()
{
    // A kind of the other symbology leaves the content row empty.
    const bool belongs = m_encodingType == 0 ? isQrKind(m_qrCodeType) : isOtherKind(m_qrCodeType);
    setRowCell(kContentRow, belongs ? contentCell(m_qrCodeType) : nullptr);
    // The height follows the kind even when the row holds no cell: 750 for the vCard kind 4 and
    // 270 for all others.
    setRowHeight(kContentRow, m_qrCodeType == 4 ? kVcardHeight : kContentHeight);
}

void SLQrCodePropertyVC::fillRows(const WdObject &code)
{
    // The text cell receives the label itself, not just the values of the code.
    m_textCell->setLabel(label());
    m_encodingCell->setupObjPropertyWithQRCode(code);
    m_titleCell->setupObjPropertyWithQRCode(code);
    // Kinds 0 to 5 share the QrContentCell base, so one loop fills them; the date, time,
    // fixed-data and serial-number cells are filled one by one below.
    for (qint64 kind : {0, 1, 2, 3, 4, 5})
        static_cast<QrContentCell *>(contentCell(kind))->setupObjPropertyWithQRCode(code);
    m_dateCell->setupObjPropertyWithQRCode(code);
    m_timeCell->setupObjPropertyWithQRCode(code);
    m_fixDataCell->setupObjPropertyWithQRCode(code);
    m_serialNumberCell->setupObjPropertyWithQRCode(code);
}

void SLQrCodePropertyVC::fillFromLabel(WdLabel &l)
{
    // With nothing selected, or a last selected element that is not a WdQRCode, every row keeps
    // its previous values.
    if (l.selectedChildren().isEmpty())
        return;
    const auto *q = qobject_cast<const WdQRCode *>(l.selectedChildren().last().get());
    if (!q)
        return;
    // The panel takes the code's symbology at once, but the settings take it only together with a
    // changed kind below.
    m_encodingType = q->encodingType();
    fillRows(*q);
    if (q->qrCodeType() != m_qrCodeType) {
        // The settings take symbology and kind together, so an Add never
        // makes a QR code of another symbology's kind.
        m_qrCodeType = q->qrCodeType();
        m_defaultQRCode->setQrCodeType(m_qrCodeType);
        m_defaultQRCode->setEncodingType(m_encodingType);
    }
    // Runs whether or not the kind changed, because the symbology alone can move the content row
    // to another cell or to none.
    updateContentRow();
}

void SLQrCodePropertyVC::fillFromDefaults()
{
    // Only the symbology is reread from the settings; m_qrCodeType keeps the value the panel last
    // set.
    m_encodingType = m_defaultQRCode->encodingType();
    fillRows(*m_defaultQRCode);
    updateContentRow();
}

void SLQrCodePropertyVC::cutStoredContent(qint64 encodingType)
{
    // For one key: a missing limit leaves the key untouched. Otherwise every selected code whose
    // stored text is longer than the limit gets the output of cutToLimit, all in one undo step on
    // the panel's label, and the settings are cut the same way. Example: with a limit of 20, a
    // 25-character value is passed to cutToLimit and a 20-character one is left alone.
    const auto cut = [&](const QString &key, std::optional<int> limit) {
        if (!limit)
            return;
        // Without a label, only the settings are cut.
        if (WdLabel *l = label()) {
            DzUndo::LabelScope scope(l);
            DzUndo::begin();
            for (const auto &e : l->selectedChildren())
                if (auto *q = qobject_cast<WdQRCode *>(e.get())) {
                    // A key with no text counts as empty and is never cut.
                    const QString stored = KeyValue::text(q->valueForKey(key)).value_or(QString());
                    if (stored.size() > *limit)
                        DzUndo::addUndoObject(WdObjectRef(e), CodeContentRules::cutToLimit(stored, *limit), key);
                }
            DzUndo::end();
        }
        const QString own = KeyValue::text(m_defaultQRCode->valueForKey(key)).value_or(QString());
        if (own.size() > *limit)
            m_defaultQRCode->setValueForKey(CodeContentRules::cutToLimit(own, *limit), key);
    };
    cut(QStringLiteral("fixeData"), CodeContentRules::fixedDataLimit(encodingType));
    cut(QStringLiteral("serialNumber"), CodeContentRules::serialNumberLimit(encodingType));
}

void SLQrCodePropertyVC::symbologyChanged(qint64 n)
{
    // Symbology and kind go out as separate edits. A non-zero symbology starts at kind 7 (date)
    // and symbology 0 starts at kind 0 (text), so the new kind always belongs to the new
    // symbology.
    editUnguarded(n, QStringLiteral("encodingType"));
    m_defaultQRCode->setEncodingType(n);
    m_encodingType = n;
    const qint64 kind = n != 0 ? 7 : 0;
    editUnguarded(kind, QStringLiteral("qrCodeType"));
    m_defaultQRCode->setQrCodeType(kind);
    m_qrCodeType = kind;
    // Stored data past the new symbology's limits would not encode.
    cutStoredContent(n);
    // Kind 7 needs a date pattern, which holdShownPattern supplies; for kind 0 it returns at once.
    holdShownPattern(kind);
    // These cells are refilled from the settings because the kind and the cut content have just
    // changed there.
    m_serialNumberCell->setupObjPropertyWithQRCode(*m_defaultQRCode);
    m_fixDataCell->setupObjPropertyWithQRCode(*m_defaultQRCode);
    m_titleCell->setupObjPropertyWithQRCode(*m_defaultQRCode);
    updateContentRow();
}

void SLQrCodePropertyVC::kindChanged(qint64 kind)
{
    // Choosing fixed data or a serial number first clears that key through edit, before the kind
    // edit is sent.
    if (kind == 8)
        edit(QString(), QStringLiteral("fixeData"));
    else if (kind == 9)
        edit(QString(), QStringLiteral("serialNumber"));
    editUnguarded(kind, QStringLiteral("qrCodeType"));
    m_defaultQRCode->setQrCodeType(kind);
    m_qrCodeType = kind;
    // Date and time kinds get the default pattern here if they have none.
    holdShownPattern(kind);
    updateContentRow();
}

void SLQrCodePropertyVC::holdShownPattern(qint64 kind)
{
    // Only the time (6) and date (7) kinds carry a pattern.
    if (kind != 6 && kind != 7)
        return;
    const bool date = kind == 7;
    const QString key = date ? QStringLiteral("dateFormat") : QStringLiteral("timeFormat");
    const QString pattern = date ? SLApply::defaultDatePattern() : SLApply::defaultTimePattern();
    // A missing value and an empty one both count as lacking a pattern.
    const auto lacks = [&key](const WdObject &o) {
        return KeyValue::text(o.valueForKey(key)).value_or(QString()).isEmpty();
    };
    const WdQRCode *shown = nullptr;
    if (WdLabel *l = label()) {
        // Part of the kind change's undo step: the same user action.
        DzUndo::LabelScope scope(l);
        DzUndo::begin();
        // In one undo step, every selected 2D code that lacks the pattern receives the default
        // one; the last selected code becomes the one the row shows.
        for (const auto &e : l->selectedChildren())
            if (auto *q = qobject_cast<WdQRCode *>(e.get())) {
                if (lacks(*q))
                    DzUndo::addUndoObject(WdObjectRef(e), pattern, key);
                shown = q;
            }
        DzUndo::end();
    }
    // The settings receive the same default pattern only when they hold none.
    if (lacks(*m_defaultQRCode))
        m_defaultQRCode->setValueForKey(pattern, key);
    // With no label or no selected 2D code, the row shows the settings instead.
    const WdObject &source = shown ? static_cast<const WdObject &>(*shown) : *m_defaultQRCode;
    if (date)
        m_dateCell->setupObjPropertyWithQRCode(source);
    else
        m_timeCell->setupObjPropertyWithQRCode(source);
}

void SLQrCodePropertyVC::installBlocks()
{
    // Each callback captures a QPointer, so a call that arrives after the panel is destroyed does
    // nothing.
    QPointer<SLQrCodePropertyVC> self(this);
    m_encodingCell->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(kSymbologyRow, open ? kHeaderRowHeight : kFoldedHeaderRowHeight);
    };
    // Folding the kind row also hides the content row, and opening it shows that row again.
    m_titleCell->expandCllBack = [self](bool open) {
        if (!self)
            return;
        self->setRowHeight(kKindRow, open ? kHeaderRowHeight : kFoldedHeaderRowHeight);
        self->setRowShown(kContentRow, open);
    };
    m_encodingCell->editQrEncodingTypeCallBack = [self](qint64 n) {
        if (self)
            self->symbologyChanged(n);
    };
    m_titleCell->editQrTypeCallBack = [self](qint64 kind) {
        if (self)
            self->kindChanged(kind);
    };
    // Builds one edit callback per key, with the key copied into each returned lambda.
    const auto contentEdit = [self](const QString &key) {
        return [self, key](const QString &text) {
            if (self)
                self->edit(text, key);
        };
    };
    // Kinds 6 and 7 are skipped here: date and time values reach the panel through the notices in
    // observeNotices.
    for (qint64 kind : {0, 1, 2, 3, 4, 5, 8, 9}) {
        auto *cell = static_cast<QrContentCell *>(contentCell(kind));
        for (const QString &key : cell->keys())
            cell->setEditCallBack(key, contentEdit(key));
    }
    m_textCell->editContentFormatCallBack = contentEdit(QStringLiteral("textDataFormat"));
    m_textCell->editSelectedDataIndexsCallBack = contentEdit(QStringLiteral("selectedDataIndexs"));
}

void SLQrCodePropertyVC::observeNotices()
{
    // The binding is applied to the selection only when checkIsQrCodeContent holds, but the
    // columns are written to the settings in every case.
    observe(QStringLiteral("EditSelectedDataIndexsNotic"), [this](const Notification &n) {
        const QString columns = noticeText(n);
        if (checkIsQrCodeContent()) {
            editSelected(columns, QStringLiteral("selectedDataIndexs"));
            // A bound QR code shows its data as text; the other symbologies
            // have no text kind and show it as fixed data.
            WdLabel *l = label();
            // These start from the panel's values, so with no selected 2D code the kind and
            // symbology stay as they were.
            qint64 lastKind = m_qrCodeType, lastEncoding = m_encodingType;
            {
                DzUndo::LabelScope scope(l);
                DzUndo::begin();
                for (const auto &e : l->selectedChildren())
                    if (auto *q = qobject_cast<WdQRCode *>(e.get())) {
                        // Example: a code of symbology 0 becomes kind 0 (text) and one of
                        // symbology 2 becomes kind 8 (fixed data); the panel then follows the last
                        // such code.
                        lastKind = q->encodingType() == 0 ? 0 : 8;
                        lastEncoding = q->encodingType();
                        DzUndo::addUndoObject(WdObjectRef(e), lastKind, QStringLiteral("qrCodeType"));
                    }
                DzUndo::end();
            }
            m_qrCodeType = lastKind;
            m_encodingType = lastEncoding;
            m_defaultQRCode->setQrCodeType(lastKind);
            m_defaultQRCode->setEncodingType(lastEncoding);
            updateContentRow();
        }
        m_defaultQRCode->setSelectedDataIndexs(columns);
    });
    observe(QStringLiteral("EditTextDataFormatNotic"), [this](const Notification &n) {
        const QString format = noticeText(n);
        editSelected(format, QStringLiteral("textDataFormat"));
        m_defaultQRCode->setTextDataFormat(format);
    });
    observe(
        QStringLiteral("SLSlelctedDateNotic"),
        [this](const Notification &n) {
            // A notice with no day is ignored; storedDay turns the day into the value stored as
            // dateOffset.
            const std::optional<QDate> day = QrcodeDateFormatCell::dayOf(n);
            if (!day)
                return;
            const qint64 stored = QrcodeDateFormatCell::storedDay(*day);
            editUnguarded(stored, QStringLiteral("dateOffset"));
            m_defaultQRCode->setDateOffset(stored);
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedTimeNotic"),
        [this](const Notification &n) {
            const std::optional<QTime> time = QrcodeTimeFormatCell::timeOf(n);
            if (!time)
                return;
            // Hour, minute and second go out as three separate edits, and each is also written to
            // the settings.
            editUnguarded(time->hour(), QStringLiteral("hourOffset"));
            editUnguarded(time->minute(), QStringLiteral("minuteOffset"));
            editUnguarded(time->second(), QStringLiteral("secondOffset"));
            m_defaultQRCode->setHourOffset(time->hour());
            m_defaultQRCode->setMinuteOffset(time->minute());
            m_defaultQRCode->setSecondOffset(time->second());
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedDateFormatNotic"),
        [this](const Notification &) {
            // Nothing happens when MenuHelper has no date formatter; otherwise its pattern becomes
            // the date format.
            const auto &formatter = MenuHelper::shared().dateFormatter();
            if (!formatter)
                return;
            editUnguarded(formatter->pattern, QStringLiteral("dateFormat"));
            m_defaultQRCode->setDateFormat(formatter->pattern);
        },
        NoticeScope::ShownPanel);
    observe(
        QStringLiteral("SLSlelctedTimeFormatNotic"),
        [this](const Notification &) {
            // Same as the date case, but using the time formatter and the timeFormat key.
            const auto &formatter = MenuHelper::shared().timeFormatter();
            if (!formatter)
                return;
            editUnguarded(formatter->pattern, QStringLiteral("timeFormat"));
            m_defaultQRCode->setTimeFormat(formatter->pattern);
        },
        NoticeScope::ShownPanel);
}

void SLQrCodePropertyVC::resetExcelQRCode()
{
    // Without a label nothing is cleared, not even the settings.
    WdLabel *l = label();
    if (!l)
        return;
    // Each edit reaches every selected 2D code, so once is enough.
    for (const auto &e : l->selectedChildren()) {
        auto *q = qobject_cast<WdQRCode *>(e.get());
        // The edits run only when a selected 2D code has data columns; if none has, nothing is
        // edited.
        if (q && !q->selectedDataIndexs().value_or(QString()).isEmpty()) {
            editUnguarded(QString(), QStringLiteral("selectedDataIndexs"));
            editUnguarded(QString(), QStringLiteral("textDataFormat"));
            return;
        }
    }
}
