#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// Reports operations that were given something they cannot use (an index
// out of range, a missing key or value) and went on with a fallback.
class GJCrashLogDelegate {
public:
    virtual ~GJCrashLogDelegate() = default;
    virtual void callbackGJCrashLog(const QString &report) = 0;
};

class GJCrashLog {
public:
    static GJCrashLog &manager();

    // Builds the report and hands it to the block, then to the delegate.
    // `receiver` is the receiver line's kind and description, e.g.
    // ("NSString", "abcd"); an empty kind gives no receiver line.
    QString printObject(const QString &receiverKind, const QString &receiver,
                        const QString &crashType, const QString &reason);
    QString printException(const QString &crashType, const QString &reason);

    void callbackCrashLog(std::function<void(const QString &)> block) { m_logBlock = std::move(block); }
    void setDelegate(GJCrashLogDelegate *delegate) { m_delegate = delegate; }

    // The fallback of the place line.
    static const QString &unknownPlaceText();
    // The first "[-+][...]" text in a stack frame line, or the fallback.
    static QString placeFromFrame(const QString &frame);

private:
    GJCrashLog() = default;
    std::function<void(const QString &)> m_logBlock;
    GJCrashLogDelegate *m_delegate = nullptr;
};

// A parameter dictionary built from key-value pairs that drops every pair
// whose value is absent (an invalid QVariant, a JSON null or an empty
// optional) or whose key is empty, reporting each dropped pair.
class ParamMap {
public:
    ParamMap() = default;
    ParamMap(std::initializer_list<std::pair<QString, QVariant>> pairs);

    ParamMap &add(const QString &key, const QVariant &value);
    template <class T>
    ParamMap &add(const QString &key, const std::optional<T> &value)
    {
        return value ? add(key, QVariant::fromValue(*value)) : add(key, QVariant());
    }

    const QVariantMap &toMap() const { return m_map; }
    operator QVariantMap() const { return m_map; }
    int droppedCount() const { return m_dropped; }

private:
    QVariantMap m_map;
    int m_dropped = 0;
};

// Bounds-safe text operations: out of range gives none (and a report)
// instead of a wrong or undefined result.
namespace GJCrash {
std::optional<QString> substringFromIndex(const QString &s, qsizetype from);
std::optional<QString> substringToIndex(const QString &s, qsizetype to);
std::optional<QString> substringWithRange(const QString &s, qsizetype location, qsizetype length);
// U+0000 when out of range.
QChar characterAtIndex(const QString &s, qsizetype index);
// False (string unchanged) when the index or range is out of bounds.
bool insertString(QString &s, const QString &insert, qsizetype index);
bool deleteCharactersInRange(QString &s, qsizetype location, qsizetype length);
bool replaceCharactersInRange(QString &s, qsizetype location, qsizetype length, const QString &with);
// False (map unchanged) for an empty key or an absent value.
bool setObject(QVariantMap &map, const QVariant &value, const QString &key);
} // namespace GJCrash
