/*
 * Minimal WdObject subclasses for tests of by-name property access and observation. ProbeObject
 * has one property per type (int, uint, qint64, double, float, bool, QString and optional
 * QString), each setter going through setAndNotify under its own key. Initialisation observes five
 * of these properties. The handler counts calls per key and logs key=new value before forwarding
 * to the base. ProbeLine carries only contentType.
 */
#pragma once

#include "document/WdObject.h"

#include <QMap>
#include <QStringList>
#include <optional>

// Small model objects for the root and undo tests: one property of each
// kind by-name access converts to, and a handler that counts calls.
class ProbeObject : public WdObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(uint code READ code WRITE setCode)
    Q_PROPERTY(qint64 big READ big WRITE setBig)
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(float angle READ angle WRITE setAngle)
    Q_PROPERTY(bool flag READ flag WRITE setFlag)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
    Q_PROPERTY(std::optional<QString> labelName READ labelName WRITE setLabelName)
public:
    int count() const { return m_count; }
    void setCount(int v) { setAndNotify(m_count, v, QStringLiteral("count")); }
    uint code() const { return m_code; }
    void setCode(uint v) { setAndNotify(m_code, v, QStringLiteral("code")); }
    qint64 big() const { return m_big; }
    void setBig(qint64 v) { setAndNotify(m_big, v, QStringLiteral("big")); }
    double width() const { return m_width; }
    void setWidth(double v) { setAndNotify(m_width, v, QStringLiteral("width")); }
    float angle() const { return m_angle; }
    void setAngle(float v) { setAndNotify(m_angle, v, QStringLiteral("angle")); }
    bool flag() const { return m_flag; }
    void setFlag(bool v) { setAndNotify(m_flag, v, QStringLiteral("flag")); }
    const QString &fontName() const { return m_fontName; }
    void setFontName(const QString &v) { setAndNotify(m_fontName, v, QStringLiteral("fontName")); }
    // An empty optional and an optional holding an empty string are distinct values here.
    const std::optional<QString> &labelName() const { return m_labelName; }
    void setLabelName(const std::optional<QString> &v) { setAndNotify(m_labelName, v, QStringLiteral("labelName")); }

    void initClassTypeAndAddObserver() override
    {
        WdObject::initClassTypeAndAddObserver();
        // Base initialisation runs first, then 0x2 is ORed into the class type.
        setClassType(classType() | 0x2);
        // Only these five keys are registered here; code, big and angle are not.
        for (const char *k : {"count", "width", "flag", "fontName", "labelName"})
            addObserverForKeyPath(QString::fromLatin1(k));
    }
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override
    {
        ++calls[keyPath];
        // The logged value is the change map's "new" entry as a string. Setting count to 5 logs
        // "count=5"; a map without "new" logs "count=".
        seen << keyPath + QLatin1Char('=') + change.value(QStringLiteral("new")).toString();
        WdObject::observeValueForKeyPath(keyPath, object, change, context);
    }

    // Incremented once per handler call, keyed by path.
    QMap<QString, int> calls;
    // Every call is kept in arrival order, duplicates included.
    QStringList seen;

private:
    int m_count = 0;
    uint m_code = 0;
    qint64 m_big = 0;
    double m_width = 0;
    float m_angle = 0;
    bool m_flag = false;
    QString m_fontName;
    std::optional<QString> m_labelName;
};

// Has "contentType" but no "content" and no "fontName".
class ProbeLine : public WdObject {
    Q_OBJECT
    Q_PROPERTY(int contentType READ contentType WRITE setContentType)
public:
    int contentType() const { return m_contentType; }
    // Notifies under "contentType", as ProbeObject's setters notify under their own keys.
    void setContentType(int v) { setAndNotify(m_contentType, v, QStringLiteral("contentType")); }

private:
    int m_contentType = 0;
};
