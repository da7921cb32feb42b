/*
 * Tests how single records of the label file are read from parsed elements and written by WdXML at
 * a given indent level. The records covered are pages, text runs and lines, the contacts block and
 * graphic elements, along with the small value-formatting helpers. Reading goes through each
 * record's initWithElement on an element from documenttest::parse. Writing goes through
 * stringWithObject or stringWithData, and the output is often parsed again to check child order
 * and names. The last test reads the checked-in sample label file.
 */
#include "DocumentTestSupport.h"

#include "document/file/Address.h"
#include "document/file/Barcode.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/file/DzXML.h"
#include "document/file/Image.h"
#include "document/file/ImgBorder.h"
#include "document/file/BorderClipInfo.h"
#include "document/file/LineObj.h"
#include "document/file/Qrcode.h"
#include "document/file/Rectangle.h"
#include "document/file/Table.h"
#include "document/file/Text.h"
#include "document/file/WdPage.h"
#include "document/file/WdXML.h"
#include "document/file/fontInfo.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Records;

namespace {

using documenttest::parse;

// Returns the names of the direct children in document order, which several checks compare.
QStringList childNames(const DzXMLElement &e)
{
    QStringList names;
    for (const auto &c : e.children())
        names << c->name();
    return names;
}

} // namespace

TEST(FileRecords, PageReaderConvertsEachChild)
{
    auto e = parse("<WdPage><masksToBounds>2</masksToBounds><borderDisplay>yes</borderDisplay>"
                   "<lineType> 7px</lineType><borderWidth>2.1</borderWidth><borderColor>#FF0000</borderColor>"
                   "<lockMovement>1</lockMovement><contents><Text><x>1</x></Text><Barcode/></contents>"
                   "<background>ignored.png</background><bgImage></bgImage>"
                   "<columnCount>3</columnCount><rowCount>-2</rowCount><marginLeft>2.1</marginLeft>"
                   "<marginTop>1</marginTop><marginRight>0.5</marginRight><marginBottom>x</marginBottom>"
                   "<paddingWidth>1.5</paddingWidth><paddingHeight>0.1</paddingHeight>"
                   "<isCustomTemplateSize>T</isCustomTemplateSize><templateHeight>30</templateHeight>"
                   "<templateWidth>40.2</templateWidth><group>1,2;3,4</group><unknownThing>9</unknownThing>"
                   "<rowCount>5</rowCount></WdPage>");
    ASSERT_TRUE(e);
    auto page = WdPage::initWithElement(*e);
    // masksToBounds is read into masksToBoundsType, and borderDisplay takes 'yes' as true.
    EXPECT_EQ(page->masksToBoundsType, 2);
    EXPECT_TRUE(page->borderDisplay);
    // Leading spaces and a trailing unit are tolerated: ' 7px' reads as 7.
    EXPECT_EQ(page->lineType, 7);
    EXPECT_EQ(page->borderWidth, 2.1); // full double precision
    EXPECT_EQ(page->borderColor, QStringLiteral("#FF0000"));
    EXPECT_EQ(page->lockMovement, QStringLiteral("1"));
    ASSERT_TRUE(page->contents);
    ASSERT_EQ(page->contents->size(), 2);
    // Contents entries stay as raw elements, in file order, for the element readers to convert.
    EXPECT_EQ(std::get<ElementPtr>(page->contents->at(0))->name(), QStringLiteral("Text"));
    EXPECT_EQ(std::get<ElementPtr>(page->contents->at(1))->name(), QStringLiteral("Barcode"));
    EXPECT_FALSE(page->background.has_value()); // empty bgImage, and "background" is never read
    EXPECT_FALSE(page->bgImage.has_value());
    EXPECT_EQ(page->columnCount, 3);
    EXPECT_EQ(page->rowCount, 5); // the later child wins
    EXPECT_EQ(page->marginLeft, 2.0999999046325684); // through single precision
    EXPECT_EQ(page->marginTop, 1.0);
    // A value that is not a number, such as 'x', reads as 0.
    EXPECT_EQ(page->marginBottom, 0.0);
    EXPECT_EQ(page->paddingHeight, double(0.1f));
    // 'T' is taken as true.
    EXPECT_TRUE(page->isCustomTemplateSize);
    EXPECT_EQ(page->templateWidth, double(40.2f));
    EXPECT_EQ(page->group, QStringLiteral("1,2;3,4"));

    // The page background is read from bgImage.
    auto withImage = WdPage::initWithElement(*parse("<WdPage><bgImage>bg.png</bgImage></WdPage>"));
    EXPECT_EQ(withImage->background, QStringLiteral("bg.png"));

    // An empty page leaves the numbers at 0 and the flags false, with the optional lists and the
    // group absent.
    auto empty = WdPage::initWithElement(*parse("<WdPage/>"));
    EXPECT_EQ(empty->masksToBoundsType, 0);
    EXPECT_FALSE(empty->borderDisplay);
    EXPECT_FALSE(empty->contents.has_value());
    EXPECT_FALSE(empty->group.has_value());
}

TEST(FileRecords, PageWithoutSheetLayoutWritesZerosAndNoBackground)
{
    WdPage page;
    page.contents = List{};
    // At indent level 1, the page's fields sit at eight spaces.
    const QString text = WdXML::stringWithObject(page, 1);
    for (const char *name : {"columnCount", "rowCount", "marginLeft", "marginTop", "marginRight", "marginBottom",
                             "paddingWidth", "paddingHeight", "isCustomTemplateSize", "templateHeight",
                             "templateWidth"})
        EXPECT_TRUE(text.contains(QStringLiteral("        <%1>0</%1>\r\n").arg(QLatin1String(name)))) << name;
    // No background field is written when the background is absent.
    EXPECT_FALSE(text.contains(QStringLiteral("bgImage")));
    EXPECT_FALSE(text.contains(QStringLiteral("background")));
    // Element records stand between lockMovement and the sheet-layout fields.
    auto e = parse(text.toUtf8());
    ASSERT_TRUE(e);
    const QStringList names = childNames(*e);
    EXPECT_EQ(names.indexOf(QStringLiteral("contents")), names.indexOf(QStringLiteral("lineType")) + 2);
}

TEST(FileRecords, TextRunsAndLinesReadBack)
{
    Text t;
    auto bold = std::make_shared<fontInfo>();
    bold->index = 2;
    bold->len = 3;
    bold->fontStyleIsBlod = QStringLiteral("1");
    auto line = std::make_shared<LineObj>();
    line->string = QString();
    auto line2 = std::make_shared<LineObj>();
    line2->string = QStringLiteral("second");
    t.fontInfos->append(item(bold));
    t.Lines->append(item(line));
    t.Lines->append(item(line2));
    // Writes a text at indent level 4 with one run and two lines; the runs and lines are then read
    // back with their own readers.
    const QString text = WdXML::stringWithObject(t, 4);
    // Runs stand at 24 spaces and their fields at 28 inside an element record at 16.
    EXPECT_TRUE(text.contains(QStringLiteral("                        <fontInfo>\r\n"
                                             "                            <index>2</index>\r\n"
                                             "                            <len>3</len>\r\n"
                                             "                            <fontStyleIsBlod>1</fontStyleIsBlod>\r\n"
                                             "                        </fontInfo>\r\n")));
    // An empty line is still written, as an empty string element.
    EXPECT_TRUE(text.contains(QStringLiteral("<string></string>")));

    auto e = parse(text.toUtf8());
    ASSERT_TRUE(e);
    QList<std::shared_ptr<fontInfo>> runs;
    QList<std::shared_ptr<LineObj>> lines;
    for (const auto &c : e->children()) {
        if (c->name() == u"fontInfos")
            for (const auto &r : c->children())
                runs << fontInfo::initWithElement(*r);
        if (c->name() == u"Lines")
            for (const auto &l : c->children())
                lines << LineObj::initWithElement(*l);
    }
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0]->index, 2u);
    EXPECT_EQ(runs[0]->len, 3u);
    EXPECT_EQ(runs[0]->fontStyleIsBlod, QStringLiteral("1")); // a text, not a flag
    EXPECT_FALSE(runs[0]->fontHeight.has_value());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0]->string.has_value()); // an empty line reads back absent
    EXPECT_EQ(lines[1]->string, QStringLiteral("second"));

    // Unsigned fields read a negative number or a non-number as 0.
    auto negative = fontInfo::initWithElement(*parse("<fontInfo><index>-4</index><len>x</len></fontInfo>"));
    EXPECT_EQ(negative->index, 0u);
    EXPECT_EQ(negative->len, 0u);
}

TEST(FileRecords, ContactsBlockIndentationAndFirstGroupOnly)
{
    DzAddress block;
    auto group = std::make_shared<ContactGroup>();
    group->ID = 7;
    group->Name = QStringLiteral("Friends & co");
    auto contact = std::make_shared<Contact>();
    contact->idField = 42;
    contact->Name = QStringLiteral("Main St 1\nTown");
    group->List = List{item(contact)};
    block.Contacts->append(item(group));
    // Indentation grows by four spaces per level from 0. & is escaped, while the newline in the
    // contact name is written as it is.
    const QString text = WdXML::stringWithData(block, 0);
    EXPECT_EQ(text, QStringLiteral("<DzAddress>\r\n"
                                   "    <Contacts>\r\n"
                                   "        <ContactGroup>\r\n"
                                   "            <ID>7</ID>\r\n"
                                   "            <Name>Friends &amp; co</Name>\r\n"
                                   "            <List>\r\n"
                                   "                <Contact>\r\n"
                                   "                    <idField>42</idField>\r\n"
                                   "                    <Name>Main St 1\nTown</Name>\r\n"
                                   "                </Contact>\r\n"
                                   "            </List>\r\n"
                                   "        </ContactGroup>\r\n"
                                   "    </Contacts>\r\n"
                                   "</DzAddress>\r\n"));

    // Contacts are read only from the first ContactGroup. Inside its List the Other child is
    // skipped, and Addr and Info are not read.
    auto e = parse("<DzAddress><Contacts>"
                   "<ContactGroup><ID>1</ID><Name>first</Name><List>"
                   "<Contact><idField>5</idField><Name>A</Name><Addr>x</Addr><Info>y</Info></Contact>"
                   "<Other/><Contact><idField>6</idField></Contact></List></ContactGroup>"
                   "<ContactGroup><ID>2</ID><Name>second</Name></ContactGroup>"
                   "</Contacts></DzAddress>");
    ASSERT_TRUE(e);
    auto read = DzAddress::initWithElement(*e);
    const auto groups = recordsOf<ContactGroup>(read->Contacts);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->ID, 1);
    EXPECT_EQ(groups[0]->Name, QStringLiteral("first"));
    const auto contacts = recordsOf<Contact>(groups[0]->List);
    ASSERT_EQ(contacts.size(), 2);
    EXPECT_EQ(contacts[0]->idField, 5);
    EXPECT_EQ(contacts[0]->Name, QStringLiteral("A"));
    EXPECT_FALSE(contacts[0]->Addr.has_value());
    EXPECT_FALSE(contacts[0]->Info.has_value());
    EXPECT_EQ(contacts[1]->idField, 6);

    // A block whose first child is not "Contacts" gives no group.
    auto odd = DzAddress::initWithElement(*parse("<DzAddress><X/><Contacts><ContactGroup/></Contacts></DzAddress>"));
    EXPECT_TRUE(odd->Contacts && odd->Contacts->isEmpty());
}

TEST(FileRecords, GraphicRecordsWriteOnlyTheirOwnFields)
{
    // Each record writes only its own fields. Table drops unknownPropertys, Qrcode drops content
    // and orientation even when they are set, and Image drops contentType.
    Table table;
    table.unknownPropertys = List{item(std::make_shared<Text>()), item(std::make_shared<Barcode>())};
    table.Cells = List{};
    for (int i = 0; i < 6; ++i) {
        auto cell = std::make_shared<Text>();
        cell->content = QString::number(i + 1);
        table.Cells->append(item(cell));
    }
    table.rows = QStringLiteral("2");
    table.cols = QStringLiteral("3");
    // degrees writes six decimals, and lockYesNo writes yes or no.
    table.orientation = degrees(0);
    table.lockMovement = lockYesNo(false);
    const QString text = WdXML::stringWithObject(table, 4);
    EXPECT_FALSE(text.contains(QStringLiteral("unknownPropertys")));
    EXPECT_TRUE(text.contains(QStringLiteral("<orientation>0.000000</orientation>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<lockMovement>no</lockMovement>")));
    auto e = parse(text.toUtf8());
    ASSERT_TRUE(e);
    for (const auto &c : e->children())
        if (c->name() == u"Cells") {
            ASSERT_EQ(c->children().size(), 6);
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(c->children()[i]->name(), QStringLiteral("Text"));
                EXPECT_TRUE(WdXML::strWithElement(*c->children()[i], 0).contains(
                    QStringLiteral("<content>%1</content>").arg(i + 1)));
            }
        }

    Qrcode qr;
    // Every optional text field is set, so anything missing from the output was left out by the
    // writer and not for lack of a value.
    for (const Field &f : qr.fields())
        if (auto p = std::get_if<OptText *>(&f.ref))
            **p = QStringLiteral("v");
    const QStringList qrNames = childNames(*parse(WdXML::stringWithObject(qr, 0).toUtf8()));
    EXPECT_FALSE(qrNames.contains(QStringLiteral("content")));
    EXPECT_FALSE(qrNames.contains(QStringLiteral("orientation")));
    EXPECT_EQ(qrNames.first(), QStringLiteral("dateOffset"));
    EXPECT_EQ(qrNames.last(), QStringLiteral("groupID"));

    Image image;
    // The literal text NULL is written as content rather than treated as absent.
    image.content = QStringLiteral("NULL");
    image.lockMovement = lockFlag(false);
    const QString imageText = WdXML::stringWithObject(image, 0);
    EXPECT_TRUE(imageText.contains(QStringLiteral("<content>NULL</content>")));
    EXPECT_TRUE(imageText.contains(QStringLiteral("<lockMovement>0</lockMovement>")));
    EXPECT_FALSE(imageText.contains(QStringLiteral("contentType")));

    // The address writer leaves the four number fields at 0; they are written.
    Address address;
    const QString addressText = WdXML::stringWithObject(address, 0);
    for (const char *name : {"charSpace", "lineSpace", "stretchHorizontal", "stretchVertical"})
        EXPECT_TRUE(addressText.contains(QStringLiteral("<%1>0</%1>").arg(QLatin1String(name)))) << name;

    // Border cut rectangles sit at 24 spaces in a label file, their fields at 28.
    ImgBorder border;
    auto clip = std::make_shared<BorderClipInfo>();
    clip->X = QStringLiteral("1");
    border.clipInfos = List{item(clip)};
    EXPECT_TRUE(WdXML::stringWithObject(border, 4).contains(
        QStringLiteral("                    <clipInfos>\r\n"
                       "                        <BorderClipInfo>\r\n"
                       "                            <X>1</X>\r\n"
                       "                        </BorderClipInfo>\r\n")));
    // dec3 rounds to three decimals: 12.3456 becomes 12.346.
    EXPECT_EQ(dec3(12.3456), QStringLiteral("12.346"));
    EXPECT_EQ(lockYesNo(true), QStringLiteral("yes"));
    EXPECT_EQ(lockFlag(true), QStringLiteral("1"));
    // flagOf reads 'yes' as true and 'no' as false.
    EXPECT_TRUE(flagOf(QStringLiteral("yes")));
    EXPECT_FALSE(flagOf(QStringLiteral("no")));
}

TEST(FileRecords, CheckedInLabelFileReads)
{
    // Reads the sample label file from the test data folder.
    auto root = DzXML().elementWithPath(TestEnv::dataPath(QStringLiteral("document/sample-label.kvl")));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->valueForKey(QStringLiteral("version")), QStringLiteral("1.6"));
    QStringList names = childNames(*root);
    // The data table and contacts blocks close the file, in that order.
    EXPECT_EQ(names.last(), QStringLiteral("DzAddress"));
    EXPECT_EQ(names.at(names.size() - 2), QStringLiteral("DataTable"));
    for (const auto &c : root->children()) {
        if (c->name() != u"contents")
            continue;
        // Only the first page of the contents block is checked.
        auto page = WdPage::initWithElement(*c->children().first());
        ASSERT_TRUE(page->contents);
        QStringList kinds;
        for (const auto &entry : *page->contents)
            kinds << std::get<ElementPtr>(entry)->name();
        EXPECT_EQ(kinds, QStringList({"Text", "Barcode", "Table"}));
        EXPECT_EQ(page->group, QStringLiteral("a1,a2"));
    }
}
