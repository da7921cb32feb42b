#pragma once

#include "document/file/DzXMLElement.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// One parse of XML text into a DzXMLElement tree. Built for untrusted files:
// no document type declarations (so no entity expansion, nothing loaded from
// outside), bounded nesting, and any failure gives a null root.
class DzXML {
public:
    // Deeper nesting is refused: no file this program reads comes near it,
    // and it keeps the recursive walks over the tree bounded.
    static constexpr int kMaxDepth = 256;

    // Reads the whole file and parses it; null when it cannot be read or parsed.
    DzXMLElement::Ptr elementWithPath(const QString &path);
    // Parses the bytes; the root element, or null on any failure.
    DzXMLElement::Ptr elementWithData(const QByteArray &data);

    // The parse events that build the tree, in document order.
    void parserDidStartElement(const QString &name, QMap<QString, QString> attributes);
    void parserFoundCharacters(const QString &text);
    void parserDidEndElement(const QString &name);

private:
    DzXMLElement::Ptr m_rootElement;
    DzXMLElement::Ptr m_parentElement;
};
