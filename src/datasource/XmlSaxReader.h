#pragma once

#include <QString>
#include <string_view>

// Streaming XML over libxml2's SAX2 interface, fed chunk by chunk. Network
// access, entity substitution, DTD loading and the huge-document mode stay
// off, and a document with a document type declaration is refused (none of
// the package parts has one). Elements and attributes are matched by local
// name, so namespace prefixes make no difference.
class XmlSaxReader {
public:
    struct Attribute {
        std::string_view localName;
        std::string_view value;
    };

    XmlSaxReader();
    virtual ~XmlSaxReader();
    XmlSaxReader(const XmlSaxReader &) = delete;
    XmlSaxReader &operator=(const XmlSaxReader &) = delete;

    bool feed(const char *data, int size);
    // Ends the document; false with a reason when it was not well-formed.
    bool finish(QString *error);
    // Parses one whole document.
    bool parse(const char *data, qsizetype size, QString *error);

    // Stops the parse from a handler with this reason.
    void abort(const QString &reason);

    static std::string_view attribute(const Attribute *attributes, int count, std::string_view localName);

protected:
    virtual void startElement(std::string_view localName, const Attribute *attributes, int count) = 0;
    virtual void endElement(std::string_view localName) = 0;
    virtual void characters(const char *text, int length) = 0;

private:
    struct Callbacks;
    void *m_context = nullptr;
    QString m_error;
    bool m_failed = false;
};
