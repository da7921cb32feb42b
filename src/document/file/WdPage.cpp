/*
 * Reads and lists the page record. initWithElement walks the parsed page element's children once
 * and sets each matching member with the conversion for its kind. fields gives the writer the same
 * members in file order. The element records under "contents" are kept as parsed elements.
 */
#include "document/file/WdPage.h"

#include "document/file/DzXMLElement.h"

namespace Records {

// The writer walks this list in order, so it fixes the child order of a saved page; contents is
// written inside a "contents" wrapper, entry by entry.
std::vector<Field> WdPage::fields()
{
    return {
        RECORD_FIELD(masksToBoundsType),
        RECORD_FIELD(borderDisplay),
        RECORD_FIELD(isAutoHeight),
        RECORD_FIELD(lineType),
        RECORD_FIELD(borderWidth),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(contents),
        RECORD_FIELD(background),
        RECORD_FIELD(bgImage),
        RECORD_FIELD(columnCount),
        RECORD_FIELD(rowCount),
        RECORD_FIELD(marginLeft),
        RECORD_FIELD(marginTop),
        RECORD_FIELD(marginRight),
        RECORD_FIELD(marginBottom),
        RECORD_FIELD(paddingWidth),
        RECORD_FIELD(paddingHeight),
        RECORD_FIELD(isCustomTemplateSize),
        RECORD_FIELD(templateHeight),
        RECORD_FIELD(templateWidth),
        RECORD_FIELD(group),
    };
}

std::shared_ptr<WdPage> WdPage::initWithElement(const DzXMLElement &element)
{
    auto page = std::make_shared<WdPage>();
    // Children are matched by name in a single pass: a repeated name overwrites the earlier value,
    // and unknown names are passed over.
    for (const auto &child : element.children()) {
        if (!child)
            continue;
        const QString &n = child->name();
        const OptText &t = child->text();
        // Both spellings fill the same member, and whichever comes later wins; absent text reads
        // as 0.
        if (n == u"masksToBoundsType" || n == u"masksToBounds") {
            page->masksToBoundsType = intOf(t);
        } else if (n == u"borderDisplay") {
            page->borderDisplay = flagOf(t);
        } else if (n == u"isAutoHeight") {
            page->isAutoHeight = flagOf(t);
        } else if (n == u"lineType") {
            page->lineType = integerOf(t);
        } else if (n == u"borderWidth") {
            page->borderWidth = doubleOf(t);
        } else if (n == u"borderColor") {
            page->borderColor = t;
        } else if (n == u"lockMovement") {
            page->lockMovement = t;
        } else if (n == u"contents") {
            // Every child, null ones included, is kept as an element entry, and a second
            // "contents" child replaces the first.
            List items;
            for (const auto &e : child->children())
                items.append(ListItem(e));
            page->contents = std::move(items);
        } else if (n == u"bgImage") {
            // The background picture's name travels into `background`.
            if (t)
                page->background = t;
        } else if (n == u"columnCount") {
            page->columnCount = intOf(t);
        } else if (n == u"rowCount") {
            page->rowCount = intOf(t);
        } else if (n == u"marginLeft") {
            // Margins, padding and template size go through floatOf, so their text is read at
            // single precision and then widened into the double members.
            page->marginLeft = floatOf(t);
        } else if (n == u"marginTop") {
            page->marginTop = floatOf(t);
        } else if (n == u"marginRight") {
            page->marginRight = floatOf(t);
        } else if (n == u"marginBottom") {
            page->marginBottom = floatOf(t);
        } else if (n == u"paddingWidth") {
            page->paddingWidth = floatOf(t);
        } else if (n == u"paddingHeight") {
            page->paddingHeight = floatOf(t);
        } else if (n == u"isCustomTemplateSize") {
            page->isCustomTemplateSize = flagOf(t);
        } else if (n == u"templateHeight") {
            page->templateHeight = floatOf(t);
        } else if (n == u"templateWidth") {
            page->templateWidth = floatOf(t);
        } else if (n == u"group") {
            page->group = t;
        }
    }
    return page;
}

} // namespace Records
