/*
 * Implements the counter element, which builds its shown text for each record from start,
 * increment, leading zeros, prefix and suffix. The number is read from the stored texts only when
 * the text is built. Construction, copying, file writing and file reading lean on the shared
 * helpers for font, box and colour fields. When reading a file, readCounterElement passes
 * counter-only names to a callback, then finishRead builds the rectangle from the collected box.
 * Observation joins the text keys with the counter keys, and a change of "page" makes the label
 * recompute its record count through applyPageCount.
 */
#include "elements/WdCounter.h"

#include "document/ObservedKeys.h"
#include "document/file/Counter.h"
#include "document/file/DzXMLElement.h"
#include "elements/WdCounterTimeShared.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

// Joined with the text element's keys in initClassTypeAndAddObserver; only keys listed there are
// observed.
const char *const kCounterObservedKeys[] = {
    "showPrefix", "showSuffix", "leadingZerosCount", "prefix", "suffix",
    "showLeadingZeros", "start", "increment", "page",
};

// An unset text counts as 0, just as text without digits does.
qint64 integerOfText(const std::optional<QString> &t)
{
    return t ? String::integerValue(*t) : 0;
}

// The count read from a file, bounded so it cannot blow up the label.
std::optional<QString> boundedCount(const std::optional<QString> &text, qint64 limit)
{
    // Only an upper bound applies: "250" with limit 100 becomes "100", while unset, negative or
    // smaller texts pass unchanged.
    if (text && String::integerValue(*text) > limit)
        return QString::number(limit);
    return text;
}

} // namespace

// ---- construction ----

WdCounter::WdCounter(QObject *parent)
    : WdText(parent)
{
    // The shared defaults set font and alignment first; the counter-specific values below then
    // make a counter count from 1 in steps of 1 on every record.
    WdCounterTimeShared::applyNewElementDefaults(*this);
    // The stored content is set, yet content() answers the computed text instead.
    setContent(QStringLiteral("1"));
    setShowPrefix(false);
    setShowSuffix(false);
    setShowLeadingZeros(false);
    setPrefix(QString());
    setSuffix(QString());
    setLeadingZerosCount(QStringLiteral("1"));
    setStart(QStringLiteral("1"));
    setIncrement(QStringLiteral("1"));
    setPage(QStringLiteral("0"));
}

// Leaves the text element's initial values; the file reader sets every field it finds.
WdCounter::WdCounter(TextInit, QObject *parent)
    : WdText(parent)
{
}

WdCounter::~WdCounter() = default;

// ---- properties ----

void WdCounter::setIsHidden(bool v) { setAndNotify(m_isHidden, v, QStringLiteral("isHidden")); }
void WdCounter::setShowPrefix(bool v) { setAndNotify(m_showPrefix, v, QStringLiteral("showPrefix")); }
void WdCounter::setShowSuffix(bool v) { setAndNotify(m_showSuffix, v, QStringLiteral("showSuffix")); }
void WdCounter::setShowLeadingZeros(bool v) { setAndNotify(m_showLeadingZeros, v, QStringLiteral("showLeadingZeros")); }
void WdCounter::setPrefix(const std::optional<QString> &v) { setAndNotify(m_prefix, v, QStringLiteral("prefix")); }
void WdCounter::setSuffix(const std::optional<QString> &v) { setAndNotify(m_suffix, v, QStringLiteral("suffix")); }
void WdCounter::setLeadingZerosCount(const std::optional<QString> &v)
{
    setAndNotify(m_leadingZerosCount, v, QStringLiteral("leadingZerosCount"));
}
void WdCounter::setStart(const std::optional<QString> &v) { setAndNotify(m_start, v, QStringLiteral("start")); }
void WdCounter::setIncrement(const std::optional<QString> &v) { setAndNotify(m_increment, v, QStringLiteral("increment")); }
void WdCounter::setPage(const std::optional<QString> &v) { setAndNotify(m_page, v, QStringLiteral("page")); }
void WdCounter::setOldPage(const std::optional<QString> &v) { setAndNotify(m_oldPage, v, QStringLiteral("oldPage")); }

// ---- the counter text ----

qint64 WdCounter::valueOnRecord(const std::optional<QString> &start, const std::optional<QString> &increment, int n)
{
    // Worked case: start "5", increment "3" and n 4 give offset 3 x 3 = 9 and value 14; n 1 always
    // gives the start.
    const qint64 first = integerOfText(start);
    const qint64 step = integerOfText(increment);
    qint64 offset = 0;
    qint64 value = 0;
    // Huge texts saturate instead of wrapping around.
    if (__builtin_mul_overflow(qint64(n) - 1, step, &offset))
        offset = ((qint64(n) - 1 < 0) != (step < 0)) ? std::numeric_limits<qint64>::min()
                                                     : std::numeric_limits<qint64>::max();
    // An addition overflows only when both operands share a sign, so the offset's sign picks which
    // limit is returned.
    if (__builtin_add_overflow(first, offset, &value))
        value = offset < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return value;
}

QString WdCounter::numberText(qint64 value, bool showLeadingZeros, const std::optional<QString> &leadingZerosCount)
{
    const QString digits = QString::number(value);
    if (!showLeadingZeros)
        return digits;
    // A count of "7" gives 7 zeros, "-3" gives none and "500" is cut to 100; for example, value 42
    // with count "3" gives "00042".
    const qint64 k = std::clamp<qint64>(String::intValue(leadingZerosCount.value_or(QString())), 0, kMaxLeadingZeros);
    if (k == 0)
        return digits;
    const QString zeros(k, u'0');
    // mid(1) drops the minus sign so the zeros go after it: -5 with count "2" gives "-005".
    if (value < 0)
        return u'-' + zeros + digits.mid(1);
    return zeros + digits;
}

bool WdCounter::isHiddenOnRecord(const std::optional<QString> &page, int n)
{
    // An unset or "0" page count never hides; with page "3", records 1 to 3 show the counter and
    // record 4 onward do not.
    const int p = page ? String::intValue(*page) : 0;
    return p != 0 && n > p;
}

QString WdCounter::contentOnRecord(int n) const
{
    QString text;
    // A prefix is kept even while its flag is off, but it is only shown when the flag is on and
    // the prefix is set; the suffix follows the same rule.
    if (m_showPrefix && m_prefix)
        text += *m_prefix;
    text += numberText(valueOnRecord(m_start, m_increment, n), m_showLeadingZeros, m_leadingZerosCount);
    if (m_showSuffix && m_suffix)
        text += *m_suffix;
    return text;
}

// ---- copy ----

std::shared_ptr<WdCounter> WdCounter::copy() const
{
    // The normal constructor applies the new-element defaults first, and every setting below then
    // overwrites them with the source's values.
    auto c = std::make_shared<WdCounter>();
    WdCounterTimeShared::copySharedPart(*this, *c);
    c->setContent(content());
    c->setShowPrefix(m_showPrefix);
    c->setShowSuffix(m_showSuffix);
    c->setShowLeadingZeros(m_showLeadingZeros);
    c->setPrefix(m_prefix);
    c->setSuffix(m_suffix);
    c->setLeadingZerosCount(m_leadingZerosCount);
    c->setStart(m_start);
    c->setIncrement(m_increment);
    c->setPage(m_page);
    // Unlike the shared part, which only records the old group in oldCopyGroupID, the copy also
    // takes the source's group identifier.
    c->setGroupID(groupID());
    return c;
}

// ---- file record ----

std::shared_ptr<Records::Record> WdCounter::info() const
{
    auto r = std::make_shared<Records::Counter>();
    // A missing rectangle is written as a default box; the box goes through quarterTurned with the
    // orientation, as the reader does before finishRead.
    const WdRect box = rect() ? *rect() : WdRect();
    WdCounterTimeShared::writeSharedFields(
        *this, quarterTurned(box.x(), box.y(), box.width(), box.height(), orientation()), *r);
    // content() is the text computed for the current record, so the record stores that text.
    r->content = content();
    r->showPrefix = m_showPrefix;
    r->showSuffix = m_showSuffix;
    r->showLeadingZeros = m_showLeadingZeros;
    r->prefix = m_prefix;
    r->suffix = m_suffix;
    r->leadingZerosCount = m_leadingZerosCount;
    r->start = m_start;
    r->increment = m_increment;
    r->page = m_page;
    return r;
}

std::shared_ptr<WdCounter> WdCounter::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version)
{
    // TextInit keeps the new-counter defaults from being applied, so fields absent from the file
    // keep the text element's initial values.
    auto c = std::make_shared<WdCounter>(TextInit{});
    // Must be set before reading, because readCounterElement uses these two values to decide
    // whether the file is an old own version.
    c->m_isWindowsLabel = isWindowsLabel;
    c->m_version = version;
    c->readCounterElement(element);
    return c;
}

std::shared_ptr<WdCounter> WdCounter::initWithElement(const DzXMLElement &element)
{
    // Treated as a label of this platform with an empty version, so the old-version rule does not
    // apply.
    return initWithElement(element, false, QString());
}

void WdCounter::readCounterElement(const DzXMLElement &element)
{
    // Passed on to the shared reader, which takes the horizontal alignment code as it stands for
    // these files.
    const bool ownOldVersion = WdCounterTimeShared::isOwnOldVersion(m_isWindowsLabel, m_version);
    const WdCounterTimeShared::Box box = WdCounterTimeShared::readFields(
        *this, element, ownOldVersion, [&](const QString &name, const std::optional<QString> &text) {
            // Only counter-specific names are handled here, and other names are ignored; empty or
            // missing content becomes "Label".
            if (name == u"content")
                setContent(!text || text->isEmpty() ? std::optional<QString>(QStringLiteral("Label")) : text);
            else if (name == u"showPrefix")
                setShowPrefix(Records::flagOf(text));
            else if (name == u"showSuffix")
                setShowSuffix(Records::flagOf(text));
            else if (name == u"showLeadingZeros")
                setShowLeadingZeros(Records::flagOf(text));
            else if (name == u"prefix")
                setPrefix(text.value_or(QString()));
            else if (name == u"suffix")
                setSuffix(text.value_or(QString()));
            else if (name == u"leadingZerosCount")
                setLeadingZerosCount(boundedCount(text, kMaxLeadingZeros));
            else if (name == u"start")
                setStart(text);
            else if (name == u"increment")
                setIncrement(text);
            else if (name == u"page")
                setPage(boundedCount(text, kMaxPageCount));
        });
    // Sets the rectangle and the class bits TextBase plus Counter, marks the content as serial,
    // and makes a group ID when the file had none.
    WdCounterTimeShared::finishRead(*this, quarterTurned(box.x, box.y, box.width, box.height, orientation()),
                                    ClassType::Counter, WdContentObject::Serial);
}

// ---- observation ----

void WdCounter::initClassTypeAndAddObserver()
{
    WdText::initClassTypeAndAddObserver();
    // Done after the base call so that it replaces the bits the text element set, rather than
    // adding to them.
    setClassType(ClassType::TextBase);
    setClassType(classType() | ClassType::Counter);
    // Static, so the joined key set is built once and shared by all counters.
    static const QSet<QString> keys = ObservedKeys::joined(textObservedKeys(), kCounterObservedKeys);
    addObserversForKeyPaths(keys);
}

void WdCounter::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                       void *context)
{
    // The text element handles the key first; a new page count then makes the label recompute its
    // record count and hiding.
    WdText::observeValueForKeyPath(keyPath, object, change, context);
    if (keyPath == u"page")
        applyPageCount();
}
