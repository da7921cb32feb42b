// Feeds arbitrary bytes to the label-file XML front end: the parser, the
// record readers that walk its tree, and the writer, whose output must
// always parse again.
#include "document/file/DataTable.h"
#include "document/file/DzAddress.h"
#include "document/file/DzXML.h"
#include "document/file/LineObj.h"
#include "document/file/WdPage.h"
#include "document/file/WdXML.h"
#include "document/file/fontInfo.h"
#include "document/file/Contact.h"

#include <cstdint>
#include <cstdlib>

namespace {

int depthOf(const DzXMLElement &e)
{
    int deepest = 0;
    for (const auto &c : e.children())
        deepest = std::max(deepest, depthOf(*c));
    return deepest + 1;
}

void readAll(const DzXMLElement &e)
{
    Records::WdPage::initWithElement(e);
    Records::DataTable::initWithElement(e);
    Records::DzAddress::initWithElement(e);
    Records::fontInfo::initWithElement(e);
    Records::LineObj::initWithElement(e);
    Records::Contact::initWithElement(e);
    for (const auto &c : e.children())
        readAll(*c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    DzXML parser;
    auto root = parser.elementWithData(bytes);
    if (!root)
        return 0;
    readAll(*root);
    (void)root->valueForKey(QStringLiteral("version"));

    const QString element = WdXML::strWithElement(*root, 0);
    auto table = Records::DataTable::initWithElement(*root);
    const QString block = WdXML::stringWithData(*table, 0);
    if (!parser.elementWithData(block.toUtf8()))
        std::abort(); // a written data table that does not parse

    if (depthOf(*root) + 2 <= DzXML::kMaxDepth) {
        Records::WdPage page;
        page.contents = Records::List{Records::item(root)};
        page.group = root->text();
        const QString doc = WdXML::XMLWithObject(page);
        if (!parser.elementWithData(doc.toUtf8()))
            std::abort(); // the writer made a document its own parser rejects
    }
    (void)element;
    return 0;
}
