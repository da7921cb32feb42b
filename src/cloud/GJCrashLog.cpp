/*
 * Builds text reports about operations given unusable input and hands each report to an optional
 * block and an optional delegate, both held by one shared GJCrashLog. ParamMap and the GJCrash
 * text helpers check keys, values and index ranges before acting. When a check fails they call
 * printObject and return a fallback instead of acting. Each report carries the call stack captured
 * with backtrace at the moment of reporting.
 */
#include "cloud/GJCrashLog.h"

#include "cloud/CloudJson.h"

#include <QRegularExpression>
#include <execinfo.h>

GJCrashLog &GJCrashLog::manager()
{
    static GJCrashLog log;
    return log;
}

const QString &GJCrashLog::unknownPlaceText()
{
    static const QString text = QStringLiteral("崩溃方法定位失败,请您查看函数调用栈来排查错误原因");
    return text;
}

QString GJCrashLog::placeFromFrame(const QString &frame)
{
    // Matches text such as "-[Class method]" or "+[Class method]"; the greedy ".+" runs to the
    // last ']' in the frame.
    static const QRegularExpression re(QStringLiteral("[-\\+]\\[.+\\]"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(frame);
    return m.hasMatch() ? m.captured(0) : unknownPlaceText();
}

static QStringList callStack()
{
    void *frames[32];
    // At most 32 frames; backtrace_symbols returns one allocated block, which is freed once after
    // all its lines are copied.
    const int n = backtrace(frames, 32);
    QStringList lines;
    if (char **symbols = backtrace_symbols(frames, n)) {
        for (int i = 0; i < n; ++i)
            lines << QString::fromLocal8Bit(symbols[i]);
        free(symbols);
    }
    return lines;
}

QString GJCrashLog::printObject(const QString &receiverKind, const QString &receiver,
                                const QString &crashType, const QString &reason)
{
    const QStringList stack = callStack();
    QString report;
    if (!receiverKind.isEmpty())
        report += QStringLiteral("[%1]:%2\n").arg(receiverKind, receiver);
    report += QStringLiteral("[Crash Type]: %1\n").arg(crashType);
    report += QStringLiteral("[Crash Reason]: %1\n").arg(reason);
    // stack.value(2) gives empty text when there are fewer than three frames, and empty text
    // yields the fallback place.
    report += QStringLiteral("[Error Place]: %1\n").arg(placeFromFrame(stack.value(2)));
    // Frames are joined with a comma and a line break, inside parentheses.
    report += QStringLiteral("[Call Stack]: (%1)").arg(stack.join(QStringLiteral(",\n")));
    // The block runs first, then the delegate; both get the same text, and either may be unset.
    if (m_logBlock)
        m_logBlock(report);
    if (m_delegate)
        m_delegate->callbackGJCrashLog(report);
    return report;
}

QString GJCrashLog::printException(const QString &crashType, const QString &reason)
{
    return printObject({}, {}, crashType, reason);
}

ParamMap::ParamMap(std::initializer_list<std::pair<QString, QVariant>> pairs)
{
    // Pairs go through add in order, so a later duplicate key overwrites an earlier one, and each
    // dropped pair is counted and reported.
    for (const auto &[key, value] : pairs)
        add(key, value);
}

ParamMap &ParamMap::add(const QString &key, const QVariant &value)
{
    // An empty key or absent value leaves the map as it is, raises m_dropped by one and reports
    // the key, or notes that the key is missing.
    if (key.isEmpty() || CloudJson::isNull(value)) {
        ++m_dropped;
        GJCrashLog::manager().printObject(
            QStringLiteral("NSObject"), QStringLiteral("ParamMap"),
            QStringLiteral("NSInvalidArgumentException"),
            key.isEmpty() ? QStringLiteral("attempt to insert a pair without a key")
                          : QStringLiteral("attempt to insert nil object for key %1").arg(key));
        return *this;
    }
    m_map.insert(key, value);
    return *this;
}

namespace GJCrash {

static void report(const QString &receiver, const QString &reason)
{
    GJCrashLog::manager().printObject(QStringLiteral("NSString"), receiver,
                                      QStringLiteral("NSRangeException"), reason);
}

std::optional<QString> substringFromIndex(const QString &s, qsizetype from)
{
    // from == size is allowed and gives empty text.
    if (from < 0 || from > s.size()) {
        report(s, QStringLiteral("index %1 out of bounds").arg(from));
        return std::nullopt;
    }
    return s.mid(from);
}

std::optional<QString> substringToIndex(const QString &s, qsizetype to)
{
    if (to < 0 || to > s.size()) {
        report(s, QStringLiteral("index %1 out of bounds").arg(to));
        return std::nullopt;
    }
    return s.left(to);
}

static bool rangeFits(const QString &s, qsizetype location, qsizetype length)
{
    // Written as length <= size - location so that location + length is never computed; with size
    // 5 and location 3, length 2 fits and length 3 does not.
    return location >= 0 && length >= 0 && location <= s.size() && length <= s.size() - location;
}

std::optional<QString> substringWithRange(const QString &s, qsizetype location, qsizetype length)
{
    if (!rangeFits(s, location, length)) {
        report(s, QStringLiteral("range {%1, %2} out of bounds").arg(location).arg(length));
        return std::nullopt;
    }
    return s.mid(location, length);
}

QChar characterAtIndex(const QString &s, qsizetype index)
{
    // Unlike the substring checks, index == size is out of range here, because there is no
    // character there.
    if (index < 0 || index >= s.size()) {
        report(s, QStringLiteral("index %1 out of bounds").arg(index));
        return QChar();
    }
    return s.at(index);
}

bool insertString(QString &s, const QString &insert, qsizetype index)
{
    // Inserting at index == size appends to the end.
    if (index < 0 || index > s.size()) {
        report(s, QStringLiteral("index %1 out of bounds").arg(index));
        return false;
    }
    s.insert(index, insert);
    return true;
}

bool deleteCharactersInRange(QString &s, qsizetype location, qsizetype length)
{
    if (!rangeFits(s, location, length)) {
        report(s, QStringLiteral("range {%1, %2} out of bounds").arg(location).arg(length));
        return false;
    }
    s.remove(location, length);
    return true;
}

bool replaceCharactersInRange(QString &s, qsizetype location, qsizetype length, const QString &with)
{
    if (!rangeFits(s, location, length)) {
        report(s, QStringLiteral("range {%1, %2} out of bounds").arg(location).arg(length));
        return false;
    }
    s.replace(location, length, with);
    return true;
}

bool setObject(QVariantMap &map, const QVariant &value, const QString &key)
{
    if (key.isEmpty() || CloudJson::isNull(value)) {
        // The kind is non-empty and the receiver is empty, so the report opens with
        // "[NSDictionary]:".
        GJCrashLog::manager().printObject(QStringLiteral("NSDictionary"), QString(),
                                          QStringLiteral("NSInvalidArgumentException"),
                                          QStringLiteral("missing key or object"));
        return false;
    }
    map.insert(key, value);
    return true;
}

} // namespace GJCrash
