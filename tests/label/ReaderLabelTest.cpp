/*
 * Reads label XML through LabelFileReader::labelWithData and WdLabel::initWithPath, building the
 * text in memory or writing it into a fresh home directory. The version attribute chooses a
 * layout: older and newer layouts differ in element order and in which blocks after the contents
 * are read, and unsupported versions are refused with a reason. Further cases cover refusing
 * damaged or foreign input under memory limits, clamping absurd sizes and counts, and readers
 * registered by element kind. They also cover records left unread and written back in place by
 * infoText, and the rotated bounds and group boxes worked out while reading.
 */
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/WdRect.h"
#include "document/file/DataTable.h"
#include "document/file/DzAddress.h"
#include "document/file/DzPDF.h"
#include "label/ElementReaderRegistry.h"
#include "label/LabelFileReader.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "document/KVPaperInfo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "support/TestEnv.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

using LabelFileReader::labelWithData;

namespace {

// Wraps a body in the XML declaration and a KVLabel root. versionAttr is pasted in verbatim, so an
// empty one gives a file with no version.
QByteArray file(const QByteArray &versionAttr, const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<KVLabel" + versionAttr + ">" + body
           + "</KVLabel>";
}

// A small Line record of 73 bytes plus its id. The id is read into the element's group id.
QByteArray lineRecord(const char *id)
{
    return QByteArray("<Line><x>1</x><y>1</y><width>10</width><height>2</height><id>") + id + "</id></Line>";
}

QByteArray threeLines()
{
    return "<contents><WdPage><contents>" + lineRecord("A") + lineRecord("B") + lineRecord("C")
           + "</contents></WdPage></contents>";
}

// Lists each child's group id in stacking order, using an empty string when the id is absent.
QStringList ids(const WdLabel &label)
{
    QStringList out;
    for (const auto &e : label.children_())
        out << e->groupID().value_or(QString());
    return out;
}

} // namespace

TEST(ReaderLabel, VersionGate)
{
    using LabelFileReader::Layout;
    using LabelFileReader::layoutForVersion;
    // No version and 1.2 take the older layout, and 1.3 to 1.8 the newer one. Anything else is
    // unsupported, including 1.60 or a leading space, so the version must match exactly.
    EXPECT_EQ(layoutForVersion(std::nullopt), Layout::Older);
    EXPECT_EQ(layoutForVersion(QStringLiteral("1.2")), Layout::Older);
    for (const char *v : {"1.3", "1.4", "1.5", "1.6", "1.7", "1.8"})
        EXPECT_EQ(layoutForVersion(QString::fromLatin1(v)), Layout::Newer) << v;
    for (const char *v : {"1.9", "1.0", "2", "", "1.60", " 1.6", "abc"})
        EXPECT_EQ(layoutForVersion(QString::fromLatin1(v)), Layout::Unsupported) << v;

    QString error;
    // A refused version is named in the error text.
    EXPECT_FALSE(labelWithData(file(" version=\"1.9\"", threeLines()), QStringLiteral("f"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("1.9")));

    auto newer = labelWithData(file(" version=\"1.8\"", threeLines()), QStringLiteral("f"));
    ASSERT_TRUE(newer);
    // The newer layout keeps elements in reverse file order, so C, read last, comes first.
    EXPECT_EQ(ids(*newer), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(newer->version(), QStringLiteral("1.8"));

    // 1.3 files hold their elements the other way round; a data block after
    // the contents changes nothing about that.
    auto old13 = labelWithData(file(" version=\"1.3\"", threeLines()
                                                        + "<DataTable><Columns><DataColumn>x</DataColumn></Columns>"
                                                          "<Rows></Rows></DataTable>"),
                               QStringLiteral("f"));
    ASSERT_TRUE(old13);
    // Its data table is read as well.
    EXPECT_EQ(ids(*old13), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(old13->excel());

    // Without a version: the older layout, which ignores the blocks.
    auto older = labelWithData(file("", threeLines()
                                            + "<DataTable><Columns><DataColumn>x</DataColumn></Columns></DataTable>"
                                              "<DzAddress><Contacts/></DzAddress><paperType>1</paperType>"),
                               QStringLiteral("f"));
    ASSERT_TRUE(older);
    EXPECT_EQ(ids(*older), (QStringList{"C", "B", "A"}));
    EXPECT_FALSE(older->excel());
    EXPECT_FALSE(older->address());
    // paperType is not read here either, so the gap type stays 0. The name passed to the reader
    // becomes the label's file name.
    EXPECT_EQ(older->gapType(), 0);
    EXPECT_EQ(older->fileName(), QStringLiteral("f"));
    EXPECT_EQ(older->fileDire(), QStringLiteral("Local"));
    EXPECT_EQ(older->classType(), 0x8u);
}

TEST(ReaderLabel, BadInputIsRefusedWithAReason)
{
    struct Case {
        const char *what;
        QByteArray data;
        const char *reason;
    };
    // Each case pairs an input with a phrase its English error must contain. Unparsable bytes
    // count as damaged, a foreign root is not a label file, and the depth and attribute limits of
    // 256 are named.
    const QList<Case> cases{
        {"empty", QByteArray(), "damaged"},
        {"truncated", file(" version=\"1.6\"", threeLines()).left(120), "damaged"},
        {"not xml", "hello", "damaged"},
        {"other root", "<plist version=\"1.0\"><dict/></plist>", "not a label file"},
        {"version garbage", file(" version=\"x.y\"", ""), "version"},
        {"well-formed, nested 10,000 levels deep",
         file(" version=\"1.6\"", QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000)),
         "is nested too deeply (more than 256 levels)"},
        {"an element with 80,000 attributes", file(" version=\"1.6\"", [] {
             QByteArray tag = "<labelName";
             for (int i = 0; i < 80000; ++i)
                 tag += " a" + QByteArray::number(i) + "=\"\"";
             return tag + "/>";
         }()),
         "an element of the label file has too many attributes (more than 256)"},
    };
    // Reasons are matched in English, so the language is set for the loop and cleared afterwards.
    DzLanguage::setLanguage(QStringLiteral("en"));
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(labelWithData(c.data, QStringLiteral("bad"), &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
    }
    DzLanguage::setLanguage(QString());

    const QString home = TestEnv::freshHome();
    QString error;
    // A missing path and a directory both fail with a non-empty error.
    EXPECT_FALSE(WdLabel::initWithPath(home + QStringLiteral("/missing.kvl"), &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(WdLabel::initWithPath(home, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReaderLabel, ReadingTakesOnlyTheMemoryTheFileNeeds)
{
    // A 7 KB label read under an address-space limit well below the size
    // limit for label files.
    QByteArray records;
    // Records of 74 or 75 bytes are added until there are 7000 bytes, which takes 94 records, well
    // over the 50 the child checks for.
    for (int i = 0; records.size() < 7000; ++i)
        records += lineRecord(QByteArray::number(i).constData());
    const QString path = TestEnv::freshHome() + QStringLiteral("/small.kvl");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file(" version=\"1.6\"", "<contents><WdPage><contents>" + records + "</contents></WdPage></contents>"));
    }
    // In a child process, so that the limit binds nothing else.
    auto readUnderLimit = [&path] {
        QFile statm(QStringLiteral("/proc/self/statm"));
        // The first field of /proc/self/statm is the process's total virtual size in pages. The
        // cap adds half the largest allowed file, so a reader that reserved room for a full-size
        // file would fail.
        const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
        const rlim_t limit = rlim_t(pages * sysconf(_SC_PAGESIZE) + LabelFileReader::kMaxFileBytes / 2);
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_AS, &cap);
        const auto label = WdLabel::initWithPath(path);
        // _Exit hands the result back as the exit code without running destructors or test
        // teardown in the child.
        std::_Exit(label && label->children_().size() > 50 ? 0 : 1);
    };
    // The threadsafe style re-executes the test binary for the child, so the limit is set in a
    // fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readUnderLimit(), ::testing::ExitedWithCode(0), "");
}

TEST(ReaderLabel, OtherKindsOfFilesAreTurnedAwayByTheirFirstBytes)
{
    // 48 MB each (sparse), read under an address-space limit far below that:
    // only a look at the first bytes fits.
    struct Case {
        const char *what;
        QByteArray head;
    };
    // The heads are a PDF, a zip, plain text, other XML behind a byte-order mark and a comment,
    // and a root whose name only begins with KVLabel.
    const QList<Case> cases{
        {"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"},
        {"zip", QByteArray("PK\x03\x04\x14\x00", 6)},
        {"text", "hello, world\n"},
        {"other xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x --><plist version=\"1.0\">"},
        {"a longer name", "<KVLabelBook>"},
    };
    const QString path = TestEnv::freshHome() + QStringLiteral("/big.kvl");
    // In the interface language, which follows the locale the suite runs under.
    const QString notALabel = DzLanguage::stringForKey(QStringLiteral("该文件不是标签文件"));
    ASSERT_NE(notALabel, QStringLiteral("该文件不是标签文件"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(c.head);
            // resize extends the file to 48 MB without writing the rest.
            ASSERT_TRUE(out.resize(qint64(48) << 20));
        }
        auto readUnderLimit = [&path, &notALabel] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
            // The limit is only 16 MB over the current size, a third of the file. Reading the
            // whole file would run out, so a refusal that matches the expected error means only
            // the head was looked at.
            const rlim_t limit = rlim_t(pages * sysconf(_SC_PAGESIZE) + (qint64(16) << 20));
            const rlimit cap{limit, limit};
            setrlimit(RLIMIT_AS, &cap);
            QString error;
            const auto label = WdLabel::initWithPath(path, &error);
            std::_Exit(!label && error == notALabel ? 0 : 1);
        };
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(readUnderLimit(), ::testing::ExitedWithCode(0), "");
    }

    // A label whose text starts with a byte-order mark, a declaration and a
    // comment is still read.
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The byte-order mark, declaration and comment before the root must be passed over by the
        // head check.
        out.write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved -->\n"
                  "<KVLabel version=\"1.6\">"
                  + threeLines() + "</KVLabel>");
    }
    QString error;
    const auto label = WdLabel::initWithPath(path, &error);
    ASSERT_TRUE(label) << error.toStdString();
    EXPECT_EQ(label->children_().size(), 3);
}

TEST(ReaderLabel, AbsurdCountsAreClamped)
{
    // A sheet of a billion labels and a huge contacts id stay harmless.
    const QByteArray sheet = file(" version=\"1.6\"",
                                  "<paperType>2</paperType><contents><WdPage><columnCount>2000000000</columnCount>"
                                  "<rowCount>-5</rowCount><templateWidth>10</templateWidth>"
                                  "<templateHeight>10</templateHeight></WdPage></contents>");
    auto label = labelWithData(sheet, QStringLiteral("s"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->multiLineInfo());
    // Two billion columns drop to kMaxCount and -5 rows rise to 1.
    EXPECT_EQ(label->multiLineInfo()->columnCount(), WDMultiLineColumnInfo::kMaxCount);
    EXPECT_EQ(label->multiLineInfo()->rowCount(), 1);
    EXPECT_EQ(label->maxPageNumber(), WDMultiLineColumnInfo::kMaxCount); // one sheet of 20 × 1 cells

    // Sizes no label has.
    auto huge = labelWithData(file(" version=\"1.6\"", "<labelWidth>1e300</labelWidth><labelHeight>-4</labelHeight>"),
                              QStringLiteral("h"));
    ASSERT_TRUE(huge);
    // 1e300 is capped at kMaxLabelSizeMM in both the model and the laid-out width, and the
    // negative height becomes 0.
    EXPECT_EQ(huge->labelWidth(), LabelFileReader::kMaxLabelSizeMM);
    EXPECT_EQ(huge->tranLabelWidth(), LabelFileReader::kMaxLabelSizeMM);
    EXPECT_EQ(huge->labelHeight(), 0.0);
    // 1e999 does not fit a double, and in the older layout the width then reads as 0.
    auto endless = labelWithData(file("", "<labelWidth>1e999</labelWidth>"), QStringLiteral("h"));
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->labelWidth(), 0.0);

    // More pages than a label may hold are cut.
    QByteArray pages;
    // Five more pages than DzPDF::kMaxPages are written, and both the list and the page count stop
    // at the limit.
    for (qsizetype i = 0; i < DzPDF::kMaxPages + 5; ++i)
        pages += "<PDFObj><content>p</content></PDFObj>";
    auto many = labelWithData(file(" version=\"1.6\"", "<PDFList><lists>" + pages + "</lists></PDFList>"),
                              QStringLiteral("p"));
    ASSERT_TRUE(many);
    ASSERT_TRUE(many->pdf());
    EXPECT_EQ(many->pdf()->pdfList()->pageCount(), DzPDF::kMaxPages);
    EXPECT_EQ(many->maxPageNumber(), DzPDF::kMaxPages);
}

TEST(ReaderLabel, RootValuesAndPaperColours)
{
    auto label = labelWithData(
        file(" version=\"1.6\"",
             "<labelName>L</labelName><labelWidth>50.5</labelWidth><labelHeight>30</labelHeight>"
             "<paperType>7</paperType><isRotate180>1</isRotate180><leftBlank>2.25</leftBlank>"
             "<backgroundColor>#123456</backgroundColor><paperBackground>#FFFFFF</paperBackground>"
             "<paperForeground>#FFFFFF</paperForeground>"
             "<contents><WdPage><borderDisplay>1</borderDisplay><lockMovement>1</lockMovement>"
             "<bgImage>bg</bgImage><group>1,2</group></WdPage></contents>"),
        QStringLiteral("r"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->labelName(), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(label->labelWidth(), 50.5);
    EXPECT_DOUBLE_EQ(label->tranLabelWidth(), 50.5);
    // paperType 7 still leaves gapType at 0.
    EXPECT_EQ(label->gapType(), 0);
    EXPECT_TRUE(label->isRotate180());
    EXPECT_DOUBLE_EQ(label->paperInfo()->leftBlank(), 2.25);
    EXPECT_EQ(label->paperInfo()->backgroundColor(), QStringLiteral("#123456"));
    // With both paper colours written as uppercase #FFFFFF, the foreground is read as #000000.
    // Lowercase white for both colours, below, is kept as written.
    EXPECT_EQ(label->paperForeground(), QStringLiteral("#000000"));
    EXPECT_TRUE(label->borderDisplay());
    // lockMovement on the page locks the label, bgImage sets its background and the group text is
    // kept verbatim.
    EXPECT_TRUE(label->isLocked());
    EXPECT_EQ(label->background(), QStringLiteral("bg"));
    EXPECT_EQ(label->group(), QStringLiteral("1,2"));

    auto lower = labelWithData(file(" version=\"1.6\"", "<paperBackground>#ffffff</paperBackground>"
                                                        "<paperForeground>#ffffff</paperForeground>"),
                               QStringLiteral("r"));
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->paperForeground(), QStringLiteral("#ffffff"));
    // A file without paper colours leaves them absent.
    auto none = labelWithData(file(" version=\"1.6\"", ""), QStringLiteral("r"));
    ASSERT_TRUE(none);
    // Without paperBackground in the file the optional stays empty, unlike the #ffffff a new label
    // gets.
    EXPECT_FALSE(none->paperBackground().has_value());
}

TEST(ReaderLabel, DataTableBindsTextsAndCodesOnly)
{
    const QByteArray body =
        "<contents><WdPage><contents>"
        "<Text><x>1</x><y>1</y><width>10</width><height>5</height><content>t</content></Text>"
        "<Barcode><x>1</x><y>1</y><width>30</width><height>10</height><content>123</content></Barcode>"
        "<Qrcode><x>1</x><y>1</y><width>10</width><height>10</height><content>q</content></Qrcode>"
        "<Image><x>1</x><y>1</y><width>10</width><height>10</height><content>NULL</content></Image>"
        "</contents></WdPage></contents>"
        "<DataTable><Columns><DataColumn>列1</DataColumn><DataColumn>列2</DataColumn></Columns>"
        "<Rows><DataRow><Value>a</Value><Value>b</Value></DataRow><DataRow><Value>c</Value><Value/></DataRow>"
        "<DataRow><Value>e</Value><Value>f</Value></DataRow></Rows></DataTable>";
    auto label = labelWithData(file(" version=\"1.6\"", body), QStringLiteral("d"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->excel());
    EXPECT_FALSE(label->excel()->isUseFirstRowForTitle());
    // Three data rows give three pages, and the first row holds data rather than titles.
    EXPECT_EQ(label->dataSheet(), 1);
    EXPECT_EQ(label->maxPageNumber(), 3);
    QMap<QByteArray, int> types;
    // There is one element of each kind, so the class name keys the content type. Texts, barcodes
    // and QR codes report 2, while the image stays at 0.
    for (const auto &e : label->contentChildren())
        types[e->metaObject()->className()] = e->contentType();
    EXPECT_EQ(types.value("WdText"), 2);
    EXPECT_EQ(types.value("WdBarcode"), 2);
    EXPECT_EQ(types.value("WdQRCode"), 2);
    EXPECT_EQ(types.value("WdImage"), 0);
    // The table read is the one written again, empty cell included.
    EXPECT_TRUE(label->infoText().contains(QStringLiteral("<Value>c</Value>\r\n                <Value></Value>")));
}

TEST(ReaderLabel, ContactsBlockAlwaysHoldsOneGroup)
{
    auto label = labelWithData(file(" version=\"1.6\"", "<DzAddress><Other/></DzAddress>"), QStringLiteral("c"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->address());
    // A contacts block with no Contacts child still gets one group, and the label is marked as
    // holding addresses.
    EXPECT_EQ(label->address()->Contacts->size(), 1);
    EXPECT_TRUE(label->isKvlContainAddress());
    EXPECT_EQ(label->currentPageNumber(), 1);
}

TEST(ReaderLabel, TemplatesAndUnknownKindsAreSkipped)
{
    // A template record, an unknown Gizmo and a Table sit between A and B. Only the two Lines are
    // read, newest first.
    const QByteArray body = "<contents><WdPage><contents>" + lineRecord("A")
                            + "<Line><id>T</id><isTemplate>1</isTemplate></Line>"
                              "<Gizmo><id>G</id></Gizmo><Table><rows>99999</rows></Table>"
                            + lineRecord("B") + "</contents></WdPage></contents>";
    auto label = labelWithData(file(" version=\"1.6\"", body), QStringLiteral("t"));
    ASSERT_TRUE(label);
    EXPECT_EQ(ids(*label), (QStringList{"B", "A"}));

    // A kind registered later is read through the registry.
    ElementReaderRegistry::registerReader(
        QStringLiteral("Gizmo"),
        [](const DzXMLElement &e, const ElementReaderRegistry::Context &c) -> std::shared_ptr<WdRectObject> {
            // The reader receives the element and a context carrying the file name and the file's
            // version. The version is stored as content so it can be checked.
            auto pdf = WdPDF::initWithElement(e, c.fileName);
            pdf->setContent(c.version);
            return pdf;
        },
        {});
    auto again = labelWithData(file(" version=\"1.7\"", body), QStringLiteral("t"));
    ASSERT_TRUE(again);
    // G now sits in its file place between B and A, and it is the only content child, holding 1.7.
    EXPECT_EQ(ids(*again), (QStringList{"B", "G", "A"}));
    ASSERT_EQ(again->contentChildren().size(), 1);
    EXPECT_EQ(again->contentChildren().first()->content(), QStringLiteral("1.7"));
    // reset drops the registered readers, so Gizmo is skipped again.
    ElementReaderRegistry::reset();
    auto reset = labelWithData(file(" version=\"1.7\"", body), QStringLiteral("t"));
    EXPECT_EQ(ids(*reset), (QStringList{"B", "A"}));
}

TEST(ReaderLabel, UnreadElementRecordsAreWrittenBackInPlace)
{
    // Stamp has no reader, so it is kept as an unread record. Its escaped ampersand checks that it
    // is written back still escaped.
    const QByteArray address = "<Stamp><x>2</x><y>3</y><width>30</width><height>9</height>"
                               "<content>Ann &amp; Bob</content><contacts>1,2</contacts><id>AD</id></Stamp>";
    struct Case {
        const char *version;
        QStringList order; // ids in the written file
    };
    // For 1.6 the record is written back in file order. From 1.3, whose elements are read the
    // other way round, A and B swap places in the written text and the stamp stays between them.
    for (const Case &c : {Case{"1.6", {"A", "AD", "B"}}, Case{"1.3", {"B", "AD", "A"}}}) {
        const QByteArray body =
            "<contents><WdPage><contents>" + lineRecord("A") + address + lineRecord("B") + "</contents></WdPage></contents>";
        auto label = labelWithData(file(QByteArray(" version=\"") + c.version + "\"", body), QStringLiteral("a"));
        ASSERT_TRUE(label);
        // Only the two Lines become children.
        EXPECT_EQ(label->children_().size(), 2);
        const QString written = label->infoText();
        // The stamp is re-indented to the writer's depth with CRLF line ends, and its values are
        // unchanged.
        EXPECT_TRUE(written.contains(QStringLiteral("                <Stamp>\r\n"
                                                    "                    <x>2</x>\r\n"
                                                    "                    <y>3</y>\r\n"
                                                    "                    <width>30</width>\r\n"
                                                    "                    <height>9</height>\r\n"
                                                    "                    <content>Ann &amp; Bob</content>\r\n"
                                                    "                    <contacts>1,2</contacts>\r\n"
                                                    "                    <id>AD</id>\r\n"
                                                    "                </Stamp>\r\n")))
            << written.toStdString();
        QList<qsizetype> at;
        for (const QString &id : c.order)
            at << written.indexOf(QStringLiteral("<id>%1</id>").arg(id));
        EXPECT_TRUE(at[0] >= 0 && at[0] < at[1] && at[1] < at[2]) << c.version;

        // Read again (now as this program writes it) and written the same.
        auto again = labelWithData(written.toUtf8(), QStringLiteral("a"));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->infoText(), written) << c.version;
    }
}

TEST(ReaderLabel, TurnedElementsGetRotatedBoundsAndGroupBoxesTakeThemIn)
{
    // A 20 x 10 barcode at (10, 10) turned 90 degrees about its centre
    // covers (15, 5)-(25, 25); the shape beside it is grouped with it.
    const QByteArray body = "<contents><WdPage><contents>"
                            "<Barcode><x>10</x><y>10</y><width>20</width><height>10</height>"
                            "<orientation>90</orientation><content>123</content><id>B</id></Barcode>"
                            "<Rectangle><x>1</x><y>1</y><width>10</width><height>2</height><id>L</id></Rectangle>"
                            "</contents><group>B,L</group></WdPage></contents>";
    auto label = labelWithData(file(" version=\"1.6\"", body), QStringLiteral("r"));
    ASSERT_TRUE(label);
    std::shared_ptr<WdRectObject> code, line;
    for (const auto &e : label->children_())
        (e->groupID() == u"B"_qs ? code : line) = e;
    ASSERT_TRUE(code && line);
    ASSERT_TRUE(code->roteDashTranRect());
    // Turned about its centre (20, 15), the 20 by 10 code becomes 10 by 20 at (15, 5).
    EXPECT_NEAR(code->roteDashTranRect()->x(), 15, 1e-4);
    EXPECT_NEAR(code->roteDashTranRect()->y(), 5, 1e-4);
    EXPECT_NEAR(code->roteDashTranRect()->width(), 10, 1e-4);
    EXPECT_NEAR(code->roteDashTranRect()->height(), 20, 1e-4);
    // An unturned element gets no rotated outline.
    EXPECT_FALSE(line->roteDashTranRect());
    for (const auto &member : {code, line}) {
        ASSERT_TRUE(member->groupRect());
        EXPECT_NEAR(member->groupRect()->y(), 1, 1e-4); // the line's top
        EXPECT_NEAR(member->groupRect()->x(), 1, 1e-4);
        EXPECT_NEAR(member->groupRect()->bottom(), 25, 1e-4); // the turned code's bottom
        EXPECT_NEAR(member->groupRect()->right(), 25, 1e-4);
    }
}

TEST(ReaderLabel, OlderLayoutCollectsPagesFromEveryPdfRecord)
{
    QByteArray pages;
    // Three pages, each holding one PDF record with its own content.
    for (const char *c : {"p1", "p2", "p3"})
        pages += QByteArray("<WdPage><contents><PDF><width>20</width><content>") + c
                 + "</content></PDF></contents></WdPage>";
    auto label = labelWithData(file(" version=\"1.2\"", "<contents>" + pages + "</contents>"), QStringLiteral("o"));
    ASSERT_TRUE(label);
    // Only one PDF element is kept, while its list collects all three contents as pages.
    ASSERT_EQ(label->children_().size(), 1);
    EXPECT_TRUE(qobject_cast<WdPDF *>(label->children_().first().get()));
    ASSERT_TRUE(label->pdf());
    const auto list = label->pdf()->pdfList()->pages();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2]->content, QStringLiteral("p3"));
    EXPECT_EQ(label->maxPageNumber(), 3);
    EXPECT_EQ(label->currentPageNumber(), 1);
}

TEST(ReaderLabel, PdfListGivesEveryPdfElementTheFirstPage)
{
    // The list holds three contents across two PDFObj records, and the Other record is ignored.
    const QByteArray body = "<contents><WdPage><contents><PDF><width>20</width></PDF><PDF/></contents></WdPage>"
                            "</contents><PDFList><lists><PDFObj><content>first</content></PDFObj>"
                            "<PDFObj><content>second</content><content>third</content></PDFObj>"
                            "<Other><content>no</content></Other></lists></PDFList>";
    auto label = labelWithData(file(" version=\"1.6\"", body), QStringLiteral("p"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->pdf());
    EXPECT_EQ(label->pdf()->pdfList()->pageCount(), 3);
    EXPECT_EQ(label->maxPageNumber(), 3);
    ASSERT_EQ(label->children_().size(), 2);
    // Both PDF elements show the first page.
    for (const auto &e : label->children_())
        EXPECT_EQ(qobject_cast<WdPDF *>(e.get())->content(), QStringLiteral("first"));
}

TEST(ReaderLabel, ElementReadersSeeTheOtherPlatformFlagAsReadSoFar)
{
    QList<bool> seen;
    ElementReaderRegistry::registerReader(
        QStringLiteral("Probe"),
        [&seen](const DzXMLElement &e, const ElementReaderRegistry::Context &c) -> std::shared_ptr<WdRectObject> {
            // Records what the reader saw at the moment of its call, not the label's final value.
            seen << c.isWindowsLabel;
            return WdPDF::initWithElement(e, c.fileName);
        },
        {});
    const QByteArray page = "<contents><WdPage><contents><Probe/></contents></WdPage></contents>";
    // paperDesc placed before the page sets the flag early enough for the reader to see true.
    // Placed after the page, the reader still sees false, though the label ends up true.
    auto before = labelWithData(file(" version=\"1.6\"", "<paperDesc>x</paperDesc>" + page), QStringLiteral("w"));
    auto after = labelWithData(file(" version=\"1.6\"", page + "<paperDesc/>"), QStringLiteral("w"));
    ElementReaderRegistry::reset();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_TRUE(after->isWindowsLabel());
}

// Records past the element limit are counted while the file is parsed,
// never built, and go back into the saved text byte for byte, in both
// layouts' outcomes: the newer layout keeps them, the older one only says so.
TEST(ReaderLabel, RecordsOverTheLimitAreKeptAndWrittenBackUnchanged)
{
    // 37 hand-written Text records plus the Counter and the Line at the end of the tail make 39
    // records past the limit. The commented-out Line does not count.
    const int over = 37 + 2;
    QByteArray own;
    // Exactly kMaxElements Lines fill the limit, so every record in the tail is left out.
    for (int i = 0; i < LabelFileReader::kMaxElements; ++i)
        own += lineRecord(QByteArray::number(i).constData());
    // Written by hand, with odd spacing and characters that need escaping.
    QByteArray tail;
    for (int i = 0; i < over - 2; ++i)
        tail += "<Text >  <content>x&amp;y \xE6\x96\x87 " + QByteArray::number(i) + "</content><id>L" + QByteArray::number(i)
                + "</id></Text>\n\t ";
    // Drops the newline, tab and space left after the last record.
    tail.chop(3);
    // Shapes the quick walk over the left-out records has to follow.
    tail += "<!-- a <Line> in a comment --><Counter/><Line a=\"x>y\" b='&lt;'><![CDATA[</Line>]]></Line>";
    struct Case {
        const char *version;
        bool kept;
    };
    for (const Case &c : {Case{" version=\"1.6\"", true}, Case{"", false}}) {
        SCOPED_TRACE(c.version);
        const QByteArray data = file(c.version, "<contents><WdPage><contents>" + own + tail + "</contents></WdPage></contents>");
        auto label = labelWithData(data, QStringLiteral("big"));
        ASSERT_TRUE(label);
        // Both layouts build kMaxElements children and count the rest, but only the newer layout
        // keeps their text.
        EXPECT_EQ(label->children_().size(), LabelFileReader::kMaxElements);
        EXPECT_EQ(label->leftOutElementCount(), over);
        EXPECT_EQ(label->leftOutElementsKept(), c.kept);
        if (!c.kept)
            continue;
        const QByteArray written = label->infoText().toUtf8();
        // The tail's bytes appear unchanged in the written text, odd spacing and escapes included.
        EXPECT_TRUE(written.contains(tail));
        // Read again: the same elements, the same records left out, the same text.
        auto again = labelWithData(written, QStringLiteral("big"));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->children_().size(), LabelFileReader::kMaxElements);
        EXPECT_EQ(again->leftOutElementCount(), over);
        EXPECT_EQ(again->infoText().toUtf8(), written);
    }
    // A broken record among the left-out ones still makes the file refused.
    QString error;
    // An unclosed x in a record past the limit is still parsed, and the file is refused.
    EXPECT_FALSE(labelWithData(file(" version=\"1.6\"", "<contents><WdPage><contents>" + own
                                                            + "<Line><x></Line></contents></WdPage></contents>"),
                               QStringLiteral("big"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("damaged"))) << error.toStdString();
    // Under the limit nothing is left out.
    auto small = labelWithData(file(" version=\"1.6\"", threeLines()), QStringLiteral("s"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->leftOutElementCount(), 0);
}

// Kept records stay where they stood among the elements: after the element
// read just before them, whatever was added or deleted since.
TEST(ReaderLabel, KeptRecordsKeepTheirPlaceInTheStackingOrder)
{
    // The elements and kept records in the order a written text lists them.
    const auto order = [](const QString &written) {
        QStringList out;
        // Matches ids and Kept* opening tags. Closing tags begin with </ and do not match.
        static const QRegularExpression item(QStringLiteral("<id>(\\w+)</id>|<(Kept\\w+)>"));
        for (auto it = item.globalMatch(written); it.hasNext();) {
            const auto m = it.next();
            out << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
        return out;
    };
    const QByteArray body = "<contents><WdPage><contents>" + lineRecord("A") + "<KeptOne><k>1</k></KeptOne>"
                            + lineRecord("B") + lineRecord("C") + "<KeptTwo><k>2</k></KeptTwo>"
                            + "</contents></WdPage></contents>";
    auto added = labelWithData(file(" version=\"1.6\"", "<contents><WdPage><contents>" + lineRecord("N")
                                                             + "</contents></WdPage></contents>"),
                               QStringLiteral("n"));
    ASSERT_TRUE(added);
    // N is taken from another label, whose children are then cleared.
    const auto newElement = added->children_().first();
    added->children_().clear();
    struct Case {
        const char *what;
        std::function<void(WdLabel &)> change;
        QStringList written;
    } cases[] = {
        {"as read", [](WdLabel &) {}, {"A", "KeptOne", "B", "C", "KeptTwo"}},
        {"an element added on top", [&](WdLabel &l) { l.addChild(newElement, true); },
         {"N", "A", "KeptOne", "B", "C", "KeptTwo"}},
        {"the element before the first kept one deleted",
         [](WdLabel &l) { l.children_().removeIf([](const auto &e) { return e->groupID().value_or(QString()) == QStringLiteral("A"); }); },
         {"KeptOne", "B", "C", "KeptTwo"}},
        {"the element before the last kept one deleted",
         [](WdLabel &l) { l.children_().removeIf([](const auto &e) { return e->groupID().value_or(QString()) == QStringLiteral("C"); }); },
         {"A", "KeptOne", "B", "KeptTwo"}},
    };
    // Each kept record follows the element read just before it. When that element is deleted, the
    // record moves up behind the element before it, or to the top if there is none.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto label = labelWithData(file(" version=\"1.6\"", body), QStringLiteral("k"));
        ASSERT_TRUE(label);
        c.change(*label);
        EXPECT_EQ(order(label->infoText()), c.written);
    }

    // Over the element limit: an element added on top leaves the last one
    // read before the records kept unread.
    QByteArray own;
    for (int i = 0; i < LabelFileReader::kMaxElements; ++i)
        own += lineRecord(QByteArray::number(i).constData());
    // kMaxElements Lines plus over1 and over2, the two records left out.
    auto big = labelWithData(file(" version=\"1.6\"", "<contents><WdPage><contents>" + own + lineRecord("over1")
                                                          + lineRecord("over2") + "</contents></WdPage></contents>"),
                             QStringLiteral("big"));
    ASSERT_TRUE(big);
    ASSERT_EQ(big->leftOutElementCount(), 2);
    big->addChild(newElement, true);
    const QStringList written = order(big->infoText());
    // The written text holds every element read, N, and the two kept records.
    ASSERT_EQ(written.size(), LabelFileReader::kMaxElements + 3);
    EXPECT_EQ(written.first(), QStringLiteral("N"));
    // The records left out still follow the last element read, kMaxElements - 1, with N added on
    // top.
    EXPECT_EQ(written.mid(written.size() - 3), (QStringList{QString::number(LabelFileReader::kMaxElements - 1),
                                                            QStringLiteral("over1"), QStringLiteral("over2")}));
}

// Picture references whose picture does not load now are saved as read,
// never as "NULL"; a picture that loads is embedded.
TEST(ReaderLabel, PictureReferencesThatDoNotLoadSurviveASave)
{
    const QString home = TestEnv::freshHome();
    QDir().mkpath(home + QStringLiteral("/Local"));
    const QString path = home + QStringLiteral("/Local/pics.kvl");
    const QByteArray huge = "iVBORw0KGgoAAAANSUhEUgAAf/8AAH//CAYAAAA" + QByteArray(64, 'A'); // 32767² PNG header, cut
    const QByteArray body = "<contents><WdPage><contents>"
                            "<Image><x>1</x><y>1</y><width>10</width><height>10</height><content>gone.png</content><id>G</id></Image>"
                            "<Image><x>1</x><y>1</y><width>10</width><height>10</height><content>" + huge + "</content><id>H</id></Image>"
                            "</contents></WdPage></contents>";
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file(" version=\"1.6\"", body));
    }
    QString error;
    auto label = WdLabel::initWithPath(path, &error);
    ASSERT_TRUE(label) << error.toStdString();
    (void)label->printedImage(); // drawing does not change them either
    const QString written = label->infoText();
    // The missing file name and the data that does not load are both written back as read.
    EXPECT_TRUE(written.contains(QStringLiteral("<content>gone.png</content>"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<content>%1</content>").arg(QString::fromLatin1(huge))));
    EXPECT_FALSE(written.contains(QStringLiteral("NULL")));
}
