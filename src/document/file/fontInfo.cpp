/*
 * Maps one styled text run between the record writer and a parsed XML element. fields() names the
 * seven members for the writer, and initWithElement builds a new run from an element's children.
 */
#include "document/file/fontInfo.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> fontInfo::fields()
{
    return {
        RECORD_FIELD(index),
        RECORD_FIELD(len),
        RECORD_FIELD(fontStyleIsBlod),
        RECORD_FIELD(fontStyleIsUnderLine),
        RECORD_FIELD(fontStyleIsitalics),
        RECORD_FIELD(fontHeight),
        RECORD_FIELD(fontName),
    };
}

namespace {
// A run position or length below zero means nothing; it is read as 0.
quint64 countOf(const OptText &t)
{
    // A negative value becomes 0, so the unsigned index and len never wrap around to huge numbers.
    const qint64 v = integerOf(t);
    return v < 0 ? 0 : quint64(v);
}
} // namespace

std::shared_ptr<fontInfo> fontInfo::initWithElement(const DzXMLElement &element)
{
    auto run = std::make_shared<fontInfo>();
    // Children are matched by exact name, and null children and unknown names are skipped. If a
    // name repeats, the last child with that name sets the value.
    for (const auto &child : element.children()) {
        if (!child)
            continue;
        const QString &n = child->name();
        const OptText &t = child->text();
        if (n == u"index")
            run->index = countOf(t);
        else if (n == u"len")
            run->len = countOf(t);
        else if (n == u"fontStyleIsBlod")
            run->fontStyleIsBlod = t;
        else if (n == u"fontStyleIsUnderLine")
            run->fontStyleIsUnderLine = t;
        else if (n == u"fontStyleIsitalics")
            run->fontStyleIsitalics = t;
        else if (n == u"fontHeight")
            run->fontHeight = t;
        else if (n == u"fontName")
            run->fontName = t;
    }
    return run;
}

} // namespace Records
