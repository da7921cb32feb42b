#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// A parsed version text that orders version numbers, stages included:
// "1.0a1" (alpha) < "1.0d1" (development) < "1.0b1" (beta) < "1.0rc1" =
// "1.0f1" (release candidate, final) < "1.0" = "1.0.0" < "1.0.1" < "1.10".
class SKVersionNumber {
public:
    // Stage markers, stored among the components.
    enum ReleaseType : qint64 { Alpha = -4, Development = -3, Beta = -2, ReleaseCandidate = -1, Final = -1, Release = 0 };

    // Nothing when the text yields no number ("", "beta", "version").
    static std::optional<SKVersionNumber> fromVersionString(const QString &text);
    // -1, 0 or 1; 0 when the first gives no version, -1 when only the
    // second gives none.
    static int compareVersionString(const QString &a, const QString &b);

    // -1, 0 or 1; -1 against no version.
    int compare(const std::optional<SKVersionNumber> &other) const;
    bool operator==(const SKVersionNumber &other) const { return compare(other) == 0; }

    const QString &originalVersionString() const { return m_original; }
    // What was recognised, rebuilt: "version 2.1" → "2.1", "1.0-rc1" → "1.0rc1".
    const QString &cleanVersionString() const { return m_clean; }
    qsizetype componentCount() const { return m_components.size(); }
    // 0 past the last component.
    qint64 componentAtIndex(qsizetype index) const { return m_components.value(index, 0); }
    qint64 releaseType() const { return m_releaseType; }
    // "<SKVersionNumber: 1.0b2>".
    QString description() const;

private:
    SKVersionNumber() = default;

    QString m_original;
    QString m_clean;
    QList<qint64> m_components;
    qint64 m_releaseType = Release;
};

// Equal versions hash alike.
size_t qHash(const SKVersionNumber &version, size_t seed = 0);
