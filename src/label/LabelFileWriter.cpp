/*
 * Turns a label into records and then into the text of its label file. `snapshot` gathers the root
 * record (built by `rootRecord` and `pageRecord`), the data table and the contacts text on the
 * label's thread. `documentText` then writes the root as XML, puts the data table and contacts
 * blocks just before the root's end tag, and renames groupID tags to id. Element records that were
 * kept unread are merged among the built elements' records by `withKeptRecords`, so they save back
 * where they stood. `estimatedChars` sizes a snapshot without writing it, for progress; `pdfList`
 * and `pdfListInfo` produce the separate PDF page list.
 */
#include "label/LabelFileWriter.h"

#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "datasource/DataTableFill.h"
#include "document/file/DataTable.h"
#include "document/file/DzAddress.h"
#include "document/file/DzXMLElement.h"
#include "document/file/DzPDF.h"
#include "document/file/KVLabel.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "document/file/WdPage.h"
#include "document/file/WdXML.h"
#include "document/KVPaperInfo.h"
#include "pdf/PDFPageExt.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/ImageExt.h"

#include <QImage>
#include <QHash>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace LabelFileWriter {

namespace {

// The root end tag: blocks are inserted in front of it, and `pdfListInfo` appends it after the PDF
// list text.
const QString kRootClose = QStringLiteral("</KVLabel>");
const QString kLabelFileWriterLineEnd = QStringLiteral("\r\n");

// The block text followed by the root's end tag takes the place of the first
// root end tag, so blocks stand just before the root closes.
void insertBeforeRootClose(QString &text, const QString &block)
{
    // The root closes last: looked for from the end, so a long text is not read through.
    const qsizetype at = text.lastIndexOf(kRootClose);
    // A text with no root end tag is left as it is, and the block is dropped.
    if (at < 0)
        return;
    // Example: "...</Page></KVLabel>\r\n" with block B becomes "...</Page>B</KVLabel>\r\n". Called
    // first for the data table and then for contacts, so contacts end up after the data table.
    text.replace(at, kRootClose.size(), block + kRootClose);
}

// The label's records with the kept ones among them: each kept record after
// the nearest element read before it that is still among `elements` (the
// elements of `own`, in order), wherever that stands now; before them all
// when none is. Kept records keep their order and those that stand together
// become one entry, so a file that kept a million costs a few entries here.
Records::List withKeptRecords(const Records::List &own, const QList<const WdRectObject *> &elements,
                              const QList<WdLabel::KeptRecord> &kept, const QList<std::weak_ptr<WdRectObject>> &read)
{
    // With nothing kept, the label's own records are returned in their order.
    if (kept.isEmpty())
        return own;
    const qsizetype n = own.size();
    // Maps each written element to its index in `own`; `pageRecord` appends to both lists
    // together, so the indexes match.
    QHash<const WdRectObject *, qsizetype> index;
    index.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i)
        index.insert(elements[i], i);
    // Where records read after `p` elements go, for every p once.
    QList<qsizetype> after(read.size() + 1, 0);
    for (qsizetype p = 1; p <= read.size(); ++p) {
        const std::shared_ptr<WdRectObject> element = read[p - 1].lock();
        const auto found = element ? index.constFind(element.get()) : index.constEnd();
        after[p] = found != index.constEnd() ? *found + 1 : after[p - 1];
    }
    std::vector<qsizetype> places(size_t(kept.size()));
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Positions outside 0..read.size() are clamped.
        const qsizetype p = std::clamp<qsizetype>(kept[i].position, 0, read.size());
        // Places never go back, so kept records keep their file order. In the example, kept
        // positions 1 and 3 map to 2 and 1, and become places 2 and 2.
        places[size_t(i)] = std::max(i > 0 ? places[size_t(i - 1)] : 0, after[p]);
    }
    Records::List merged;
    merged.reserve(n + 1);
    qsizetype placed = 0;
    // Each run of kept records with the same place becomes one KeptElements entry over kept[i..j).
    for (qsizetype i = 0; i < kept.size();) {
        const qsizetype here = places[size_t(i)];
        while (placed < here)
            merged.append(own[placed++]);
        qsizetype j = i + 1;
        while (j < kept.size() && places[size_t(j)] == here)
            ++j;
        merged.append(Records::item(std::make_shared<Records::KeptElements>(kept, i, j)));
        i = j;
    }
    while (placed < n)
        merged.append(own[placed++]);
    return merged;
}

// Builds the page record from the label's frame settings and background; the sheet values are
// added only when the label has multi-line info and gapType is 2.
std::shared_ptr<Records::WdPage> pageRecord(const WdLabel &label, bool withKept)
{
    auto page = std::make_shared<Records::WdPage>();
    page->masksToBoundsType = qint32(label.masksToBoundsType());
    page->borderDisplay = label.borderDisplay();
    page->isAutoHeight = label.isAutoHeight();
    page->lineType = label.lineType();
    page->borderWidth = label.borderWidth();
    page->borderColor = label.borderColor();
    page->group = label.group();
    page->lockMovement = Records::lockFlag(label.isLocked());
    // A missing or empty background is not written.
    if (label.background() && !label.background()->isEmpty())
        page->bgImage = label.background();
    if (const auto &sheet = label.multiLineInfo(); sheet && label.gapType() == 2) {
        page->columnCount = sheet->columnCount();
        page->rowCount = sheet->rowCount();
        page->marginLeft = sheet->marginLeft();
        page->marginRight = sheet->marginRight();
        page->marginBottom = sheet->marginBottom();
        page->marginTop = sheet->marginTop();
        page->paddingWidth = sheet->paddingWidth();
        page->paddingHeight = sheet->paddingHeight();
        page->isCustomTemplateSize = sheet->isCustomTemplateSize();
        page->templateWidth = sheet->templateWidth();
        page->templateHeight = sheet->templateHeight();
    }
    // Every created element, last first: the reader puts each record it
    // reads in front, so the stacking order survives a save and a read, and
    // no element is lost when the layer order was not refreshed.
    Records::List records;
    QList<const WdRectObject *> written;
    const auto &elements = label.children_();
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        const auto &element = *it;
        // Null and not-yet-created elements are skipped. So are elements whose info() gives no
        // record, which then also stay out of `written`.
        if (!element || !element->isCreated())
            continue;
        if (auto record = element->info()) {
            records.append(Records::ListItem(std::move(record)));
            written.append(element.get());
        }
    }
    // Without kept records, the page holds only the records of the elements built now.
    page->contents = withKept ? withKeptRecords(records, written, label.keptElementRecords(), label.readElements())
                              : std::move(records);
    return page;
}

// Renders the style document's pages as the page block; the pictures are
// as wide as the edited label's longer side at 300 dpi.
void addStylePages(const WdLabel &label, const PdfDoc &document, Records::PDFList &list)
{
    // The picture size follows the label being edited, when there is one, rather than the given
    // label.
    const WdLabel *edited = MenuHelper::shared().editLabel();
    const WdLabel &sized = edited ? *edited : label;
    const double longer = std::max(sized.trueLabelWidth(), sized.trueLabelHeight());
    // Example: a 100 mm longer side gives 100 × 300 / 25.4 = 1181.1, so 1181 px; the width is
    // always kept within 1..12000.
    const int width = int(std::clamp(std::round(longer * 300.0 / 25.4), 1.0, 12000.0));
    // Only the first DzPDF::kMaxPages pages are rendered.
    const int pages = std::min<qsizetype>(document.pageCount(), DzPDF::kMaxPages);
    for (int i = 0; i < pages; ++i) {
        auto page = std::make_shared<Records::PDFObj>();
        const QString base64 = Image::toBase64(PDFPage::imageWithWidth(document.page(i), width));
        // A page whose picture gives empty Base64 is written as "NULL".
        page->content = base64.isEmpty() ? QStringLiteral("NULL") : base64;
        list.lists->append(Records::item(page));
    }
}

} // namespace

// The one-argument form includes the kept element records.
std::shared_ptr<Records::KVLabel> rootRecord(const WdLabel &label)
{
    return rootRecord(label, true);
}

std::shared_ptr<Records::KVLabel> rootRecord(const WdLabel &label, bool withKept)
{
    auto root = std::make_shared<Records::KVLabel>();
    root->labelName = label.labelName();
    root->paperName = label.paperName();
    root->typeName = label.typeName();
    root->showDisplayMm = label.showDisplayMm();
    root->showDisplayIn = label.showDisplayIn();
    root->paperBackground = label.paperBackground();
    root->paperForeground = label.paperForeground();
    root->isPrintHorizontal = label.isPrintHorizontal();
    root->isRotate180 = label.isRotate180();
    root->isCustomSize = label.isCustomSize();
    const auto paper = label.paperInfo();
    root->leftBlank = paper ? paper->leftBlank() : 0.0;
    root->rightBlank = paper ? paper->rightBlank() : 0.0;
    // GapHeight is set only when the gap height is not zero.
    if (label.gapHeight() != 0)
        root->GapHeight = QString::number(label.gapHeight());
    const auto &sheet = label.multiLineInfo();
    // Same condition as `pageRecord`: for gapType 2 with sheet info, the size comes from the
    // sheet, not the label.
    if (sheet && label.gapType() == 2) {
        root->labelWidth = Records::dec3(sheet->width());
        root->labelHeight = Records::dec3(sheet->height());
    } else {
        root->labelWidth = Records::dec3(label.labelWidth());
        root->labelHeight = Records::dec3(label.labelHeight());
    }
    // The print bounds are written with no decimals.
    root->validBoundsX = Number::fixed(label.printX(), 0);
    root->validBoundsY = Number::fixed(label.printY(), 0);
    root->validBoundsWidth = Number::fixed(label.printWidth(), 0);
    root->validBoundsHeight = Number::fixed(label.printHeight(), 0);
    // paperType is set only for gap types 0 to 3.
    if (label.gapType() >= 0 && label.gapType() <= 3)
        root->paperType = QString::number(label.gapType());
    // Example: a 50 × 30 mm label gives "50.00mm * 30.00mm"; the inch text uses
    // MenuHelper::InchesFromMM with three decimals.
    root->DisplaySize_mm = Number::fixed(label.labelWidth(), 2) + QStringLiteral("mm * ")
                           + Number::fixed(label.labelHeight(), 2) + QStringLiteral("mm");
    root->DisplaySize_in = Number::fixed(MenuHelper::InchesFromMM(label.labelWidth()), 3)
                           + QStringLiteral("inch * ")
                           + Number::fixed(MenuHelper::InchesFromMM(label.labelHeight()), 3)
                           + QStringLiteral("inch");
    // The root holds exactly one entry: the page record.
    root->contents = Records::List{Records::item(pageRecord(label, withKept))};
    return root;
}

Snapshot snapshot(const WdLabel &label, bool withKept)
{
    Snapshot taken;
    taken.root = rootRecord(label, withKept);
    // A data table is taken only when the label has an Excel source.
    if (const auto &excel = label.excel())
        taken.dataTable = Records::dataTableWithExcel(*excel);
    // The contacts block is the label's own record, changed in place later:
    // written now.
    if (const auto &address = label.address())
        taken.contacts = WdXML::stringWithData(*address, 0);
    return taken;
}

namespace {

// Declared ahead because the charsOf overloads call one another.
qsizetype charsOf(const Records::Record &record);

// The element's raw text, its name twice (once for the opening tag, once for the closing tag), its
// text, and the same for each child.
qsizetype charsOf(const DzXMLElement &element)
{
    qsizetype n = element.raw().size() + element.name().size() * 2 + element.text().value_or(QString()).size();
    for (const auto &child : element.children())
        if (child)
            n += charsOf(*child);
    return n;
}

qsizetype charsOf(const Records::ListItem &item)
{
    if (const auto *e = std::get_if<Records::ElementPtr>(&item))
        return *e ? charsOf(**e) : 0;
    const Records::RecordPtr &r = std::get<Records::RecordPtr>(item);
    // A KeptElements entry counts only its own range from..to, also held below all.size().
    if (const auto kept = std::dynamic_pointer_cast<Records::KeptElements>(r)) {
        qsizetype n = 0;
        for (qsizetype i = kept->from; i < kept->to && i < kept->all.size(); ++i)
            if (const auto &element = kept->all.at(i).record)
                n += charsOf(*element);
        return n;
    }
    return r ? charsOf(*r) : 0;
}

qsizetype charsOf(const Records::Record &constRecord)
{
    // fields() is called on a non-const record; this loop only reads the fields.
    auto &record = const_cast<Records::Record &>(constRecord);
    qsizetype n = 0;
    for (const Records::Field &f : record.fields()) {
        // The tags and indent of a line.
        n += 24 + 2 * qsizetype(std::strlen(f.name));
        // Fields of other kinds add only the line cost.
        if (const auto *text = std::get_if<Records::OptText *>(&f.ref)) {
            if (**text)
                n += (**text)->size();
        } else if (const auto *list = std::get_if<Records::OptList *>(&f.ref)) {
            if (**list)
                for (const Records::ListItem &entry : ***list)
                    n += charsOf(entry);
        } else if (const auto *table = std::get_if<std::shared_ptr<Records::DataTable> *>(&f.ref)) {
            if (**table)
                n += charsOf(***table);
        }
    }
    return n;
}

} // namespace

qsizetype estimatedChars(const Snapshot &taken)
{
    // The contacts text is counted by its exact length; the root and the data table are estimated.
    qsizetype n = taken.contacts.size();
    if (taken.root)
        n += charsOf(*taken.root);
    if (taken.dataTable)
        n += charsOf(*taken.dataTable);
    return n;
}

QString documentText(const Snapshot &taken, const Progress &progress)
{
    if (!taken.root)
        return {};
    WdXML::Written written;
    if (progress) {
        // Kept at 1 or more, so the division below never divides by zero.
        const qsizetype estimate = std::max<qsizetype>(1, estimatedChars(taken));
        written = [progress, estimate, last = -1](qsizetype chars) mutable {
            // Example: an estimate of 2000 with 500 characters written gives 25. The value is held
            // at 99 because the estimate can fall short, and a percent equal to the last one is
            // not reported again.
            const int percent = int(std::min<qsizetype>(99, chars * 100 / estimate));
            if (percent != last)
                progress(last = percent);
        };
    }
    QString text = WdXML::XMLWithObject(*taken.root, written);
    // The data table goes in first, so contacts follow it before the root end tag.
    if (taken.dataTable)
        insertBeforeRootClose(text, WdXML::stringWithData(*taken.dataTable, 0));
    if (!taken.contacts.isEmpty())
        insertBeforeRootClose(text, taken.contacts);
    // Element identifiers are called "id" in the file; escaped content never
    // holds a tag, so only the tags change.
    text.replace(QStringLiteral("<groupID>"), QStringLiteral("<id>"));
    text.replace(QStringLiteral("</groupID>"), QStringLiteral("</id>"));
    return text;
}

QString documentText(const WdLabel &label)
{
    // Written with no progress reports.
    return documentText(snapshot(label, true));
}

std::shared_ptr<Records::PDFList> pdfList(const WdLabel &label)
{
    const auto &pdf = label.pdf();
    // A page list that was read is returned itself, not rebuilt.
    if (pdf && pdf->pdfList())
        return pdf->pdfList();
    auto list = std::make_shared<Records::PDFList>();
    // A label without a PDF gives an empty list.
    if (!pdf)
        return list;
    if (const auto &document = pdf->stylePdfDocument()) {
        addStylePages(label, *document, *list);
        return list;
    }
    for (const QString &entry : pdf->pdfContents()) {
        // Page entries beyond DzPDF::kMaxPages are left out.
        if (list->lists->size() >= DzPDF::kMaxPages)
            break;
        auto page = std::make_shared<Records::PDFObj>();
        page->content = entry;
        list->lists->append(Records::item(page));
    }
    return list;
}

void pdfListInfo(const WdLabel &label, std::function<void(const QString &)> block)
{
    // Appends the root end line, then delivers the text on the main queue. A null `block` is
    // checked there, so nothing is called for it.
    auto hand = [block](QString text) {
        text += kRootClose + kLabelFileWriterLineEnd;
        MainQueue::async([block, text = std::move(text)] {
            if (block)
                block(text);
        });
    };
    const auto &pdf = label.pdf();
    if (pdf && pdf->pdfList()) {
        // A read list can be large: written off the main thread.
        QThreadPool::globalInstance()->start(
            [list = pdf->pdfList(), hand] { hand(WdXML::stringWithData(*list, 0)); });
        return;
    }
    // A built list is written on the calling thread, but it is still handed over later, on the
    // main queue.
    hand(WdXML::stringWithData(*pdfList(label), 0));
}

} // namespace LabelFileWriter
