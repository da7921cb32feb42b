/*
 * Builds a label holding one element of each kind, a data sheet, a contacts block and three PDF
 * pages, then saves it, reads it back and saves again. The two writes must agree field by field,
 * and a third write must equal the second byte for byte. Saving reports through a callback, so
 * saveAndWait spins the event loop until that callback has run. For comparison, leavesOf flattens
 * each XML file into leaf fields, and fieldDifferences pairs those fields in document order,
 * comparing each by a rule picked from its element name. Each label is registered as MenuHelper's
 * edit label before it is saved, and the registration is cleared after the last check.
 */
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/file/DzPDF.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLTable.h"
#include "elements/WdAddress.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/ImageExt.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The counter and flag live behind shared pointers captured by value, so they stay valid however
// long the callback is held. The save counts as good only if the callback ran exactly once by the
// time of the check and reported success; if waitFor gives up first, the count is 0 and the result
// is false.
bool saveAndWait(WdLabel &label, const QString &path)
{
    auto done = std::make_shared<int>(0);
    auto ok = std::make_shared<bool>(false);
    label.saveInfoToPath(path, [done, ok](bool success, const QString &) {
        ++*done;
        *ok = success;
    });
    UiTest::waitFor([&] { return *done != 0; });
    return *done == 1 && *ok;
}

// Splits both buffers on '\n' and returns the first line that differs, numbered from 1, with each
// side cut to 120 bytes. QList::value past the end gives an empty array, so "a" and "a\n" compare
// equal and yield "none".
std::string firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return "line " + std::to_string(i + 1) + ": \"" + la.value(i).left(120).toStdString() + "\" vs \""
                   + lb.value(i).left(120).toStdString() + "\"";
    return "none";
}

// One field of a label file: the element names from the root down to it,
// and its text.
struct Leaf {
    // Element names from the root down, joined with '/', e.g. "a/b/c".
    QString path;
    // The last element name of the path; kindOf picks the comparison rule from it.
    QString name;
    // All character data between the element's start and end tags.
    QString text;
};

// Walks the document keeping a stack of open element names and a parallel stack of flags saying
// whether each has a child element. Only elements with no child element become leaves, in document
// order: <a><b>1</b><c/></a> gives "a/b" with text "1" and "a/c" with empty text.
QList<Leaf> leavesOf(const QByteArray &doc)
{
    QList<Leaf> out;
    QStringList names;
    QList<bool> hasChildren;
    QString text;
    QXmlStreamReader xml(doc);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Marks the enclosing element as a parent before this one is pushed; the root finds
            // the stack empty.
            if (!hasChildren.isEmpty())
                hasChildren.last() = true;
            names << xml.name().toString();
            hasChildren << false;
            // Drops the indentation read before this tag, so a leaf's text holds only its own
            // characters.
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!hasChildren.last())
                out << Leaf{names.join(QLatin1Char('/')), names.last(), text};
            names.removeLast();
            hasChildren.removeLast();
            break;
        default:
            break;
        }
    }
    // ADD_FAILURE records the failure but does not stop the test, so the caller still compares the
    // leaves read before the error.
    if (xml.hasError())
        ADD_FAILURE() << "not well-formed: " << xml.errorString().toStdString();
    return out;
}

// How a field is compared, by its kind.
enum class FieldComparison { Identifier, SinglePrecision, Exact };

// The rule depends only on the leaf's own name. The identifier check runs first, so a name such as
// "borderID" is compared as an integer even if it were also listed as a single-precision field.
FieldComparison kindOf(const QString &name)
{
    // Identifiers: whole numbers, whatever zeros or signs they are written with.
    if (name == u"id" || name.endsWith(u"ID") || name.endsWith(u"Id"))
        return FieldComparison::Identifier;
    // The fields the file format reads through single precision: a value
    // written for the first time comes back rounded to float, exactly.
    static const QStringList singles{QStringLiteral("borderHeight")};
    // Only "borderHeight" is compared this way; any other field the format stores as float must be
    // added to this list.
    if (singles.contains(name))
        return FieldComparison::SinglePrecision;
    return FieldComparison::Exact;
}

// Differences between a first write and the write after reading it, field by
// field; empty when there are none. A text never set is left out of the file
// and a reader may give it back as an empty text: both are the empty text.
// Every other field must be there on both sides.
std::string fieldDifferences(const QByteArray &first, const QByteArray &again)
{
    // Leaves with empty text are dropped from both sides before pairing. An element written empty
    // on one side and missing on the other therefore lines up, and an empty field is never
    // compared at all.
    const auto present = [](const QByteArray &doc) {
        QList<Leaf> out;
        for (const Leaf &l : leavesOf(doc))
            if (!l.text.isEmpty())
                out << l;
        return out;
    };
    const QList<Leaf> a = present(first), b = present(again);
    std::string out;
    // Pairs leaves by position. If the paths stop matching, or one list runs out, later pairs
    // would all be shifted, so one line is recorded and the loop stops. For example, three leaves
    // against two gives "fields differ from <third path> | (end)".
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i].path != b[i].path) {
            out += "fields differ from " + (i < a.size() ? a[i].path : QStringLiteral("(end)")).toStdString() + " | "
                   + (i < b.size() ? b[i].path : QStringLiteral("(end)")).toStdString() + "\n";
            break;
        }
        const Leaf &x = a[i], &y = b[i];
        bool same = false;
        switch (kindOf(x.name)) {
        case FieldComparison::Identifier: {
            bool okX = false, okY = false;
            // Text that does not parse as an integer counts as a difference, even when both sides
            // are identical.
            const qint64 vx = x.text.toLongLong(&okX), vy = y.text.toLongLong(&okY);
            same = okX && okY && vx == vy;
            break;
        }
        case FieldComparison::SinglePrecision: {
            bool okX = false, okY = false;
            const double vx = x.text.toDouble(&okX), vy = y.text.toDouble(&okY);
            // The first value, rounded to float and widened back, must equal the second exactly. A
            // first value of 0.1 passes only if the second reads as the double nearest to float
            // 0.1, not as 0.1 itself.
            same = okX && okY && double(float(vx)) == vy;
            break;
        }
        case FieldComparison::Exact:
            same = x.text == y.text;
            break;
        }
        // Each mismatch adds one line with the path and both texts cut to 80 characters;
        // comparison then goes on with the next pair.
        if (!same)
            out += x.path.toStdString() + ": \"" + x.text.left(80).toStdString() + "\" | \"" + y.text.left(80).toStdString()
                   + "\"\n";
    }
    return out;
}

// A 24 × 16 image of one colour at hue n × 60 degrees, so n = 1 gives hue 60 and n = 2 to 4 give
// 120, 180 and 240. The image element and each PDF page therefore carry distinct data.
QString pngBase64(int n)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n * 60, 255, 200));
    return Image::toBase64(image);
}

// Marks the element created, sets its model rectangle, sets the transient rectangle from it and
// uses id as the group ID. The ids 101 to 112 are what the label's group string and the checks
// refer to.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> e, double x, double y, double w, double h, const char *id)
{
    e->setIsCreated(true);
    e->setRect(WdRect::rectWithX(x, y, w, h));
    e->setTranRect(e->rect());
    e->setGroupID(QString::fromLatin1(id));
    return e;
}

// A label with every element kind there is, most values other than the
// defaults, a data table, a contacts block and three PDF pages.
std::unique_ptr<WdLabel> fullLabel()
{
    // The '&' and '<' in the name are there so the writer has to escape them.
    auto label = WdLabel::initWithName(QStringLiteral("Full & <label>"), QStringLiteral("60x40"), 60, 40, 0, 0, false);
    label->setBorderDisplay(true);
    // Lists the group IDs given to the text and barcode elements below.
    label->setGroup(QStringLiteral("101,102"));
    label->setGapHeight(3);

    auto text = placed(std::make_shared<WdText>(), 2, 2, 30, 6, "101");
    // Quotes, an apostrophe, an ampersand, a tag-like run and a newline: the Exact rule makes each
    // come back unchanged.
    text->setContent(QStringLiteral("Hello \"world\" & 'you' <b>\nline 2"));
    text->setFontStyleIsBlod(true);
    text->setHorAlignment(WdFontObject::Right);
    text->setTextColor(QStringLiteral("#112233"));
    text->setCharSpace(0.5);
    text->setBorderDisplay(true);
    label->addChild(text);
    auto barcode = placed(std::make_shared<WdBarcode>(), 2, 10, 40, 12, "102");
    barcode->setEncodeMode(1);
    barcode->setContent(QStringLiteral("ABC-123"));
    barcode->setHidenText(true);
    label->addChild(barcode);
    auto qr = placed(std::make_shared<WdQRCode>(), 40, 2, 15, 15, "103");
    qr->setContent(QStringLiteral("https://example.org/?a=1&b=2"));
    qr->setQrCodeType(1);
    qr->setPhoneContent(QStringLiteral("+49 30 1234"));
    qr->setEncodingType(2);
    label->addChild(qr);
    auto image = placed(std::make_shared<WdImage>(), 5, 20, 10, 8, "104");
    image->setContent(pngBase64(1));
    image->setImageEffect(1);
    label->addChild(image);
    auto line = placed(std::make_shared<WdLine>(), 1, 30, 50, 1, "105");
    line->setLineWidth(0.8);
    line->setBorderColor(QStringLiteral("#00ff00"));
    line->setLineType(2);
    label->addChild(line);
    auto rectangle = placed(std::make_shared<WdRectangle>(), 30, 25, 12, 8, "106");
    rectangle->setRectangleType(WdRectangle::Diamond);
    rectangle->setBgAlpha(1);
    rectangle->setFillColor(QStringLiteral("#abcdef"));
    rectangle->setIsLocked(true);
    label->addChild(rectangle);
    auto border = placed(std::make_shared<WdBorderObject>(), 1, 1, 58, 38, "107");
    border->setScale(0.75);
    border->setType(2);
    border->setItem(QStringLiteral("frame-7"));
    label->addChild(border);
    auto counter = placed(std::make_shared<WdCounter>(), 2, 32, 20, 5, "109");
    counter->setStart(QStringLiteral("007"));
    counter->setIncrement(QStringLiteral("5"));
    counter->setPrefix(QStringLiteral("No. "));
    counter->setShowPrefix(true);
    counter->setShowLeadingZeros(true);
    counter->setLeadingZerosCount(QStringLiteral("3"));
    label->addChild(counter);
    // Set after adoption, so the element computes its text as in the editor.
    auto time = placed(std::make_shared<WdTime>(), 25, 32, 30, 5, "110");
    label->addChild(time);
    time->setDateFormat(QStringLiteral("yyyy-MM-dd"));
    time->setTimeFormat(QStringLiteral("HH:mm"));
    time->setDisplayTime(false);
    time->setSuffix(QStringLiteral(" h"));
    time->setDisplaySuffix(true);
    auto table = std::make_shared<WdTable>();
    SLTable tableSettings;
    tableSettings.setRows(2);
    tableSettings.setCols(3);
    tableSettings.setRowHeight(6);
    tableSettings.setColWidth(9.5f);
    tableSettings.setLineWidth(0.5);
    tableSettings.setBorderColor(QStringLiteral("#0000ff"));
    // The table settings are applied before the table is adopted; the group ID is set before
    // adoption, and the created flag after it.
    SLApply::table(tableSettings, *table);
    table->setGroupID(QStringLiteral("111"));
    label->addChild(table, true);
    table->setIsCreated(true);
    table->setGroup(QStringLiteral("1,1,1,2"));
    // Cell indices start at 1: rows 1 and 2, columns 1 to 3.
    table->cellWithRow(1, 1)->setContent(QStringLiteral("merged"));
    table->cellWithRow(2, 3)->setContent(QStringLiteral("x"));
    table->cellWithRow(2, 3)->setFontStyleIsitalics(true);
    // Cells made in code carry identifiers too, so every one is compared.
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col)
            table->cellWithRow(row, col)->setGroupID(QString::number(2000 + row * 10 + col));
    // The group ID "7", the contact list "1," and the content match the contact group and contact
    // built further down.
    auto addressElement = placed(std::make_shared<WdAddress>(WdAddress::TextInit{}), 4, 24, 30, 12, "112");
    addressElement->setOrientation(90);
    addressElement->setContactGroupId(QStringLiteral("7"));
    addressElement->setContacts(QStringLiteral("1,"));
    addressElement->setContent(QStringLiteral("Ann, 1 Road"));
    label->addChild(addressElement);
    auto pdf = placed(std::make_shared<WdPDF>(), 20, 5, 30, 20, "108");
    pdf->setOrientation(90);
    pdf->setBorderDisplay(true);
    label->addChild(pdf);

    auto excel = std::make_shared<DzExcel>();
    excel->setIsUseFirstRowForTitle(true);
    // The first row holds titles; the rows below add a '<', empty cells and an embedded newline.
    excel->setSheetRows({{QStringLiteral("name"), QStringLiteral("code")},
                         {QStringLiteral("a<b"), QStringLiteral("1")},
                         {QString(), QStringLiteral("2")},
                         {QStringLiteral("c\nd"), QString()}});
    label->setExcel(excel);

    auto address = std::make_shared<Records::DzAddress>();
    auto group = std::make_shared<Records::ContactGroup>();
    // Matches setContactGroupId("7") on the address element.
    group->ID = 7;
    group->Name = QStringLiteral("Friends");
    auto contact = std::make_shared<Records::Contact>();
    contact->idField = 1;
    contact->Name = QStringLiteral("Ann, 1 Road");
    group->List = Records::List{Records::item(contact)};
    address->Contacts->append(Records::item(group));
    label->setAddress(address);

    auto list = std::make_shared<Records::PDFList>();
    // Three pages at hues 120, 180 and 240; the test expects exactly three <PDFObj> tags in the
    // file.
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_shared<Records::PDFObj>();
        page->content = pngBase64(i + 2);
        list->lists->append(Records::item(page));
    }
    auto pages = std::make_shared<DzPDF>();
    pages->setPdfList(list);
    label->setPdf(pages);
    return label;
}

} // namespace

TEST(FileRoundTrip, EveryKindWritesReadsAndWritesTheSameBytes)
{
    const QString home = TestEnv::freshHome();
    auto label = fullLabel();
    MenuHelper::shared().setEditLabel(label.get());
    const QString first = home + QStringLiteral("/first.kvl");
    ASSERT_TRUE(saveAndWait(*label, first));
    const QByteArray written = TestEnv::fileBytes(first);
    // Each tag is only searched for as a substring of the written bytes.
    for (const char *kind : {"<Text>", "<Barcode>", "<Qrcode>", "<Image>", "<Line>", "<Rectangle>", "<ImgBorder>",
                             "<PDF>", "<Counter>", "<DateTime>", "<Table>", "<Address>", "<DataTable>", "<DzAddress>", "<PDFList>"})
        EXPECT_TRUE(written.contains(kind)) << kind;
    EXPECT_EQ(written.count("<PDFObj>"), 3);
    // Pins the writer's layout: four-space indentation and CRLF line ends.
    EXPECT_TRUE(written.contains("    <GapHeight>3</GapHeight>\r\n"));

    QString error;
    auto read = WdLabel::initWithPath(first, &error);
    ASSERT_TRUE(read) << error.toStdString();
    MenuHelper::shared().setEditLabel(read.get());
    EXPECT_EQ(read->children_().size(), label->children_().size());
    // One element of each kind (counters and dates are texts too, and the
    // table's cells live in the table's record).
    QMap<QByteArray, int> kinds;
    // Counts by Qt class name, so a subclass is counted under its own name and not under its base.
    for (const auto &child : read->children_())
        ++kinds[child->metaObject()->className()];
    for (const char *kind : {"WdText", "WdBarcode", "WdQRCode", "WdImage", "WdLine", "WdRectangle", "WdBorderObject",
                             "WdCounter", "WdTime", "WdTable", "WdPDF"})
        EXPECT_EQ(kinds.value(kind), 1) << kind;
    for (const auto &child : read->children_()) {
        // The table's cell content, cell style, group string and border colour are checked
        // directly, beyond the field comparison.
        if (auto t = std::dynamic_pointer_cast<WdTable>(child)) {
            EXPECT_EQ(t->cellWithRow(2, 3)->content(), QStringLiteral("x"));
            EXPECT_TRUE(t->cellWithRow(2, 3)->fontStyleIsitalics());
            EXPECT_EQ(t->group(), QStringLiteral("1,1,1,2"));
            EXPECT_EQ(t->borderColor(), QStringLiteral("#0000ff"));
        }
    }
    const QString second = home + QStringLiteral("/second.kvl");
    ASSERT_TRUE(saveAndWait(*read, second));
    const QByteArray again = TestEnv::fileBytes(second);
    // When this variable is set, both files are copied aside for inspection.
    if (qEnvironmentVariableIsSet("TABRINO_KEEP_ROUNDTRIP")) {
        QFile::copy(first, QStringLiteral("/tmp/roundtrip-1.kvl"));
        QFile::copy(second, QStringLiteral("/tmp/roundtrip-2.kvl"));
    }
    // Every field comes back: identifiers as the same whole numbers, the
    // fields the format reads in single precision as exactly the float of
    // the first value, every other number and text exactly as written.
    EXPECT_EQ(fieldDifferences(written, again), "") << firstDifference(again, written);

    // From then on the file is stable to the byte.
    auto third = WdLabel::initWithPath(second, &error);
    ASSERT_TRUE(third) << error.toStdString();
    MenuHelper::shared().setEditLabel(third.get());
    const QString last = home + QStringLiteral("/third.kvl");
    ASSERT_TRUE(saveAndWait(*third, last));
    const QByteArray stable = TestEnv::fileBytes(last);
    // Compares whole buffers; firstDifference only locates the first differing line.
    EXPECT_TRUE(stable == again) << firstDifference(stable, again);
    MenuHelper::shared().setEditLabel(nullptr);
}
