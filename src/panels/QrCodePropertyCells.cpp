/*
 * Builds the 2D-code panel's property rows: a symbology menu, a content-kind menu, and text-field
 * rows that all derive from QrContentCell. No row writes into a code; each hands choices or text
 * to callbacks set by its owner, and setupObjPropertyWithQRCode refreshes a row from a WdQRCode or
 * SLQRCode. QrContentCell stacks fields top to bottom in addField order and, per field, tracks
 * what the box last held and last reported so that a refill echoing the user's own edit does not
 * overwrite the box. Edits flow through textDidChange, which enforces limits, then handleEdit,
 * then report. Subclasses change behaviour by overriding marked, handleEdit and
 * setupObjPropertyWithQRCode.
 */
#include "panels/QrCodePropertyCells.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document/KeyValue.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/CodeContentRules.h"
#include "elements/WdQRCode.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "render/edit/CodeContentTags.h"
#include "ui/Theme.h"
#include "ui/TypedBoxes.h"
#include "util/SizeModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>

namespace {

using PanelRowPieces::caption;

// Symbology menu order; the position is not the value. The names as their
// standards write them (the list once read "QrCode", "PDF 417", "HANXIN").
struct Symbology {
    const char *title;
    // The value kept in the code's "encodingType"; for example "PDF417" is second in the menu but
    // stores 2, and "Han Xin" third but stores 1.
    qint64 encodingType;
};
constexpr Symbology kSymbologies[] = {{"QR Code", 0}, {"PDF417", 2}, {"Han Xin", 1}, {"Data Matrix", 3}};

struct Kind {
    // A DzLanguage key, shown translated except for the vCARD entry.
    const char *key;
    qint64 qrCodeType;
};
// QR Code offers the values 0 to 5; the other symbologies offer 6 to 9. setupObjPropertyWithQRCode
// relies on these ranges to decide whether a code's kind belongs to the list shown.
constexpr Kind kQrKinds[] = {{"文本", 0}, {"电话", 1}, {"电子邮件", 2}, {"短信", 3}, {"vCARD", 4}, {"网页", 5}};
constexpr Kind kOtherKinds[] = {{"日期", 7}, {"时间", 6}, {"固定数据", 8}, {"序号", 9}};

QString kindTitle(const Kind &k)
{
    // "vCARD" is a name, shown as the format writes it in every language.
    return qstrcmp(k.key, "vCARD") == 0 ? QStringLiteral("vCard") : DzLanguage::stringForKey(k.key);
}

qint64 integerOf(const WdObject &code, const char *key)
{
    // A missing or non-numeric value converts to 0, so a code with no "encodingType" is treated as
    // QR Code.
    return code.valueForKey(QString::fromLatin1(key)).toLongLong();
}

void fillCellBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    w->setPalette(pal);
}

} // namespace

// ---- symbology row ----

QrEncodingTypeCell::QrEncodingTypeCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QrEncodingTypeCell"));
    fillCellBackground(this);
    for (const Symbology &s : kSymbologies)
        m_qrCodeTypeArr.append(SizeModel::row(QString::fromLatin1(s.title), 0, s.encodingType == 0));
    m_header = new PanelRowHeader(DzLanguage::stringForKey("类型"), 66, this);
    m_header->button()->setObjectName(QStringLiteral("qrSymbologyExpand"));
    // The menu starts titled by value 0, "QR Code", until a code is shown.
    m_menu = new SLDownMenuView(m_qrCodeTypeArr, titleOf(0), false, this);
    m_menu->setObjectName(QStringLiteral("qrSymbologyMenu"));
    m_menu->setGeometry(12, 39, 210, 24);
    m_menu->setSelectedCallBack([this](const Entry &e) {
        if (!e)
            return;
        // The title is mapped back to its value; an unknown title or an unset callback does
        // nothing.
        if (const auto type = encodingTypeOf(e->titleStr()); type && editQrEncodingTypeCallBack)
            editQrEncodingTypeCallBack(*type);
    });
    // Expanding shows or hides the menu before the owner's callback runs, so the owner sees the
    // final visibility.
    m_header->expandCllBack = [this](bool open) {
        m_menu->setVisible(open);
        if (expandCllBack)
            expandCllBack(open);
    };
}

QString QrEncodingTypeCell::titleOf(qint64 encodingType)
{
    for (const Symbology &s : kSymbologies)
        if (s.encodingType == encodingType)
            return QString::fromLatin1(s.title);
    // An unknown value gives an empty title, which callers treat as "leave the menu alone".
    return {};
}

std::optional<qint64> QrEncodingTypeCell::encodingTypeOf(const QString &title)
{
    for (const Symbology &s : kSymbologies)
        if (title == QLatin1String(s.title))
            return s.encodingType;
    return std::nullopt;
}

void QrEncodingTypeCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const QString title = titleOf(integerOf(code, "encodingType"));
    // For example, encodingType 5 has no title, so the menu keeps whatever it showed.
    if (!title.isEmpty())
        m_menu->setDefaulttitle(title);
}

// ---- content-kind row ----

QrCodeTitleCell::QrCodeTitleCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QrCodeTitleCell"));
    fillCellBackground(this);
    for (const Kind &k : kQrKinds)
        m_qrCodeTypeArr.append(SizeModel::row(kindTitle(k), 0, k.qrCodeType == 0));
    for (const Kind &k : kOtherKinds)
        m_qrFormatArr.append(SizeModel::row(kindTitle(k), 0, k.qrCodeType == 7));
    m_header = new PanelRowHeader(DzLanguage::stringForKey("格式"), 66, this);
    m_header->button()->setObjectName(QStringLiteral("qrKindExpand"));
    m_codeTypeMenuView = new SLDownMenuView(m_qrCodeTypeArr, DzLanguage::stringForKey("文本"), false, this);
    m_codeTypeMenuView->setObjectName(QStringLiteral("qrKindMenu"));
    m_qrFormatMenuView = new SLDownMenuView(m_qrFormatArr, DzLanguage::stringForKey("日期"), false, this);
    m_qrFormatMenuView->setObjectName(QStringLiteral("qrOtherKindMenu"));
    // Both menus share one place; showList keeps at most one visible, chosen by the shown code's
    // symbology.
    for (SLDownMenuView *menu : {m_codeTypeMenuView, m_qrFormatMenuView}) {
        menu->setGeometry(12, 39, 210, 24);
        // Captured per menu so a title is looked up only in the table that built that menu.
        const bool qrList = menu == m_codeTypeMenuView;
        menu->setSelectedCallBack([this, qrList](const Entry &e) {
            if (!e)
                return;
            if (const auto kind = kindOf(e->titleStr(), qrList); kind && editQrTypeCallBack)
                editQrTypeCallBack(*kind);
        });
    }
    m_header->expandCllBack = [this](bool open) {
        showList();
        if (expandCllBack)
            expandCllBack(open);
    };
    // Run once so both menus start hidden unless the header is already expanded.
    showList();
}

QString QrCodeTitleCell::titleOf(qint64 qrCodeType)
{
    // The two tables hold disjoint values, so searching QR kinds first never hides an other-kind
    // match.
    for (const Kind &k : kQrKinds)
        if (k.qrCodeType == qrCodeType)
            return kindTitle(k);
    for (const Kind &k : kOtherKinds)
        if (k.qrCodeType == qrCodeType)
            return kindTitle(k);
    return {};
}

std::optional<qint64> QrCodeTitleCell::kindOf(const QString &title, bool qrList)
{
    // Compares the translated title, the same text kindTitle put in the menu rows, so lookup works
    // in any UI language.
    const auto find = [&](const auto &list) -> std::optional<qint64> {
        for (const Kind &k : list)
            if (kindTitle(k) == title)
                return k.qrCodeType;
        return std::nullopt;
    };
    return qrList ? find(kQrKinds) : find(kOtherKinds);
}

SLDownMenuView *QrCodeTitleCell::shownMenu() const
{
    // Null when collapsed, otherwise the menu showList made visible.
    if (!m_header->isExpand())
        return nullptr;
    return m_encodingType == 0 ? m_codeTypeMenuView : m_qrFormatMenuView;
}

void QrCodeTitleCell::showList()
{
    const bool open = m_header->isExpand();
    m_codeTypeMenuView->setVisible(open && m_encodingType == 0);
    m_qrFormatMenuView->setVisible(open && m_encodingType != 0);
}

void QrCodeTitleCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    // Must be stored before showList, which picks the list from it.
    m_encodingType = integerOf(code, "encodingType");
    m_qrCodeType = integerOf(code, "qrCodeType");
    showList();
    const bool qr = m_encodingType == 0;
    // A kind outside the shown list's range, such as a QR code holding 7, leaves that menu's title
    // unchanged.
    const bool belongs = qr ? (m_qrCodeType >= 0 && m_qrCodeType <= 5) : (m_qrCodeType >= 6 && m_qrCodeType <= 9);
    if (belongs)
        (qr ? m_codeTypeMenuView : m_qrFormatMenuView)->setDefaulttitle(titleOf(m_qrCodeType));
}

// ---- content rows ----

struct QrContentCell::Field {
    // A copy, so setLimit can change this field's limit without touching the caller's setup.
    FieldSetup setup;
    PropertyTextView *box = nullptr;
    // Null unless the setup asked for a counter; likewise mark.
    QLabel *counter = nullptr;
    InvalidDataMark *mark = nullptr;
    // The owner's per-field edit callback; report calls it only when set.
    std::function<void(const QString &)> block;
    // What the box holds since its last fill or kept edit, and what it
    // reported last.
    QString held;
    QString reported;
};

QrContentCell::QrContentCell(const QString &name, int height, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    fillCellBackground(this);
    resize(234, height);
    // Fixed width of 234; the height comes from each subclass, sized for its fields.
    setMinimumWidth(234);
}

// Fields are plain heap objects owned by the list; their widgets are children of this cell.
QrContentCell::~QrContentCell() { qDeleteAll(m_fields); }

void QrContentCell::addField(const FieldSetup &setup)
{
    auto *f = new Field;
    f->setup = setup;
    auto *cap = caption(DzLanguage::stringForKey(setup.captionKey.toUtf8().constData()), 12, Theme::Disabled, this);
    cap->move(12, m_y);
    cap->adjustSize();
    // Layout example: a 16-pixel caption moves m_y down 22, a box of height 66 another 66, a
    // counter of 14 another 20, and the closing gap 12, so the next field starts 120 pixels lower.
    m_y += cap->height() + 6;
    f->box = PanelRowPieces::contentBox(this, QRect(12, m_y, 210, setup.boxHeight), QStringLiteral("123"),
                                        setup.wheelToPanel);
    f->box->setObjectName(QStringLiteral("qrBox_") + setup.key);
    m_y += setup.boxHeight;
    if (setup.counter) {
        f->counter = caption(QString(), 10.5, Theme::Disabled, this);
        f->counter->setObjectName(QStringLiteral("qrCounter_") + setup.key);
        // As wide as the box above it, as tall as its font.
        const int h = std::max(14, f->counter->fontMetrics().height());
        f->counter->setGeometry(12, m_y + 6, 210, h);
        m_y += 6 + h;
    }
    if (setup.mark) {
        f->mark = new InvalidDataMark(this);
        f->mark->setObjectName(QStringLiteral("qrMark_") + setup.key);
        f->mark->setRoom(QRect(12, m_y + 6, 210, 15));
        m_y += 6 + f->mark->height();
    }
    m_y += 12;
    // Taken as the baseline that excessOfEdit compares against on the first edit.
    f->held = f->box->toPlainText();
    m_fields.append(f);
    refreshCounter(setup.key);
    // Programmatic fills set m_filling, so only user edits reach textDidChange.
    connect(f->box, &QTextEdit::textChanged, this, [this, f] {
        if (!m_filling)
            textDidChange(*f);
    });
}

QStringList QrContentCell::keys() const
{
    QStringList out;
    for (const Field *f : m_fields)
        out << f->setup.key;
    return out;
}

QrContentCell::Field *QrContentCell::fieldOf(const QString &key) const
{
    // First match wins; an unknown key gives null, and every public accessor then returns an empty
    // value.
    for (Field *f : m_fields)
        if (f->setup.key == key)
            return f;
    return nullptr;
}

PropertyTextView *QrContentCell::box(const QString &key) const
{
    const Field *f = fieldOf(key);
    return f ? f->box : nullptr;
}

void QrContentCell::setEditCallBack(const QString &key, std::function<void(const QString &)> block)
{
    if (Field *f = fieldOf(key))
        f->block = std::move(block);
}

QString QrContentCell::counterText(const QString &key) const
{
    const Field *f = fieldOf(key);
    return f && f->counter ? f->counter->text() : QString();
}

bool QrContentCell::isMarkShown(const QString &key) const
{
    const Field *f = fieldOf(key);
    return f && f->mark && !f->mark->isHidden();
}

std::optional<int> QrContentCell::limit(const QString &key) const
{
    const Field *f = fieldOf(key);
    return f ? f->setup.limit : std::nullopt;
}

void QrContentCell::setLimit(const QString &key, std::optional<int> limit)
{
    if (Field *f = fieldOf(key)) {
        f->setup.limit = limit;
        // Refreshed at once so the counter shows the new limit without waiting for an edit.
        refreshCounter(key);
    }
}

QString QrContentCell::textOf(const QString &key) const
{
    const Field *f = fieldOf(key);
    return f ? f->box->toPlainText() : QString();
}

void QrContentCell::refreshCounter(const QString &key)
{
    Field *f = fieldOf(key);
    if (!f || !f->counter)
        return;
    // Before a symbology set the limit the counter stays empty.
    f->counter->setText(f->setup.limit ? CodeContentRules::counterText(f->box->toPlainText().size(), *f->setup.limit)
                                       : QString());
}

// No field is marked by default; subclasses decide per key.
bool QrContentCell::marked(const QString &) const { return false; }

void QrContentCell::refreshMarks()
{
    for (Field *f : m_fields)
        if (f->mark)
            f->mark->setVisible(marked(f->setup.key));
}

bool QrContentCell::isTyping(const QString &key, const WdObject &code, const QString &stored) const
{
    // The code still holds what the box reported: the refill that follows
    // the user's own edit. Anything else (an undo, another code) refills.
    const Field *f = fieldOf(key);
    return f
           && ((f->box->hasFocus() && m_shownCode.data() == &code && stored == f->reported)
               || TypedBoxes::isInUserEdit(f->box));
}

void QrContentCell::keep(const QString &key)
{
    if (Field *f = fieldOf(key)) {
        // Resets the baseline so the next edit's excess is measured from this text.
        f->held = f->box->toPlainText();
            refreshCounter(key);
    }
}

void QrContentCell::fill(const QString &key, const QString &text, const WdObject &code)
{
    Field *f = fieldOf(key);
    // While the user is typing, the incoming text is the user's own echo and the box is left
    // alone, keeping the caret in place.
    if (!f || isTyping(key, code, text))
        return;
    // The flag must stay set across the fill so the textChanged it triggers is not treated as a
    // user edit.
    m_filling = true;
    TypedBoxes::fill(f->box, text);
    m_filling = false;
    // Box and code agree again: a later undo or redo back to the text the
    // box last reported is not taken for the user's typing.
    f->reported = text;
    keep(key);
}

void QrContentCell::shown(const WdObject &code)
{
    // Stored for isTyping's same-code check; set after the fields are filled so the check compares
    // against the previous code.
    m_shownCode = const_cast<WdObject *>(&code);
    refreshMarks();
}

void QrContentCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    if (!qobject_cast<const WdQRCode *>(&code) && !qobject_cast<const SLQRCode *>(&code))
        return;
    for (const Field *f : std::as_const(m_fields))
        fill(f->setup.key, KeyValue::text(code.valueForKey(f->setup.key)).value_or(QString()), code);
    shown(code);
}

void QrContentCell::report(const QString &key, const QString &text)
{
    Field *f = fieldOf(key);
    if (!f)
        return;
    // Recorded before the callback so a refill the callback triggers with the same text is
    // recognised as typing.
    f->reported = text;
    if (f->block)
        f->block(text);
}

// Returning false lets textDidChange report the text itself; overrides return true after reporting
// their own way.
bool QrContentCell::handleEdit(const QString &, const QString &) { return false; }

void QrContentCell::textDidChange(Field &f)
{
    QTextDocument *doc = f.box->document();
    const QString after = f.box->toPlainText();
    const int caret = f.box->textCursor().position();
    const std::optional<int> limit = f.setup.limit;
    // Held while the box is trimmed so setPlainText and removeSelectedText do not re-enter this
    // method.
    m_filling = true;
    if (f.setup.rule == Rule::Digits) {
        const QString kept = CodeContentRules::serialNumberText(after, limit.value_or(INT_MAX));
        if (kept != after) {
            f.box->setPlainText(kept);
            QTextCursor c = f.box->textCursor();
            // The caret moves back by the number of removed characters: "12a3" with the caret at 3
            // keeps "123" and puts the caret at 2, clamped to the text.
            c.setPosition(std::clamp(caret - int(after.size() - kept.size()), 0, int(kept.size())));
            f.box->setTextCursor(c);
        }
    } else if (limit) {
        // Only the tail of what was inserted gives way: the text around it,
        // tags included, stays as it was.
        if (const auto excess = CodeContentRules::excessOfEdit(f.held, after, *limit)) {
            QTextCursor c(doc);
            c.setPosition(int(excess->from));
            // Selects only the excess range so surrounding text and tags are untouched, then puts
            // the caret where the removed text began.
            c.setPosition(int(excess->from + excess->length), QTextCursor::KeepAnchor);
            c.removeSelectedText();
            QTextCursor at = f.box->textCursor();
            at.setPosition(int(excess->from));
            f.box->setTextCursor(at);
        }
    }
    m_filling = false;
    const QString text = f.box->toPlainText();
    // If trimming restores the previous text, for example typing one character into a box already
    // at its limit, nothing is reported.
    const bool changed = text != f.held;
    f.held = text;
    refreshCounter(f.setup.key);
    if (changed && !handleEdit(f.setup.key, text))
        report(f.setup.key, text);
    refreshMarks();
}

// ---- text ----

QrCodeTextCell::QrCodeTextCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodeTextCell"), 270, parent)
{
    // One text field of height 66 with the text limit and a counter.
    addField({QStringLiteral("textContent"), QStringLiteral("文本"), 66, CodeContentRules::kTextLimit, true});
}

void QrCodeTextCell::setLabel(WdLabel *label) { m_label = label; }

QList<WdQRCode *> QrCodeTextCell::selectedCodes() const
{
    QList<WdQRCode *> out;
    // An explicitly set label takes precedence over the label being edited.
    WdLabel *l = m_label ? m_label.data() : MenuHelper::shared().editLabel();
    if (l)
        for (const auto &e : l->selectedChildren())
            if (auto *q = qobject_cast<WdQRCode *>(e.get()))
                out.append(q);
    return out;
}

void QrCodeTextCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const QString key = QStringLiteral("textContent");
    if (const auto *q = qobject_cast<const WdQRCode *>(&code)) {
        // A data-bound code with a non-empty data format shows its format as tags instead of its
        // stored text.
        if (q->contentType() == WdContentObject::Data && q->textDataFormat() && !q->textDataFormat()->isEmpty()) {
            WdLabel *l = m_label ? m_label.data() : MenuHelper::shared().editLabel();
            if (!isTyping(key, code, q->textContent().value_or(QString())) && !MenuHelper::shared().isPrinting()
                && l) {
                PropertyTextView *b = box(key);
                // Blocks textChanged so displaying the format never reaches textDidChange or
                // reports anything.
                const QSignalBlocker quiet(b);
                // When the format cannot be shown as tags, the code's current content is shown as
                // plain text.
                if (!CodeContentTags::showFormat(*b->document(), *q->textDataFormat(), *l))
                    b->setPlainText(q->content().value_or(QString()));
                if (b->hasFocus())
                    b->moveCursor(QTextCursor::End);
                // Resets the baseline to what is now shown, so the next edit is measured against
                // it.
                keep(key);
            }
            // Called even when the refresh was skipped, so isTyping and the marks follow this
            // code.
            shown(code);
            return;
        }
    }
    QrContentCell::setupObjPropertyWithQRCode(code);
}

bool QrCodeTextCell::handleEdit(const QString &key, const QString &text)
{
    WdLabel *l = m_label ? m_label.data() : MenuHelper::shared().editLabel();
    const QList<WdQRCode *> codes = selectedCodes();
    // With no label or nothing selected, the text is reported as usual.
    if (!l || l->selectedChildren().isEmpty()) {
        report(key, text);
        return true;
    }
    // A selection with no WdQRCode swallows the edit: nothing is reported.
    if (codes.isEmpty())
        return true;
    // One report per edit, however many codes are selected.
    const bool bound = std::any_of(codes.cbegin(), codes.cend(),
                                   [](WdQRCode *q) { return q->contentType() == WdContentObject::Data; });
    // If any selected code is bound, the edit is turned into a format for all; otherwise the text
    // is reported once.
    if (bound)
        changeTextFormat(codes);
    else
        report(key, text);
    return true;
}

void QrCodeTextCell::changeTextFormat(const QList<WdQRCode *> &codes)
{
    const QString key = QStringLiteral("textContent");
    PropertyTextView *b = box(key);
    const QString plain = b->toPlainText();
    const auto send = [](const std::function<void(const QString &)> &block, const QString &value) {
        if (block)
            block(value);
    };
    // Clearing the box clears both the format and the chosen columns and reports empty content.
    if (plain.isEmpty()) {
        send(editContentFormatCallBack, QString());
        send(editSelectedDataIndexsCallBack, QString());
        report(key, QString());
        return;
    }
    const QList<CodeContentTags::Tag> tags = CodeContentTags::tagsOf(*b->document());
    const CodeContentTags::Derived derived = CodeContentTags::derive(plain, tags);
    if (tags.isEmpty()) {
        // Text without tags keeps no data columns.
        send(editSelectedDataIndexsCallBack, QString());
    } else {
        for (WdQRCode *q : codes) {
            if (q->contentType() != WdContentObject::Data)
                continue;
            if (const auto kept =
                    CodeContentTags::remainingColumns(q->selectedDataIndexs().value_or(QString()), derived.columns))
                send(editSelectedDataIndexsCallBack, *kept);
            // Only the first bound code supplies the column list, whether or not remainingColumns
            // kept any.
            break;
        }
    }
    // An empty derived format leaves the code's format unchanged.
    if (!derived.format.isEmpty())
        send(editContentFormatCallBack, derived.format);
    report(key, derived.content);
}

// ---- phone, e-mail, SMS, vCard, web ----

QrCodePhoneCell::QrCodePhoneCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodePhoneCell"), 270, parent)
{
    // The phone field has a counter and a mark, refreshed on every edit.
    addField({QStringLiteral("phoneContent"), QStringLiteral("电话号码"), 66, CodeContentRules::kPhoneLimit, true, true});
}

// The key is the phone field's, the only marked field in this cell.
bool QrCodePhoneCell::marked(const QString &key) const { return CodeContentRules::phoneMarked(textOf(key)); }

QrCodeEmailCell::QrCodeEmailCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodeEmailCell"), 330, parent)
{
    // Only the address field has a mark, so emailMarked is only asked about it.
    addField({QStringLiteral("emailAddress"), QStringLiteral("电子邮件地址"), 24, CodeContentRules::kEmailLimit, true,
              true});
    addField({QStringLiteral("emailTitle"), QStringLiteral("标题"), 24, CodeContentRules::kEmailSubjectLimit, true});
    addField({QStringLiteral("emailMessage"), QStringLiteral("内容"), 66, CodeContentRules::kEmailBodyLimit, true});
}

bool QrCodeEmailCell::marked(const QString &key) const { return CodeContentRules::emailMarked(textOf(key)); }

QrCodeMessageCell::QrCodeMessageCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodeMessageCell"), 270, parent)
{
    // Only the phone number is checked for a mark; the message has a counter and no mark.
    addField({QStringLiteral("msgPhone"), QStringLiteral("电话号码"), 24, CodeContentRules::kSmsPhoneLimit, true, true});
    addField({QStringLiteral("msgTextContent"), QStringLiteral("信息"), 66, CodeContentRules::kSmsMessageLimit, true});
}

bool QrCodeMessageCell::marked(const QString &key) const { return CodeContentRules::phoneMarked(textOf(key)); }

QrCodevCARDCell::QrCodevCARDCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodevCARDCell"), 750, parent)
{
    using namespace CodeContentRules;
    // Every vCard field sends wheel turns to the panel, so scrolling over the tall cell still
    // scrolls the panel.
    const auto field = [](const char *key, const char *captionKey, int height, std::optional<int> limit,
                          bool counter, bool mark) {
        FieldSetup s{QString::fromLatin1(key), QString::fromUtf8(captionKey), height, limit, counter, mark};
        s.wheelToPanel = true;
        return s;
    };
    // The name fields have no limit or counter but are marked.
    addField(field("VcardName", "名（必填）", 24, std::nullopt, false, true));
    addField(field("VcardLastName", "姓（必填）", 24, std::nullopt, false, true));
    addField(field("VcardCompany", "公司", 24, std::nullopt, false, false));
    addField(field("VcardTitle", "标题", 24, std::nullopt, false, false));
    addField(field("VcardPhone", "电话号码", 24, kVcardPhoneLimit, true, true));
    addField(field("VcardAddress", "地址", 66, kVcardAddressLimit, false, false));
    addField(field("VcardEmail", "电子邮件地址", 24, kVcardEmailLimit, true, true));
    addField(field("VcardWeb", "网页", 66, kVcardWebLimit, false, false));
}

bool QrCodevCARDCell::marked(const QString &key) const
{
    // Marks are computed jointly from four fields, so editing one can change another's mark.
    const CodeContentRules::VcardMarks m = CodeContentRules::vcardMarks(
        textOf(QStringLiteral("VcardName")), textOf(QStringLiteral("VcardLastName")),
        textOf(QStringLiteral("VcardPhone")), textOf(QStringLiteral("VcardEmail")));
    if (key == u"VcardName")
        return m.firstName;
    if (key == u"VcardLastName")
        return m.lastName;
    if (key == u"VcardPhone")
        return m.phone;
    if (key == u"VcardEmail")
        return m.email;
    // Fields without a mark never reach here; other keys fall through to false.
    return false;
}

QrCodeWebCell::QrCodeWebCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodeWebCell"), 270, parent)
{
    // A single field with no counter or mark argument.
    addField({QStringLiteral("webContent"), QStringLiteral("网页"), 66, CodeContentRules::kWebLimit});
}

// ---- fixed data, serial number ----

namespace {

// The content a bound code shows on the current record, as plain text.
bool fillBound(QrContentCell &, const WdQRCode &q, const std::function<void(const QString &)> &put)
{
    // Codes that are not data-bound return false so the caller fills the stored value instead.
    if (q.contentType() != WdContentObject::Data)
        return false;
    // While printing the box is left alone, but true is still returned, so the stored value is not
    // filled either.
    if (!MenuHelper::shared().isPrinting())
        put(q.content().value_or(QString()));
    return true;
}

} // namespace

QrcodeFixDataCell::QrcodeFixDataCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrcodeFixDataCell"), 270, parent)
{
    // No limit until a code's symbology sets one.
    addField({QStringLiteral("fixeData"), QStringLiteral("固定数据"), 66, std::nullopt, true});
}

void QrcodeFixDataCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const QString key = QStringLiteral("fixeData");
    const auto *q = qobject_cast<const WdQRCode *>(&code);
    const auto *s = qobject_cast<const SLQRCode *>(&code);
    if (!q && !s)
        return;
    // QR has no fixed-data row: its limit stays as it was.
    if (const auto l = CodeContentRules::fixedDataLimit(integerOf(code, "encodingType")))
        setLimit(key, l);
    // SLQRCode objects and unbound codes fill the stored "fixeData" value; bound codes show their
    // current content.
    if (!q || !fillBound(*this, *q, [&](const QString &t) { fill(key, t, code); }))
        fill(key, KeyValue::text(code.valueForKey(key)).value_or(QString()), code);
    shown(code);
}

QrCodeSerialNumberCell::QrCodeSerialNumberCell(QWidget *parent)
    : QrContentCell(QStringLiteral("QrCodeSerialNumberCell"), 270, parent)
{
    FieldSetup s{QStringLiteral("serialNumber"), QStringLiteral("序号"), 66, std::nullopt, true};
    // Keeps only the characters serialNumberText accepts, up to the limit, moving the caret back
    // past removed ones.
    s.rule = Rule::Digits;
    addField(s);
}

void QrCodeSerialNumberCell::setupObjPropertyWithQRCode(const WdObject &code)
{
    const QString key = QStringLiteral("serialNumber");
    const auto *q = qobject_cast<const WdQRCode *>(&code);
    const auto *s = qobject_cast<const SLQRCode *>(&code);
    if (!q && !s)
        return;
    // The limit follows the code's symbology; when serialNumberLimit gives none, the previous
    // limit stays.
    if (const auto l = CodeContentRules::serialNumberLimit(integerOf(code, "encodingType")))
        setLimit(key, l);
    // Same choice as for fixed data: current content of a bound WdQRCode, otherwise the stored
    // "serialNumber" value.
    if (!q || !fillBound(*this, *q, [&](const QString &t) { fill(key, t, code); }))
        fill(key, KeyValue::text(code.valueForKey(key)).value_or(QString()), code);
    shown(code);
}
