/*
 * Keeps one double per key in a QHash and answers 0 for absent keys, so floatForKey cannot tell a
 * stored 0 from none; hasKey tells them apart.
 */
#pragma once

#include <QDebug>
#include <QHash>
#include <QString>

// Floating-point numbers by key (keys compared by equality and hash).
template<typename Key>
class SKFloatMapTable {
public:
    qsizetype count() const { return m_table.size(); }
    bool hasKey(const Key &key) const { return m_table.contains(key); }
    // 0 when none is stored.
    double floatForKey(const Key &key) const { return m_table.value(key, 0.0); }
    void setFloat(double value, const Key &key) { m_table.insert(key, value); }
    void removeFloatForKey(const Key &key) { m_table.remove(key); }
    void removeAllFloats() { m_table.clear(); }

    // "<SKFloatMapTable> { key -> 1.500000; }".
    QString description() const
    {
        QString text = QStringLiteral("<SKFloatMapTable> { ");
        for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
            // Keys are written through QDebug, so Key needs a QDebug stream operator; entries
            // appear in hash order and values with six decimals.
            QDebug(&text).noquote().nospace() << it.key();
            text += QStringLiteral(" -> %1; ").arg(it.value(), 0, 'f', 6);
        }
        return text + u'}';
    }

private:
    QHash<Key, double> m_table;
};
