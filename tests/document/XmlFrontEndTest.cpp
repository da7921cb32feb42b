/*
 * Tests the record writer WdXML and the parser DzXML. The writer tests check output for a fixed
 * header, CRLF line ends, indentation per level, numbers that do not depend on the locale,
 * escaping, dropped control characters and field order. That output is read back with
 * documenttest::parse and also checked by the external xmllint. The parser tests cover document
 * order, how text is collected, attributes and prefixed names, and input it refuses along with the
 * failure it reports. They also cover cancellation through a shared flag or the progress callback,
 * and reading files from disk.
 */
#include "DocumentTestSupport.h"

#include "document/file/DzXML.h"
#include "document/file/DzXMLElement.h"
#include "document/file/KVLabel.h"
#include "document/file/Text.h"
#include "document/file/WdPage.h"
#include "document/file/WdXML.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <clocale>
#include <gtest/gtest.h>

using namespace Records;

namespace {

using documenttest::parse;

// Runs xmllint on the text saved as UTF-8; true when it finds nothing wrong.
bool xmllintAccepts(const QString &document)
{
    // The temporary folder and the file in it are removed when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.kvl"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(document.toUtf8());
    f.close();
    QProcess p;
    // --noout only checks the file, and --nonet keeps xmllint from fetching anything over the
    // network.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), path});
    // A run that does not finish within the time limit counts as a rejection.
    if (!p.waitForFinished(TestEnv::kPatienceMs))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The text of the first child of that name, as parsed.
std::optional<QString> childText(const DzXMLElement &e, const QString &name)
{
    // Only the first child with that name counts; a name that is not found gives nullopt, which is
    // different from empty text.
    for (const auto &c : e.children())
        if (c->name() == name)
            return c->text();
    return std::nullopt;
}

KVLabel sampleRoot()
{
    KVLabel root;
    // The ampersand has to be escaped on writing; the empty paper name is written as an empty
    // element.
    root.labelName = QStringLiteral("a&b");
    root.paperName = QString();
    root.labelWidth = QStringLiteral("50.000");
    // A double with seventeen significant digits, written with sixteen in the locale test.
    root.leftBlank = 1.0583333174387615;
    root.rightBlank = 0.1;
    auto page = std::make_shared<WdPage>();
    // An empty list on the page, written as an open tag line and a close tag line.
    page->contents = List{};
    page->borderWidth = 2.5;
    root.contents = List{item(page)};
    return root;
}

} // namespace

TEST(XmlWriter, RootDocumentBeginsWithTheFixedLinesAndLeavesAbsentFieldsOut)
{
    KVLabel root = sampleRoot();
    root.DataTable = std::make_shared<DataTable>(); // never written by the record writer
    const QString doc = WdXML::XMLWithObject(root);
    // Every line ends in CR LF and each nesting level adds four spaces.
    const QString head = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<KVLabel version=\"1.6\">\r\n"
        "    <labelName>a&amp;b</labelName>\r\n"
        "    <paperName></paperName>\r\n"
        "    <isPrintHorizontal>0</isPrintHorizontal>\r\n");
    EXPECT_TRUE(doc.startsWith(head)) << doc.toStdString();
    EXPECT_FALSE(doc.contains(QStringLiteral("<typeName>")));
    EXPECT_FALSE(doc.contains(QStringLiteral("DataTable")));
    EXPECT_TRUE(doc.endsWith(QStringLiteral("</KVLabel>\r\n")));
    // Every newline in the document follows a carriage return.
    EXPECT_FALSE(doc.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    // The page sits inside `contents`, its fields at twelve spaces.
    EXPECT_TRUE(doc.contains(QStringLiteral("    <contents>\r\n        <WdPage>\r\n"
                                            "            <masksToBoundsType>0</masksToBoundsType>\r\n")));
    EXPECT_TRUE(doc.contains(QStringLiteral("            <contents>\r\n            </contents>\r\n")));
    EXPECT_TRUE(xmllintAccepts(doc));
}

TEST(XmlWriter, NumbersAndFlagsHaveOneTextInEveryLocale)
{
    const struct {
        // Includes a negative zero written as "0", a 64-bit lineType beyond the int range, and
        // 1e21 written in exponent form.
        double value;
        const char *text;
    } cases[] = {
        {0.1, "0.1"}, {2.5, "2.5"}, {0.0, "0"}, {-0.0, "0"}, {1.0583333174387615, "1.058333317438761"},
        {0.7055555449591742, "0.7055555449591742"}, {1e21, "1e+21"}, {-3.0, "-3"}, {123456.75, "123456.75"},
    };
    // The German locale uses a decimal comma, so any locale-dependent formatting would show up as
    // a mismatch.
    const char *locales[] = {"C", "de_DE.UTF-8"};
    QString first;
    for (const char *loc : locales) {
        // The current locale is saved and restored after each round so later tests keep it.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, loc);
        for (const auto &c : cases) {
            WdPage page;
            page.borderWidth = c.value;
            page.borderDisplay = true;
            page.isAutoHeight = false;
            page.lineType = -9000000000LL;
            const QString text = WdXML::stringWithObject(page, 0);
            EXPECT_TRUE(text.contains(QStringLiteral("    <borderWidth>%1</borderWidth>\r\n").arg(QLatin1String(c.text))))
                << loc << " " << c.text << "\n" << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("<borderDisplay>1</borderDisplay>")));
            EXPECT_TRUE(text.contains(QStringLiteral("<isAutoHeight>0</isAutoHeight>")));
            EXPECT_TRUE(text.contains(QStringLiteral("<lineType>-9000000000</lineType>")));
        }
        const QString doc = WdXML::XMLWithObject(sampleRoot());
        // The first locale's document is the reference, and every later locale must produce the
        // same text.
        if (first.isEmpty())
            first = doc;
        else
            EXPECT_EQ(doc, first) << "document differs under " << loc;
        std::setlocale(LC_ALL, saved.c_str());
    }
}

TEST(XmlWriter, SpecialCharactersAndLineEndsRoundTrip)
{
    const struct {
        QString written;
        QString readBack;
    } cases[] = {
        {QStringLiteral("&<>\"'"), QStringLiteral("&<>\"'")},
        {QStringLiteral("&amp;"), QStringLiteral("&amp;")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\nb")},
        {QStringLiteral("c:\\path\\x\ttab"), QStringLiteral("c:\\path\\x\ttab")},
        {QStringLiteral("标签 ünïcödé 😀"), QStringLiteral("标签 ünïcödé 😀")},
        {QStringLiteral(" spaced "), QStringLiteral(" spaced ")},
    };
    for (const auto &c : cases) {
        WdPage page;
        page.group = c.written;
        const QString doc = WdXML::XMLWithObject(page);
        auto root = parse(doc.toUtf8());
        ASSERT_TRUE(root) << c.written.toStdString();
        EXPECT_EQ(childText(*root, QStringLiteral("group")), c.readBack) << c.written.toStdString();
    }
    WdPage page;
    page.group = QStringLiteral("&<>\"'");
    // The writer escapes all five special characters, quotes and apostrophes included.
    EXPECT_TRUE(WdXML::stringWithObject(page, 0).contains(QStringLiteral("<group>&amp;&lt;&gt;&quot;&apos;</group>")));
}

// XML 1.0 cannot carry most control characters, not even as references: a
// text holding one must still give a file that opens again.
TEST(XmlWriter, ControlCharactersAreDroppedSoTheFileStaysReadable)
{
    QString text = QStringLiteral("a");
    // None of these may appear in XML 1.0 text, and neither may the NUL added next; tab and
    // newline are allowed and are kept.
    for (char16_t c : {0x01, 0x08, 0x0B, 0x0C, 0x1B, 0x1F, 0xFFFE, 0xFFFF})
        text.append(QChar(c));
    text.append(QChar(0)).append(QStringLiteral("b\tc\nd"));
    text.append(QStringLiteral("e"));

    auto cell = std::make_shared<Text>();
    cell->content = text;
    WdPage page;
    page.contents = List{item(cell)};
    const QString doc = WdXML::XMLWithObject(page);
    EXPECT_TRUE(xmllintAccepts(doc));
    auto root = parse(doc.toUtf8());
    ASSERT_TRUE(root);
    // The page reads its contents back as parsed elements, not as Text records, so the text is
    // taken from the element.
    auto read = WdPage::initWithElement(*root);
    ASSERT_TRUE(read->contents && read->contents->size() == 1);
    auto textElement = std::get<ElementPtr>(read->contents->first());
    // Every forbidden character is gone and tab and newline are kept, so "a", "b", "c", "d" and
    // "e" remain.
    EXPECT_EQ(childText(*textElement, QStringLiteral("content")), QStringLiteral("ab\tc\nde"));

    // A lone surrogate cannot be saved as UTF-8 as it is; the file still opens.
    WdPage broken;
    broken.group = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y");
    const QByteArray bytes = WdXML::XMLWithObject(broken).toUtf8();
    auto brokenRoot = parse(bytes);
    ASSERT_TRUE(brokenRoot);
    const auto group = childText(*brokenRoot, QStringLiteral("group"));
    ASSERT_TRUE(group);
    // Only the surrounding letters are checked, since how the surrogate itself comes out is left
    // open.
    EXPECT_TRUE(group->startsWith(u'x') && group->endsWith(u'y'));
}

TEST(XmlWriter, AbsentEmptyAndListFieldsFollowTheirRules)
{
    Text t;
    t.content = QString();   // empty: written as an empty element
    t.fontName = std::nullopt; // absent: not written
    // Level 4 puts the element at sixteen spaces and its fields at twenty.
    const QString text = WdXML::stringWithObject(t, 4);
    EXPECT_TRUE(text.startsWith(QStringLiteral("                <Text>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("                    <content></content>\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("fontName")));
    // Runs and lines are always there, as an open and a close tag line.
    EXPECT_TRUE(text.contains(QStringLiteral("                    <fontInfos>\r\n                    </fontInfos>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("                    <Lines>\r\n                    </Lines>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("                </Text>\r\n")));

    // An empty element reads back without text.
    auto root = parse(WdXML::XMLWithObject(t).toUtf8());
    ASSERT_TRUE(root);
    bool found = false;
    for (const auto &c : root->children())
        if (c->name() == u"content") {
            found = true;
            // An empty element reads back as no text, not as empty text.
            EXPECT_FALSE(c->text().has_value());
        }
    EXPECT_TRUE(found);
}

TEST(XmlWriter, EveryRecordFieldIsWrittenInDeclarationOrder)
{
    // Each field with a value becomes one child of the record's element, in the
    // order of the record's table; the two never-written kinds are left out.
    KVLabel root;
    WdPage page;
    Text text;
    // Every optional text and list field gets a value so that each one is written; Table fields
    // and unknownPropertys are expected to be left out.
    for (Record *r : std::initializer_list<Record *>{&root, &page, &text}) {
        QStringList expected;
        for (const Field &f : r->fields()) {
            if (auto p = std::get_if<OptText *>(&f.ref))
                **p = QStringLiteral("v");
            if (auto p = std::get_if<OptList *>(&f.ref))
                **p = List{};
            if (f.kind() != FieldKind::Table && QLatin1String(f.name) != QLatin1String("unknownPropertys"))
                expected << QLatin1String(f.name);
        }
        auto e = parse(WdXML::XMLWithObject(*r).toUtf8());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->name(), QLatin1String(r->recordName()));
        QStringList names;
        for (const auto &c : e->children())
            names << c->name();
        EXPECT_EQ(names, expected) << r->recordName();
    }
}

TEST(XmlWriter, ParsedElementsAreWrittenBack)
{
    // The Text holds a leaf, a nested list and an empty element with neither text nor children.
    auto root = parse("<contents><Text><content>x&amp;y</content><fontInfos><fontInfo><len>2</len></fontInfo>"
                      "</fontInfos><empty/></Text></contents>");
    ASSERT_TRUE(root);
    const auto text = root->children().first();
    // Elements with children indent four spaces per level, but leaf children are indented sixteen
    // more than their parent's tag: content at 4 + 16, len at 12 + 16. The empty element is not
    // written.
    EXPECT_EQ(WdXML::strWithElement(*text, 0),
              QStringLiteral("    <Text>\r\n"
                             "                    <content>x&amp;y</content>\r\n"
                             "        <fontInfos>\r\n"
                             "            <fontInfo>\r\n"
                             "                            <len>2</len>\r\n"
                             "            </fontInfo>\r\n"
                             "        </fontInfos>\r\n"
                             "    </Text>\r\n"));
    // A record list holding parsed elements writes them the same way.
    WdPage page;
    page.contents = List{item(text)};
    EXPECT_TRUE(WdXML::stringWithObject(page, 0).contains(WdXML::strWithElement(*text, 2)));
    // The padding adds that many spaces; a negative count adds none, and the default adds one.
    EXPECT_EQ(WdXML::stringAddSpaceAfterString(QStringLiteral("a"), 3), QStringLiteral("a   "));
    EXPECT_EQ(WdXML::stringAddSpaceAfterString(QStringLiteral("a"), -1), QStringLiteral("a"));
    EXPECT_EQ(WdXML::stringAddSpaceAfterString(QStringLiteral("a")), QStringLiteral("a "));
}

TEST(XmlParser, BuildsTheTreeInDocumentOrder)
{
    auto root = parse("<a><b>1</b><b>2</b></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), QStringLiteral("a"));
    ASSERT_EQ(root->children().size(), 2);
    EXPECT_EQ(root->children()[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(root->children()[1]->text(), QStringLiteral("2"));
    for (const auto &b : root->children()) {
        EXPECT_EQ(b->name(), QStringLiteral("b"));
        // Every child points back to the root through parent(), and the root has no parent.
        EXPECT_EQ(b->parent(), root);
    }
    EXPECT_FALSE(root->parent());
    EXPECT_FALSE(root->text().has_value()); // nothing stood between the tags

    // An element with children collects the white space between them.
    auto spaced = parse("<a>\r\n    <b>1</b>\r\n</a>");
    ASSERT_TRUE(spaced);
    // The CR LF pairs become LF, and the white space between children is joined into the parent's
    // text.
    EXPECT_EQ(spaced->text(), QStringLiteral("\n    \n"));
}

TEST(XmlParser, TextAttributesCdataAndNames)
{
    const struct {
        const char *xml;
        std::optional<QString> text;
    } cases[] = {
        {"<a><![CDATA[x]]></a>", std::nullopt},
        {"<x></x>", std::nullopt},
        {"<x/>", std::nullopt},
        {"<x>a<!-- note -->b<?pi x?>c</x>", QStringLiteral("abc")},
        {"<x>&lt;&#x41;&#66;</x>", QStringLiteral("<AB")},
        {"<x>1<![CDATA[2]]>3</x>", QStringLiteral("13")},
    };
    for (const auto &c : cases) {
        auto root = parse(c.xml);
        ASSERT_TRUE(root) << c.xml;
        EXPECT_EQ(root->text(), c.text) << c.xml;
    }
    // Prefixed names keep their prefix as written, both in element names and attribute keys.
    auto root = parse("<KVLabel version=\"1.6\" xmlns:s=\"urn:x\"><s:row s:r=\"3\"/></KVLabel>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->valueForKey(QStringLiteral("version")), QStringLiteral("1.6"));
    EXPECT_FALSE(root->valueForKey(QStringLiteral("missing")).has_value());
    ASSERT_EQ(root->children().size(), 1);
    EXPECT_EQ(root->children()[0]->name(), QStringLiteral("s:row"));
    EXPECT_EQ(root->children()[0]->valueForKey(QStringLiteral("s:r")), QStringLiteral("3"));
}

TEST(XmlParser, BrokenInputGivesNoRoot)
{
    QByteArray deep;
    // One level more than kMaxDepth is refused; exactly kMaxDepth is accepted, as okDepth shows.
    for (int i = 0; i < DzXML::kMaxDepth + 1; ++i)
        deep += "<a>";
    for (int i = 0; i < DzXML::kMaxDepth + 1; ++i)
        deep += "</a>";
    QByteArray okDepth;
    for (int i = 0; i < DzXML::kMaxDepth; ++i)
        okDepth += "<a>";
    for (int i = 0; i < DzXML::kMaxDepth; ++i)
        okDepth += "</a>";
    EXPECT_TRUE(parse(okDepth));

    // Empty input, non-XML, cut-off text, crossed tags, two roots, a control character, invalid
    // bytes, an undefined entity, and any document type, whether with entities or an external
    // reference.
    const QByteArray bad[] = {
        "",
        "not xml at all",
        "<KVLabel version=\"1.6\"><labelName>cut here",
        "<a><b></a></b>",
        "<a></a><b></b>",
        "<a>\x01</a>",
        "<a>\xff\xfe</a>",
        "<a>&undefined;</a>",
        "<!DOCTYPE a [<!ENTITY e \"EEEE\">]><a>&e;</a>",
        "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/x.dtd\"><a/>",
        deep,
    };
    for (const QByteArray &b : bad)
        EXPECT_FALSE(parse(b)) << b.left(60).toStdString();

    // A file that ends in the middle of an element.
    const QString doc = WdXML::XMLWithObject(sampleRoot());
    const QByteArray bytes = doc.toUtf8();
    // Cuts near the start, in the middle and just before the end all give no root; the whole file
    // still parses.
    for (qsizetype cut : {qsizetype(10), bytes.size() / 2, bytes.size() - 3})
        EXPECT_FALSE(parse(bytes.left(cut))) << cut;
    EXPECT_TRUE(parse(bytes));

    // The same parser object serves another parse afterwards.
    DzXML parser;
    // A failed parse does not stop the same parser object from parsing the next input.
    EXPECT_FALSE(parser.elementWithData("<a><b>"));
    auto again = parser.elementWithData("<c/>");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name(), QStringLiteral("c"));
}

// Why a parse gave nothing: too deep, an element with more attributes than
// any file has (looked at before the parser, which compares them pairwise),
// cancelled, or not well-formed. Attributes are counted in tags only.
TEST(XmlParser, RefusalsSayWhy)
{
    using Failure = DzXML::Failure;
    // Builds one self-closing tag with count attributes, all quoted with the given quote
    // character.
    const auto attributes = [](int count, const QByteArray &quote = "\"") {
        QByteArray tag = "<KVLabel";
        for (int i = 0; i < count; ++i)
            tag += " a" + QByteArray::number(i) + "=" + quote + "x" + quote;
        return tag + "/>";
    };
    const auto nested = [](int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); };
    // Equal signs inside comments, CDATA, processing instructions and attribute values must not
    // count as attributes.
    const QByteArray manyEqualSigns = "<a>" + QByteArray("<!-- = -->").repeated(1000) + "<![CDATA["
                                      + QByteArray("=").repeated(1000) + "]]>" + "<?pi " + QByteArray("=").repeated(1000)
                                      + "?><b c=\"" + QByteArray("=").repeated(1000) + "\"/></a>";
    const struct {
        const char *name;
        QByteArray xml;
        Failure failure;
    } cases[] = {
        {"as many attributes as allowed", attributes(DzXML::kMaxAttributes), Failure::None},
        {"one more", attributes(DzXML::kMaxAttributes + 1), Failure::TooManyAttributes},
        {"80,000 in single quotes", attributes(80000, "'"), Failure::TooManyAttributes},
        {"80,000 in UTF-16", QByteArray("\xFF\xFE") + [&] {
             const QString text = QString::fromLatin1(attributes(80000));
             return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
         }(), Failure::TooManyAttributes},
        {"equal signs in comments, sections, instructions and values", manyEqualSigns, Failure::None},
        {"10,000 levels deep", nested(10000), Failure::TooDeep},
        {"not well-formed", "<a><b></a>", Failure::Malformed},
        {"a document type", "<!DOCTYPE a><a/>", Failure::Malformed},
    };
    for (const auto &c : cases) {
        DzXML parser;
        const auto root = parser.elementWithData(c.xml);
        // Only Failure::None gives a root, and the failure reported must match each case.
        EXPECT_EQ(bool(root), c.failure == Failure::None) << c.name;
        EXPECT_EQ(parser.failure(), c.failure) << c.name;
    }

    // A cancel ends the parse, before or while the parser runs.
    std::atomic<bool> cancel{true};
    DzXML parser;
    parser.setCancel(&cancel);
    EXPECT_FALSE(parser.elementWithData(nested(200)));
    EXPECT_EQ(parser.failure(), Failure::Cancelled);
    cancel = false;
    QByteArray many = "<a>" + QByteArray("<b/>").repeated(100000) + "</a>";
    // The progress callback sets the flag once 10 percent is reached, which ends the parse part
    // way.
    parser.setProgress([&](int percent) {
        if (percent >= 10)
            cancel = true;
    });
    EXPECT_FALSE(parser.elementWithData(many));
    EXPECT_EQ(parser.failure(), Failure::Cancelled);
}

TEST(XmlParser, ReadsFilesAndReportsMissingOnes)
{
    // Gives the test a new home folder before reading any file.
    TestEnv::freshHome();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.kvl"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WdXML::XMLWithObject(sampleRoot()).toUtf8());
    f.close();
    WdXML xml;
    auto root = xml.elementWithPath(path);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), QStringLiteral("KVLabel"));
    EXPECT_EQ(childText(*root, QStringLiteral("labelName")), QStringLiteral("a&b"));
    // A missing file and a folder both give no root.
    EXPECT_FALSE(xml.elementWithPath(dir.filePath(QStringLiteral("missing.kvl"))));
    EXPECT_FALSE(xml.elementWithPath(dir.path())); // a folder is not a file
}
