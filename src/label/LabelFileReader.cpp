/*
 * Turns label files into WdLabel objects in stages: parseFile reads and sniffs the file with
 * progress and cancel checks, parseBytes builds the XML tree under a record limit, and
 * labelWithParsed hands the root on to labelWithRoot. labelWithRoot picks the older or newer
 * layout from the root's version attribute and runs a private Reader over the root's children. The
 * Reader writes header fields straight into the label, turns element records into elements through
 * ElementReaderRegistry, and attaches the data table, PDF and contact blocks. Each read pass must
 * be followed by its finish call, which sets folder, name and observers and settles order, groups
 * and page counts.
 */
#include "label/LabelFileReader.h"

#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DataColumn.h"
#include "document/file/ContactGroup.h"
#include "document/file/DataTable.h"
#include "document/file/DzAddress.h"
#include "document/file/DzPDF.h"
#include "document/file/DzXML.h"
#include "document/file/DzXMLElement.h"
#include "label/ElementReaderRegistry.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "document/file/Record.h"
#include "document/file/WdPage.h"
#include "document/KVPaperInfo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/DzLanguage.h"
#include "util/StringExt.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace LabelFileReader {

namespace {

// Messages below warning level are off by default for this category.
Q_LOGGING_CATEGORY(lcReader, "tabrino.labelfile", QtWarningMsg)

void fail(QString *error, const QString &reason)
{
    // A null pointer means the caller wants no reason, and the reason is dropped.
    if (error)
        *error = reason;
}

// How much of a file is looked at before it is read whole.
constexpr qint64 kSniffBytes = 4096;

// Whether the first bytes of a file can begin a label document: XML whose
// first element is "KVLabel". A prologue longer than the bytes given leaves
// it open (yes); only what surely is something else answers no.
bool headCanBeLabel(QByteArrayView head)
{
    // A leading three-byte marker is stripped so that the check runs on what follows it.
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    // Other encodings are left to the full reading.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    // Walks past whitespace and prologue items (processing instructions, comments, declarations)
    // up to the first tag; for example `<?xml ...?> <!-- c --><KVLabel>` skips two items and then
    // answers yes.
    qsizetype at = 0;
    for (;;) {
        while (at < head.size() && QChar::isSpace(uchar(head[at])))
            ++at;
        // A full window of blanks may still have a tag beyond it, so it answers yes; a shorter
        // head is the whole file.
        if (at >= head.size())
            return head.size() >= kSniffBytes; // empty or blank: no label
        // Any other first character, text included, cannot begin such a document.
        if (head[at] != '<')
            return false;
        const QByteArrayView rest = head.sliced(at);
        const char *close = rest.startsWith("<?")     ? "?>"
                            : rest.startsWith("<!--") ? "-->"
                            : rest.startsWith("<!")   ? ">"
                                                      : nullptr;
        if (!close) {
            const QByteArrayView name("<KVLabel");
            // A tag cut off by the window's end answers yes only while it is still a prefix of the
            // name: `<KVL` gives yes, `<KVX` gives no.
            if (rest.size() < name.size() + 1)
                return name.startsWith(rest);
            // The character after the name must end it, so `<KVLabels` is refused.
            const char after = rest[name.size()];
            return rest.startsWith(name) && (after == '>' || after == '/' || QChar::isSpace(uchar(after)));
        }
        const qsizetype end = rest.indexOf(QByteArrayView(close));
        // An item whose end lies beyond the window leaves the question open.
        if (end < 0)
            return true;
        at += end + qsizetype(qstrlen(close));
    }
}

// A text property of an element read by name (the address kind's contact fields).
QString textProperty(const WdRectObject &element, const char *key)
{
    // Accepts both an optional string and a plain string value; any other type, or an empty
    // optional, gives an empty string.
    const QVariant v = element.valueForKey(QString::fromLatin1(key));
    if (v.metaType() == QMetaType::fromType<std::optional<QString>>())
        return v.value<std::optional<QString>>().value_or(QString());
    if (v.metaType() == QMetaType::fromType<QString>())
        return v.toString();
    return QString();
}

bool isAddressElement(const WdRectObject &element)
{
    // Tests only the Address bit, so a class type that carries other bits too still counts.
    return element.classType() & ClassType::Address;
}

// Label sizes in millimetres: no label is longer than ten metres, and
// the drawing allocates by the size.
double clampSize(double value, const char *what, const QString &fileName)
{
    // NaN and infinities become 0, and finite values out of range are clamped: -5 gives 0, and
    // anything above kMaxLabelSizeMM gives that limit. Each such value is logged with its field
    // name.
    if (std::isfinite(value) && value >= 0 && value <= kMaxLabelSizeMM)
        return value;
    qCWarning(lcReader) << "label file" << fileName << ":" << what << value << "is out of range; clamped";
    return std::isfinite(value) ? std::clamp(value, 0.0, kMaxLabelSizeMM) : 0.0;
}

// Fills one label from one file root in one layout. m_older also chooses which registry reader
// buildElement asks for, so a Reader is not reused across layouts.
class Reader {
public:
    Reader(WdLabel &label, QString fileName, QString version, bool older)
        : m_label(label)
        , m_fileName(std::move(fileName))
        , m_version(std::move(version))
        , m_older(older)
    {
    }

    void readNewer(const DzXMLElement &root);
    void readOlder(const DzXMLElement &root);
    void finishNewer();
    void finishOlder();

private:
    void readNewerPage(const DzXMLElement &pageElement);
    void readDataTable(const DzXMLElement &block);
    void readPdfList(const DzXMLElement &block);
    void readContacts(const DzXMLElement &block);
    void applyPageBasics(const Records::WdPage &page);
    // Builds the element of one record; null when its kind is not read.
    std::shared_ptr<WdRectObject> buildElement(const DzXMLElement &record);
    void adopt(const std::shared_ptr<WdRectObject> &element);
    std::shared_ptr<Records::PDFList> olderPages();

    WdLabel &m_label;
    QString m_fileName;
    QString m_version;
    bool m_older;
    // Counts the records offered to a registered reader, refused ones included, so that the
    // over-limit warning fires once.
    int m_elementCount = 0;
    // Non-template elements added so far. A kept record's position is this count when it was met,
    // that is, how many adopted elements come before it.
    int m_adoptedCount = 0;
    // Records written back unchanged: raw ones set aside by the parser and kinds that have no
    // reader.
    QList<WdLabel::KeptRecord> m_kept;
    // Made on first use by olderPages; it stays null when an older file has no PDF pages.
    std::shared_ptr<Records::PDFList> m_olderPages;
};

// The page settings both layouts share; the newer layout adds auto height, sheet layout and
// groups.
void Reader::applyPageBasics(const Records::WdPage &page)
{
    m_label.setMasksToBoundsType(page.masksToBoundsType);
    m_label.setBorderDisplay(page.borderDisplay);
    m_label.setLineType(page.lineType);
    m_label.setBorderWidth(page.borderWidth);
    m_label.setBorderColor(page.borderColor);
    m_label.setIsLocked(Records::flagOf(page.lockMovement));
    m_label.setBackground(page.background);
}

std::shared_ptr<WdRectObject> Reader::buildElement(const DzXMLElement &record)
{
    // An unregistered kind returns null before counting, so only readable records use up the
    // limit.
    const ElementReaderRegistry::Reader read = ElementReaderRegistry::reader(record.name(), m_older);
    if (!read)
        return nullptr;
    // The count equals the limit only at the first refused record, so the warning fires once; the
    // count keeps rising past it.
    if (m_elementCount >= kMaxElements) {
        if (m_elementCount == kMaxElements)
            qCWarning(lcReader) << "label file" << m_fileName << "holds more than" << kMaxElements
                                << "elements; the rest are skipped";
        ++m_elementCount;
        return nullptr;
    }
    ++m_elementCount;
    ElementReaderRegistry::Context context;
    // Read at call time, so root fields that come after this record in the file do not reach its
    // reader.
    context.isWindowsLabel = m_label.isWindowsLabel();
    context.version = m_version;
    context.fileName = m_fileName;
    return read(record, context);
}

void Reader::adopt(const std::shared_ptr<WdRectObject> &element)
{
    // An element kept only as a template is set up and then dropped.
    if (element->isTemplate()) {
        element->initClassTypeAndAddObserver();
        return;
    }
    // Only non-template elements become children, which matches the m_adoptedCount rule in
    // readNewerPage.
    m_label.addChild(element);
}

void Reader::readNewer(const DzXMLElement &root)
{
    // Fields are applied in file order: a repeated field overwrites the earlier one, and unknown
    // names and null children are skipped.
    for (const auto &child : root.children()) {
        if (!child)
            continue;
        const QString &n = child->name();
        const std::optional<QString> &t = child->text();
        if (n == u"labelName") {
            m_label.setLabelName(t);
        } else if (n == u"paperName") {
            m_label.setPaperName(t);
        } else if (n == u"typeName") {
            m_label.setTypeName(t);
        } else if (n == u"showDisplayMm") {
            m_label.setShowDisplayMm(t);
        } else if (n == u"showDisplayIn") {
            m_label.setShowDisplayIn(t);
        } else if (n == u"paperBackground") {
            m_label.setPaperBackground(t);
        } else if (n == u"paperForeground") {
            m_label.setPaperForeground(t);
        } else if (n == u"labelWidth") {
            // The size and its transformed copy both get the clamped value.
            m_label.setLabelWidth(clampSize(Records::doubleOf(t), "labelWidth", m_fileName));
            m_label.setTranLabelWidth(m_label.labelWidth());
        } else if (n == u"labelHeight") {
            m_label.setLabelHeight(clampSize(Records::doubleOf(t), "labelHeight", m_fileName));
            m_label.setTranLabelHeight(m_label.labelHeight());
        } else if (n == u"paperDesc") {
            // Only the field's presence matters; its text is ignored.
            m_label.setIsWindowsLabel(true);
        } else if (n == u"paperType") {
            const qint64 type = Records::integerOf(t);
            // Gap types 1 to 3 are kept, and anything else, such as 7 or -1, becomes 0. Type 2
            // later selects the sheet layout.
            m_label.setGapType(type >= 1 && type <= 3 ? type : 0);
        } else if (n == u"isPrintHorizontal") {
            m_label.setIsPrintHorizontal(Records::flagOf(t));
        } else if (n == u"isRotate180") {
            m_label.setIsRotate180(Records::flagOf(t));
        } else if (n == u"isCustomSize") {
            m_label.setIsCustomSize(Records::flagOf(t));
        } else if (n == u"leftBlank") {
            m_label.paperInfo()->setLeftBlank(Records::floatOf(t));
        } else if (n == u"rightBlank") {
            m_label.paperInfo()->setRightBlank(Records::floatOf(t));
        } else if (n == u"backgroundColor") {
            m_label.paperInfo()->setBackgroundColor(t);
        } else if (n == u"GapHeight") {
            // The file's own value, kept with this label only.
            m_label.setGapHeight(Records::intOf(t));
        } else if (n == u"contents") {
            // Every WdPage in contents is read: the last page's settings and group win, while the
            // elements of all pages are added.
            for (const auto &page : child->children())
                if (page && page->name() == u"WdPage")
                    readNewerPage(*page);
        } else if (n == u"DataTable") {
            readDataTable(*child);
        } else if (n == u"PDFList") {
            readPdfList(*child);
        } else if (n == u"DzAddress") {
            readContacts(*child);
        }
    }
}

void Reader::readNewerPage(const DzXMLElement &pageElement)
{
    const auto page = Records::WdPage::initWithElement(pageElement);
    applyPageBasics(*page);
    m_label.setIsAutoHeight(page->isAutoHeight);
    // Reads the gap type already set, so sheet handling needs paperType to come before contents in
    // the file.
    const bool sheet = m_label.gapType() == 2;
    std::shared_ptr<WDMultiLineColumnInfo> layout;
    if (sheet) {
        // The root's size fields hold the sheet's size in a sheet-layout file.
        layout = WDMultiLineColumnInfo::createWithWdPage(*page, m_label.labelWidth(), m_label.labelHeight());
        m_label.setMultiLineInfo(layout);
    }
    m_label.setGroup(page->group);
    if (sheet) {
        // The label's size becomes one template cell and its pages the cell count, so 3 rows by 2
        // columns gives 6 pages.
        m_label.setLabelWidth(layout->templateWidth());
        m_label.setLabelHeight(layout->templateHeight());
        m_label.setTranLabelWidth(layout->templateWidth());
        m_label.setTranLabelHeight(layout->templateHeight());
        m_label.setCurrentPageNumber(1);
        m_label.setMaxPageNumber(layout->rowCount() * layout->columnCount());
    }
    if (!page->contents)
        return;
    for (const Records::ListItem &entry : *page->contents) {
        const auto *record = std::get_if<Records::ElementPtr>(&entry);
        if (!record || !*record)
            continue;
        if (!(*record)->raw().isEmpty()) {
            // Records over the element limit go back into the file as read.
            m_kept.append(WdLabel::KeptRecord{m_adoptedCount, *record});
            continue;
        }
        // Checks the newer-layout reader directly, so unread kinds are kept without counting
        // toward the element limit; at most kMaxElements of them are kept and the rest are
        // dropped.
        if (!ElementReaderRegistry::reader((*record)->name(), false)) {
            // A kind not read here (the address element) stays as it was.
            if (m_kept.size() < kMaxElements)
                m_kept.append(WdLabel::KeptRecord{m_adoptedCount, *record});
            continue;
        }
        // Null here means the limit was reached or the reader refused the record; such a record is
        // neither kept nor adopted.
        const auto element = buildElement(**record);
        if (!element)
            continue;
        // Counted before adopt, so a record kept right after gets the position after this element.
        if (!element->isTemplate())
            ++m_adoptedCount;
        // An address with both contacts and a contact group is marked as the key address;
        // finishNewer marks the first address when none is marked.
        if ((*record)->name() == u"Address" && !textProperty(*element, "contacts").isEmpty()
            && !textProperty(*element, "contactGroupId").isEmpty())
            element->setValueForKey(true, QStringLiteral("isKeyAddress"));
        adopt(element);
        // Each Counter record flags the label and rechecks its page count at once.
        if ((*record)->name() == u"Counter") {
            m_label.setIsCotainCounterObj(true);
            m_label.checkMaxPage();
        }
    }
}

void Reader::readDataTable(const DzXMLElement &block)
{
    const auto table = Records::DataTable::initWithElement(block);
    auto excel = std::make_shared<DzExcel>();
    excel->setDataTable(table);
    const auto columns = Records::recordsOf<Records::DataColumn>(table->Columns);
    // When the first column carries the literal default name checked here, the first row is read
    // as data rather than as titles.
    if (!columns.isEmpty() && columns.first()->name == QStringLiteral("列1"))
        excel->setIsUseFirstRowForTitle(false);
    m_label.setExcel(excel);
    m_label.setDataSheet(1);
    m_label.setCurrentPageNumber(1);
    // A sheet label pages by cells; any other label pages by table rows, capped at INT_MAX, so 250
    // rows give 250 pages and no rows give 0.
    if (m_label.gapType() == 2 && m_label.multiLineInfo()) {
        const auto &layout = *m_label.multiLineInfo();
        m_label.setMaxPageNumber(layout.rowCount() * layout.columnCount());
    } else {
        const qsizetype rows = table->Rows ? table->Rows->size() : 0;
        m_label.setMaxPageNumber(int(std::min<qsizetype>(rows, std::numeric_limits<int>::max())));
    }
    // Only elements already adopted are switched to data content, so this depends on contents
    // coming before the block. Matching is by exact most-derived class name.
    for (const auto &element : m_label.contentChildren()) {
        const QByteArray kind = element->metaObject()->className();
        if (kind == "WdText" || kind == "WdBarcode" || kind == "WdQRCode")
            element->setContentType(WdContentObject::Data);
    }
}

void Reader::readPdfList(const DzXMLElement &block)
{
    // At most DzPDF::kMaxPages pages are read from the block.
    const auto list = Records::PDFList::pagesWithElement(block, DzPDF::kMaxPages);
    const auto pages = list->pages();
    auto pdf = std::make_shared<DzPDF>();
    pdf->setPdfList(list);
    m_label.setPdf(pdf);
    m_label.setCurrentPageNumber(1);
    m_label.setMaxPageNumber(int(pages.size()));
    // Every PDF element shows the first page's content, or none when the list is empty or its
    // first entry is null.
    const std::optional<QString> first = pages.isEmpty() || !pages.first() ? std::nullopt : pages.first()->content;
    for (const auto &element : m_label.children_())
        if (auto *page = qobject_cast<WdPDF *>(element.get()))
            page->setContent(first);
    m_label.checkMaxPage();
}

void Reader::readContacts(const DzXMLElement &block)
{
    // The address comes from the block as written; the group added below only fills an empty list.
    auto address = Records::DzAddress::initWithElement(block);
    // The label's block always holds one group, read or not.
    if (address->Contacts->isEmpty())
        address->Contacts->append(Records::item(std::make_shared<Records::ContactGroup>()));
    m_label.setAddress(address);
    m_label.checkMaxPage();
    m_label.setCurrentPageNumber(1);
    m_label.setIsKvlContainAddress(true);
}

void Reader::finishNewer()
{
    if (m_version == u"1.3") {
        // Files of that version list their elements the other way round.
        auto reversed = m_label.children_();
        std::reverse(reversed.begin(), reversed.end());
        m_label.children_() = reversed;
        // The kept records are reversed too, keeping the same order relative to the elements.
        std::reverse(m_kept.begin(), m_kept.end());
        // Positions are mirrored against the adopted count: with 5 adopted elements, a record kept
        // at 2 moves to 3.
        for (WdLabel::KeptRecord &kept : m_kept)
            kept.position = m_adoptedCount - kept.position;
    }
    // A sheet label counts its records once every source is read: records
    // beyond one sheet go on further sheets.
    if (m_label.gapType() == 2)
        m_label.checkMaxPage();
    // The elements in the order the writer lists them: the kept records stand among those.
    QList<std::weak_ptr<WdRectObject>> readElements;
    // Built only when something was kept. Weak pointers refer to the elements without owning them.
    if (!m_kept.isEmpty()) {
        readElements.reserve(m_label.children_().size());
        for (auto it = m_label.children_().crbegin(); it != m_label.children_().crend(); ++it)
            readElements.append(*it);
    }
    m_label.setKeptElementRecords(m_kept, std::move(readElements));
    // Every label read is placed in the Local folder under the file's base name, wherever the file
    // came from.
    m_label.setFileDire(QStringLiteral("Local"));
    m_label.setFileName(m_fileName);
    m_label.initClassTypeAndAddObserver();
    // Rotated bounds first, so that group boxes take in the turned elements.
    for (const auto &element : m_label.children_())
        if (element && element->tranRotate() != 0)
            m_label.dealTranRotateByObj(*element);
    // Groups are made only when a page named some.
    if (m_label.group() && !m_label.group()->isEmpty())
        m_label.makeGroup();
    // When no address element is marked as key, the first one in child order is marked; existing
    // marks are left as they are.
    bool hasKey = false;
    std::shared_ptr<WdRectObject> firstAddress;
    for (const auto &element : m_label.children_()) {
        if (!element || !isAddressElement(*element))
            continue;
        if (!firstAddress)
            firstAddress = element;
        if (element->valueForKey(QStringLiteral("isKeyAddress")).toBool())
            hasKey = true;
    }
    if (!hasKey && firstAddress)
        firstAddress->setValueForKey(true, QStringLiteral("isKeyAddress"));
    // White on white becomes a black foreground; any other pair is kept.
    if (m_label.paperBackground() == QStringLiteral("#FFFFFF")
        && m_label.paperForeground() == QStringLiteral("#FFFFFF"))
        m_label.setPaperForeground(QStringLiteral("#000000"));
}

std::shared_ptr<Records::PDFList> Reader::olderPages()
{
    if (!m_olderPages)
        m_olderPages = std::make_shared<Records::PDFList>();
    return m_olderPages;
}

// The older layout reads fewer root fields and no data, PDF or contact blocks. Raw records over
// the limit are dropped here rather than kept.
void Reader::readOlder(const DzXMLElement &root)
{
    for (const auto &child : root.children()) {
        if (!child)
            continue;
        const QString &n = child->name();
        const std::optional<QString> &t = child->text();
        if (n == u"labelName") {
            m_label.setLabelName(t);
        } else if (n == u"paperName") {
            m_label.setPaperName(t);
        } else if (n == u"labelWidth") {
            m_label.setLabelWidth(clampSize(Records::doubleOf(t), "labelWidth", m_fileName));
            m_label.setTranLabelWidth(m_label.labelWidth());
        } else if (n == u"labelHeight") {
            m_label.setLabelHeight(clampSize(Records::doubleOf(t), "labelHeight", m_fileName));
            m_label.setTranLabelHeight(m_label.labelHeight());
        } else if (n == u"paperDesc") {
            m_label.setIsWindowsLabel(true);
        } else if (n == u"isPrintHorizontal") {
            m_label.setIsPrintHorizontal(Records::flagOf(t));
        } else if (n == u"contents") {
            int position = 0;
            for (const auto &pageElement : child->children()) {
                // Every child of contents advances the position, non-page ones included, so p is 0
                // only for the first child.
                const int p = position++;
                if (!pageElement || pageElement->name() != u"WdPage")
                    continue;
                const auto page = Records::WdPage::initWithElement(*pageElement);
                applyPageBasics(*page);
                if (!page->contents)
                    continue;
                for (const Records::ListItem &entry : *page->contents) {
                    const auto *record = std::get_if<Records::ElementPtr>(&entry);
                    if (!record || !*record || !(*record)->raw().isEmpty())
                        continue;
                    // The content children of all PDF records are gathered into one page list, up
                    // to kMaxPages. A PDF record becomes an element only under the first child.
                    if ((*record)->name() == u"PDF") {
                        // Old files keep the pages inside the PDF records.
                        for (const auto &c : (*record)->children()) {
                            if (c && c->name() == u"content" && olderPages()->lists->size() < DzPDF::kMaxPages)
                                olderPages()->lists->append(Records::item(Records::PDFObj::initWithElement(*c)));
                        }
                        if (p != 0)
                            continue;
                    }
                    // Elements read here skip the newer layout's template count, key-address mark
                    // and counter handling.
                    if (const auto element = buildElement(**record))
                        adopt(element);
                }
            }
        }
    }
}

void Reader::finishOlder()
{
    // PDF state is set only when pages were gathered, and the page count is the number of pages.
    if (m_olderPages && !m_olderPages->lists->isEmpty()) {
        auto pdf = std::make_shared<DzPDF>();
        pdf->setPdfList(m_olderPages);
        m_label.setPdf(pdf);
        m_label.setCurrentPageNumber(1);
        m_label.setMaxPageNumber(int(m_olderPages->lists->size()));
    }
    m_label.setFileDire(QStringLiteral("Local"));
    m_label.setFileName(m_fileName);
    m_label.initClassTypeAndAddObserver();
}

} // namespace

// A missing version or "1.2" gives the older layout and "1.3" to "1.8" the newer one. Any other
// text gives unsupported, including "1.9" or "1.30", since matching is by exact text.
Layout layoutForVersion(const std::optional<QString> &version)
{
    if (!version || *version == u"1.2")
        return Layout::Older;
    static const QStringList newer{QStringLiteral("1.3"), QStringLiteral("1.4"), QStringLiteral("1.5"),
                                   QStringLiteral("1.6"), QStringLiteral("1.7"), QStringLiteral("1.8")};
    return newer.contains(*version) ? Layout::Newer : Layout::Unsupported;
}

std::unique_ptr<WdLabel> labelWithRoot(const DzXMLElement &root, const QString &fileName, QString *error)
{
    // A wrong root or an unsupported version gives null and a message; the name and version in it
    // are cut to 64 and 32 characters.
    if (root.name() != u"KVLabel") {
        fail(error, QStringLiteral("not a label file: the document is a \"%1\", not a label").arg(root.name().left(64)));
        return nullptr;
    }
    const std::optional<QString> version = root.valueForKey(QStringLiteral("version"));
    const Layout layout = layoutForVersion(version);
    if (layout == Layout::Unsupported) {
        fail(error, QStringLiteral("the label file has version \"%1\", which this program cannot read")
                        .arg(version.value_or(QString()).left(32)));
        return nullptr;
    }
    auto label = std::make_unique<WdLabel>();
    // Stored on the label so that labelWithParsed can later tell whether the set-aside records are
    // written back.
    label->setVersion(version.value_or(QString()));
    Reader reader(*label, fileName, version.value_or(QString()), layout == Layout::Older);
    // A label without content still gets its folder, name and set-up, so
    // that it behaves like any other label.
    if (layout == Layout::Older) {
        reader.readOlder(root);
        reader.finishOlder();
    } else {
        reader.readNewer(root);
        reader.finishNewer();
    }
    return label;
}

namespace {

ParsedFile parseBytes(QByteArray data, const QString &fileName, const Progress &progress,
                      const std::atomic<bool> *cancel)
{
    ParsedFile parsed;
    parsed.fileName = fileName;
    DzXML parser;
    // Counted while parsing: the records over the limit are never built.
    parser.setRecordLimit(kMaxElements);
    if (progress)
        parser.setProgress(progress);
    parser.setCancel(cancel);
    // On failure the parser's reason decides the outcome. A cancel sets the flag and leaves no
    // error text. The depth and attribute limits get messages looked up through DzLanguage, and
    // anything else gets a damaged-file message.
    parsed.root = parser.elementWithData(std::move(data));
    if (!parsed.root) {
        switch (parser.failure()) {
        case DzXML::Failure::Cancelled:
            parsed.cancelled = true;
            break;
        case DzXML::Failure::TooDeep:
            parsed.error = DzLanguage::stringForKey(QStringLiteral("标签文件的元素嵌套太深（超过%1层）"))
                               .arg(DzXML::kMaxDepth);
            break;
        case DzXML::Failure::TooManyAttributes:
            parsed.error = DzLanguage::stringForKey(QStringLiteral("标签文件中有元素的属性太多（超过%1个）"))
                               .arg(DzXML::kMaxAttributes);
            break;
        default:
            parsed.error = QStringLiteral("the label file is damaged or incomplete (not well-formed XML)");
            break;
        }
        return parsed;
    }
    // How many records the parser set aside over the limit; labelWithParsed reports them.
    parsed.leftOut = parser.rawRecordCount();
    return parsed;
}

// Each whole percent once, `from`..`to` of the caller's 0..100.
Progress part(const Progress &progress, int from, int to)
{
    if (!progress)
        return {};
    auto last = std::make_shared<int>(-1);
    return [progress, from, to, last](int percent) {
        const int at = from + std::clamp(percent, 0, 100) * (to - from) / 100;
        if (at != *last) {
            *last = at;
            progress(at);
        }
    };
}

} // namespace

std::unique_ptr<WdLabel> labelWithParsed(const ParsedFile &parsed, QString *error)
{
    // Passes on the parse error, which is empty when the parse was cancelled.
    if (!parsed.root) {
        fail(error, parsed.error);
        return nullptr;
    }
    std::unique_ptr<WdLabel> label = labelWithRoot(*parsed.root, parsed.fileName, error);
    if (label && parsed.leftOut > 0) {
        const int left = parsed.leftOut;
        // Only the newer layout is written back with the records as read.
        const bool kept = layoutForVersion(label->version()) == Layout::Newer;
        label->setLeftOutElements(left, kept);
        qCWarning(lcReader) << "label file" << parsed.fileName << "holds more than" << kMaxElements << "elements;"
                            << left << (kept ? "are kept unread" : "are left out");
    }
    return label;
}

std::unique_ptr<WdLabel> labelWithData(QByteArray data, const QString &fileName, QString *error)
{
    // Parses in memory, with no progress or cancel.
    return labelWithParsed(parseBytes(std::move(data), fileName, {}, nullptr), error);
}

ParsedFile parseFile(const QString &path, const Progress &progress, const std::atomic<bool> *cancel)
{
    ParsedFile parsed;
    // The path's name without folder and extension becomes the label's file name, and failure
    // returns carry it too.
    parsed.fileName = String::fileNameWithoutExtension(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.error = QStringLiteral("the label file cannot be opened: %1").arg(file.errorString());
        return parsed;
    }
    // Look before reading: a large file of another kind is turned away at once.
    if (!headCanBeLabel(file.peek(kSniffBytes))) {
        parsed.error = DzLanguage::stringForKey(QStringLiteral("该文件不是标签文件"));
        return parsed;
    }
    // The size is checked after the sniff, so a large file of another kind gets the not-a-label
    // message.
    const qint64 size = file.size();
    if (size > kMaxFileBytes) {
        parsed.error = QStringLiteral("the label file is too large (%1 bytes)").arg(size);
        return parsed;
    }
    // Reading takes the first 30 percent and parsing the rest.
    const Progress reading = part(progress, 0, 30);
    if (reading)
        reading(0);
    // Read what is there, never reserving the whole limit up front.
    QByteArray data;
    data.reserve(qsizetype(std::max<qint64>(size, 0)));
    for (;;) {
        // Checked before each chunk; a cancel leaves no error text.
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            parsed.cancelled = true;
            return parsed;
        }
        // Reads at most 1 << 22 bytes at a time and stops at the first empty read. The total is
        // checked again, since the bytes read need not match the size taken earlier.
        const QByteArray chunk = file.read(qint64(1) << 22);
        if (chunk.isEmpty())
            break;
        if (data.size() + chunk.size() > kMaxFileBytes) {
            parsed.error = QStringLiteral("the label file is too large (more than %1 bytes)").arg(kMaxFileBytes);
            return parsed;
        }
        data.append(chunk);
        // Progress is the share of the reported size read so far, capped at 100.
        if (reading && size > 0)
            reading(int(std::min<qint64>(data.size(), size) * 100 / size));
    }
    // A failed read also yields an empty chunk, so an error is told apart from the end of the file
    // here.
    if (file.error() != QFileDevice::NoError) {
        parsed.error = QStringLiteral("the label file cannot be read: %1").arg(file.errorString());
        return parsed;
    }
    return parseBytes(std::move(data), parsed.fileName, part(progress, 30, 100), cancel);
}

std::unique_ptr<WdLabel> labelWithPath(const QString &path, QString *error)
{
    // Reads with no progress or cancel.
    return labelWithParsed(parseFile(path), error);
}

} // namespace LabelFileReader
