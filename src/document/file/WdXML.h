#pragma once

#include "document/file/DzXMLElement.h"
#include "document/file/Record.h"

#include <QString>
#include <functional>

// The label-file container: records to indented XML text (UTF-8 when saved,
// CR LF line ends, four spaces per level) and files to element trees.
// The writer keeps no state and may run on any thread.
class WdXML {
public:
    // Told the text's length so far after each entry of a list is written.
    using Written = std::function<void(qsizetype chars)>;
    // The declaration line followed by the record at level 0.
    static QString XMLWithObject(const Records::Record &record, const Written &written = {});
    // The record writer.
    static QString stringWithObject(const Records::Record &record, int level);
    static QString stringWithObject(const DzXMLElement &element, int level);
    static QString stringWithObject(const Records::ListItem &item, int level);
    // The block writer (data table, contacts and PDF page blocks).
    static QString stringWithData(const Records::Record &record, int level);
    // A parsed element written back as text (its attributes are not).
    static QString strWithElement(const DzXMLElement &element, int level);

    static QString stringAddSpaceAfterString(const QString &string, int count);
    static QString stringAddSpaceAfterString(const QString &string);

    // Parses a file; null when it cannot be read or is not well-formed XML.
    DzXMLElement::Ptr elementWithPath(const QString &path) const;
};
