#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// Turns an XML document into nested maps: each element is a map holding its
// child elements in document order under "_items" and its trimmed text under
// "_content" (when not empty). Names and attributes are not kept.
class XMLParserDelegate {
public:
    XMLParserDelegate() = default;

    void didStartElement();
    void foundCharacters(const QString &text);
    void didEndElement();
    // The root element's map after parsing.
    const QVariantMap &resultDict() const { return m_result; }

    // Runs a whole document through a delegate. Broken or absurdly deep
    // documents give an empty map.
    static QVariantMap parse(const QByteArray &xml);

private:
    struct Open {
        QVariantMap map;
        QVariantList items;
    };
    QVariantMap m_result;
    QList<Open> m_stack;
};
