/*
 * Tests the label's address element: how the ticked contacts of the chosen list in the shared
 * contacts tool become the label's records, how the element reads and writes its file record, and
 * which of several address elements drives the records. Each test starts from a fresh home and a
 * reset shared tool, builds a 60×40 label and makes it the menu helper's edited label. Elements
 * are then made through the label's factory by add(). Lists are put into the tool before add(),
 * because the element takes its list and ticks when it is made. recordNames reads back the contact
 * names that the label's address records hold.
 */
#include "contacts/GoogleApi.h"
#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/file/DzXML.h"
#include "document/file/WdXML.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Builds a list model named "List <id>" whose contacts carry the list's id as their groupId. A
// contact is ticked when its id is in ticked. For example, list(4, {{3,"C3"},{5,"C5"}}, {5}) gives
// two contacts with only C5 ticked.
std::shared_ptr<AddressGroupModel> list(qint64 id, const QList<std::pair<qint64, QString>> &contacts,
                                        const QList<qint64> &ticked = {})
{
    auto g = std::make_shared<AddressGroupModel>();
    g->idField = id;
    g->groupName = QStringLiteral("List %1").arg(id);
    for (const auto &[cid, text] : contacts) {
        auto c = std::make_shared<AddressModel>();
        c->idField = cid;
        c->groupId = id;
        c->address = text;
        // Only the flag is set here, so the order of ticked has no effect: the test below passes
        // {7, 5} and still gets "5,7,".
        c->isSelected = ticked.contains(cid);
        g->addressesArray().append(c);
    }
    return g;
}

QStringList recordNames(const WdLabel &label)
{
    QStringList names;
    // Returns an empty list when the label has no address, no Contacts or an empty one, so tests
    // can compare it with an empty QStringList.
    if (!label.address() || !label.address()->Contacts || label.address()->Contacts->isEmpty())
        return names;
    // Only the first contact group is read. Names come in the stored order of its List, and a
    // contact without a Name gives an empty string.
    const auto groups = Records::recordsOf<Records::ContactGroup>(label.address()->Contacts);
    for (const auto &c : Records::recordsOf<Records::Contact>(groups.first()->List))
        names << c->Name.value_or(QString());
    return names;
}

class AddressElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the home folder and the shared tool first, so lists and files from earlier tests
        // cannot leak into the new label.
        TestEnv::freshHome();
        ManagingContactsTool::resetShared();
        label = WdLabel::initWithName(QStringLiteral("A"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the helper drops its
        // pointer before the unique_ptr deletes the label.
        MenuHelper::shared().setEditLabel(nullptr);
        ManagingContactsTool::resetShared();
    }
    static ManagingContactsTool &tool() { return ManagingContactsTool::shareInstance(); }

    // An address element made by the label's factory.
    std::shared_ptr<WdAddress> add()
    {
        SLAddress settings;
        // settings lives only for this call and is handed to the factory wrapped in a QVariant.
        // dynamic_pointer_cast yields null if the factory made some other kind of element, which
        // each test checks with ASSERT_TRUE.
        return std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
    }

    std::unique_ptr<WdLabel> label;
};

} // namespace

TEST_F(AddressElement, NewElementWithoutListsShowsTheSampleOnOneRecord)
{
    // With no lists in the tool, the element has no group and no contacts, draws the sample
    // address, is the key element, and the label has a single page.
    const auto a = add();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->classType(), 0x1001Eu);
    EXPECT_TRUE(a->contactGroupId().isEmpty());
    EXPECT_TRUE(a->contacts().isEmpty());
    EXPECT_EQ(a->drawContent(), WdAddress::sampleAddress());
    EXPECT_TRUE(a->isKeyAddress());
    EXPECT_EQ(label->maxPageNumber(), 1);
    EXPECT_TRUE(label->isCotainAddressObj());
}

TEST_F(AddressElement, TickedContactsBecomeRecordsInListOrder)
{
    // List 4 ticks 7 and 5, given in that order.
    tool().setGroupArray(ManagingContactsTool::Lists{
        list(4, {{3, "C3"}, {5, "C5"}, {7, "C7"}, {9, "C9"}}, {7, 5})});
    const auto a = add();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->contactGroupId(), QStringLiteral("4"));
    // The ticks are stored in list order with a trailing comma, and two ticked contacts make two
    // records, so there are two pages. The content shows record 1, which is C5.
    EXPECT_EQ(a->contacts(), QStringLiteral("5,7,"));
    EXPECT_EQ(recordNames(*label), (QStringList{"C5", "C7"}));
    EXPECT_EQ(label->maxPageNumber(), 2);
    EXPECT_EQ(a->content(), QStringLiteral("C5"));

    // Order of the ids and a missing last comma do not matter; unknown ids are dropped.
    for (const char *text : {"7,5", "5,7", "7,,5,", "5,7,11,"}) {
        // Each text gives the same records: ids in any order, an empty entry, no final comma, or
        // an id (11) that is not in the list.
        a->setContacts(QString::fromLatin1(text));
        EXPECT_EQ(recordNames(*label), (QStringList{"C5", "C7"})) << text;
    }

    // Record 4 of three ticked contacts: the sample address.
    a->setContacts(QStringLiteral("3,5,7,"));
    // checkMaxPage recounts the records after the change: three ticked ids give three pages.
    label->checkMaxPage();
    EXPECT_EQ(label->maxPageNumber(), 3);
    // C3 is record 1, so page 2 shows C5.
    label->jumpToPage(2, {});
    EXPECT_EQ(a->drawContent(), QStringLiteral("C5"));
    // Forcing a fourth page beyond the three records makes the element fall back to the sample
    // address.
    label->setMaxPageNumber(4);
    label->jumpToPage(4, {});
    EXPECT_EQ(a->drawContent(), WdAddress::sampleAddress());

    // A list no longer there keeps its id, without name or contacts.
    a->setContactGroupId(QStringLiteral("99"));
    // Group 99 is not in the tool, so one group record remains, with ID 99, no Name and no
    // contacts, which leaves one page.
    const auto groups = Records::recordsOf<Records::ContactGroup>(label->address()->Contacts);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->ID, 99);
    EXPECT_FALSE(groups.first()->Name);
    EXPECT_EQ(label->maxPageNumber(), 1);
}

TEST_F(AddressElement, ChangesRebuildTheirOwnLabelNotTheEditedOne)
{
    tool().setGroupArray(ManagingContactsTool::Lists{list(4, {{3, "C3"}, {5, "C5"}}, {3})});
    const auto a = add();
    ASSERT_TRUE(a);
    auto other = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 60, 40, 0, 0, false);
    // The edited label is switched away before the change; the records still land on the element's
    // own label, and other gets no address at all.
    MenuHelper::shared().setEditLabel(other.get());
    a->setContacts(QStringLiteral("3,5,"));
    EXPECT_EQ(recordNames(*label), (QStringList{"C3", "C5"}));
    EXPECT_FALSE(other->address());
    // Points the helper back at label before other is destroyed at the end of the body.
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(AddressElement, GoogleEntryIsBoundByItsKindNotByItsId)
{
    // Both lists share id 888. Only the cloud one is in the tool when the element is made, so
    // "Cloud" is bound first.
    auto cloud = list(888, {{1, "Cloud"}}, {1});
    auto google = list(888, {{1, "Google"}}, {1});
    google->isGoogleList = true;
    tool().setGroupArray(ManagingContactsTool::Lists{cloud});
    const auto a = add();
    ASSERT_TRUE(a);
    EXPECT_EQ(recordNames(*label), QStringList{"Cloud"});
    auto lists = *tool().groupArray();
    lists.append(google);
    tool().setGroupArray(lists);
    // The Google list is made the current group; the next setContacts rebinds to its names even
    // though the id is the same.
    tool().setCurrentAddressCellGroup(google);
    a->setContacts(QStringLiteral("1,"));
    // The panel shows the Google entry: its names are bound, not the cloud list's.
    EXPECT_EQ(recordNames(*label), QStringList{"Google"});
}

TEST_F(AddressElement, ContactsTextsKeepEveryIdWhole)
{
    // Each case is one edit of a contacts text. A true add appends "id," unless the id is already
    // there. A removal takes out only a whole id, so removing 7 from "75," changes nothing and
    // removing it from "7" leaves "".
    const struct {
        const char *before;
        qint64 id;
        bool add;
        const char *after;
    } cases[] = {
        {"7", 5, true, "7,5,"},     {"", 5, true, "5,"},      {"5,7,", 5, true, "5,7,"},
        {"5,7,", 5, false, "7,"},   {"75,", 7, false, "75,"}, {"7", 7, false, ""},
    };
    for (const auto &c : cases) {
        const QString before = QString::fromLatin1(c.before);
        EXPECT_EQ(c.add ? WdAddress::contactsWith(before, c.id) : WdAddress::contactsWithout(before, c.id),
                  QString::fromLatin1(c.after))
            << c.before << (c.add ? " + " : " - ") << c.id;
    }
}

TEST_F(AddressElement, FileRecordTurnsTheBoxAndSwapsAlignment)
{
    WdAddress a(WdAddress::TextInit{});
    // The 40×10 box at (10,20), turned 90°, is written as a 10×40 box around the same centre
    // (30,25): x = 30 − 5 = 25 and y = 25 − 20 = 5.
    a.setRect(WdRect::rectWithX(10, 20, 40, 10));
    a.setOrientation(90);
    // Alignment code 1 is written as 2; the table further down shows the reverse mapping on
    // reading.
    a.setHorAlignment(1);
    a.setContactGroupId(QString());
    a.setContacts(QStringLiteral("5,7,"));
    a.setGroupID(QStringLiteral("2147500000"));
    const QString xml = WdXML::stringWithObject(*a.info(), 0);
    for (const char *part : {"<x>25.000</x>", "<y>5.000</y>", "<width>10.000</width>", "<height>40.000</height>",
                             "<horAlignment>2</horAlignment>", "<orientation>90.000000</orientation>",
                             "<contactGroupId></contactGroupId>", "<contacts>5,7,</contacts>"})
        EXPECT_TRUE(xml.contains(QLatin1String(part))) << part << "\n" << xml.toStdString();
    // Only the first eight characters of the escaped sample are checked.
    EXPECT_TRUE(xml.contains(WdAddress::sampleAddress().toHtmlEscaped().left(8)));

    // Reading with version "2.0" restores the unturned box and alignment code 1, and marks the
    // element as created. With no lists in the tool, its content is the sample address.
    const auto back = WdAddress::initWithElement(*DzXML().elementWithData(xml.toUtf8()), false, QStringLiteral("2.0"));
    EXPECT_EQ(back->rect()->bounds(), QRectF(10, 20, 40, 10));
    EXPECT_EQ(back->horAlignment(), 1);
    EXPECT_EQ(back->contacts(), QStringLiteral("5,7,"));
    EXPECT_EQ(back->classType(), 0x1001Eu);
    EXPECT_TRUE(back->isCreated());
    EXPECT_EQ(back->content(), WdAddress::sampleAddress());

    // Alignment codes: file text → code, by version and origin.
    const struct {
        const char *text;
        const char *version;
        bool windows;
        qint64 code;
    } reads[] = {
        {"1", "2.0", false, 2}, {"2", "2.0", false, 1}, {"1", "1.3", false, 1},
        {"2", "1.2", false, 2}, {"1", "1.3", true, 2},
    };
    for (const auto &r : reads) {
        const QByteArray record = QByteArray("<Address><horAlignment>") + r.text
                                  + "</horAlignment><orientation>45.5</orientation></Address>";
        const auto e = WdAddress::initWithElement(*DzXML().elementWithData(record), r.windows,
                                                  QString::fromLatin1(r.version));
        EXPECT_EQ(e->horAlignment(), r.code) << r.text << " " << r.version;
        // 45.5 is read back as 45.0, so the fraction is dropped.
        EXPECT_EQ(e->orientation(), 45.0f);
        // A record that carries no groupID still gets a non-empty one when it is read.
        EXPECT_TRUE(e->groupID() && !e->groupID()->isEmpty());
    }
    // Code 2 is written "1"; left is not written.
    a.setHorAlignment(2);
    EXPECT_TRUE(WdXML::stringWithObject(*a.info(), 0).contains(QLatin1String("<horAlignment>1</horAlignment>")));
    // Left is code 0, and no horAlignment tag is written for it.
    a.setHorAlignment(0);
    EXPECT_FALSE(WdXML::stringWithObject(*a.info(), 0).contains(QLatin1String("<horAlignment>")));
    // The later of groupID and id wins.
    const auto ids = WdAddress::initWithElement(
        *DzXML().elementWithData("<Address><groupID>1</groupID><id>2</id></Address>"));
    EXPECT_EQ(ids->groupID(), QStringLiteral("2"));
}

TEST_F(AddressElement, OnlyTheKeyElementDrivesTheRecordsAndTheLastOneGoingResetsThem)
{
    tool().setGroupArray(ManagingContactsTool::Lists{list(4, {{3, "C3"}, {5, "C5"}}, {3, 5})});
    // Two elements on one label: only the first becomes key. The second gets no contacts, and its
    // own text is not replaced when the page changes.
    const auto first = add();
    const auto second = add();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isKeyAddress());
    EXPECT_FALSE(second->isKeyAddress());
    EXPECT_TRUE(second->contacts().isEmpty());
    EXPECT_EQ(label->maxPageNumber(), 2);
    second->setContent(QStringLiteral("own"));
    label->jumpToPage(2, {});
    EXPECT_EQ(first->content(), QStringLiteral("C5"));
    EXPECT_EQ(second->content(), QStringLiteral("own"));

    QObject owner;
    int noAddress = 0;
    // owner is the key the observer is registered under; the count shows how many times the notice
    // is posted.
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("NoAddressObjNotic"),
                                             [&](const Notification &) { ++noAddress; });
    // Removing the key element hands the key role to the second without any notice. Removing the
    // last one posts the notice once and resets the label to one page.
    first->setIsCreated(false);
    EXPECT_TRUE(second->isKeyAddress());
    EXPECT_EQ(noAddress, 0);
    second->setIsCreated(false);
    EXPECT_EQ(noAddress, 1);
    EXPECT_EQ(label->maxPageNumber(), 1);
}

TEST_F(AddressElement, CopyKeepsListAndTicksButIsNeverKey)
{
    tool().setGroupArray(ManagingContactsTool::Lists{list(4, {{3, "C3"}}, {3})});
    const auto a = add();
    ASSERT_TRUE(a);
    a->setRect(WdRect::rectWithX(10, 10, 20, 8));
    // The copy keeps the list, the ticks and the current content, but it is neither key nor
    // created, and its box moves 1 mm on each axis: (10,10) becomes (11,11).
    const auto c = a->copy();
    EXPECT_FALSE(c->isKeyAddress());
    EXPECT_FALSE(c->isCreated());
    EXPECT_EQ(c->contactGroupId(), QStringLiteral("4"));
    EXPECT_EQ(c->contacts(), QStringLiteral("3,"));
    EXPECT_EQ(c->rect()->bounds(), QRectF(11, 11, 20, 8));
    EXPECT_EQ(c->content(), QStringLiteral("C3"));
}

TEST_F(AddressElement, PrintImageShowsTheContactAndTheSampleAsATextWould)
{
    tool().setGroupArray(ManagingContactsTool::Lists{list(4, {{3, "Ann Smith\n2 Hill Road"}}, {3})});
    const auto a = add();
    ASSERT_TRUE(a);
    // Gives the address element and a plain text element the same box, font and fixed size, so
    // their printed images can be compared pixel for pixel.
    const auto place = [](WdText &t) {
        t.setRect(WdRect::rectWithX(5, 5, 45, 20));
        t.setTranRect(t.rect());
        t.setFontName(QStringLiteral("DejaVu Sans"));
        t.setFontHeight(4);
        t.setIsAutoSize(false);
        t.setIsAutoHeight(false);
        t.setHorAlignment(0);
    };
    place(*a);
    auto textLabel = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    auto text = std::make_shared<WdText>();
    place(*text);
    text->setIsCreated(true);
    textLabel->addChild(text);

    // Page 1 prints the one ticked contact. Page 2 is beyond the single record, so it prints the
    // sample, and both must match what a text element with the same content prints.
    label->jumpToPage(1, {});
    const QImage withContact = label->printedImage();
    text->setContent(QStringLiteral("Ann Smith\n2 Hill Road"));
    EXPECT_EQ(withContact, textLabel->printedImage());

    label->setMaxPageNumber(2);
    label->jumpToPage(2, {});
    const QImage withSample = label->printedImage();
    text->setContent(WdAddress::sampleAddress());
    EXPECT_EQ(withSample, textLabel->printedImage());
    EXPECT_NE(withSample, withContact);
}

TEST_F(AddressElement, GoogleNamesPrintOnceSignedIn)
{
    // What a sign-in's fetch holds; a cloud list shares the Google entry's id.
    tool().setCurrentGoogleApi(GoogleApi::initWithDictionary(QJsonDocument::fromJson(R"({"connections": [
        {"names": [{"displayName": "Ann Lee", "metadata": {"source": {"id": "1a2b"}}}]},
        {"names": [{"displayName": "Bo Chen", "metadata": {"source": {"id": "ffffffffffffffff"}}}]}]})")
                                                                 .toVariant()
                                                                 .toMap()));
    // The cloud list shares id 888 with the Google entry, so only the current group's kind decides
    // which names are used.
    tool().setGroupArray(ManagingContactsTool::Lists{list(888, {{-1, "Cloud"}}, {-1})});
    const auto a = add();
    ASSERT_TRUE(a);
    const auto google = tool().googleGroup();
    EXPECT_TRUE(google->isGoogleList);
    EXPECT_EQ(google->idField, 888);
    tool().setCurrentAddressCellGroup(google);
    a->setContactGroupId(QStringLiteral("888"));
    // The records are the two Google names in their fetched order, and the cloud contact "Cloud"
    // is not among them.
    a->setContacts(QStringLiteral("-1,6699,"));
    // Records follow the names' order; the cloud list of the same id is not used.
    EXPECT_EQ(recordNames(*label), (QStringList{"Ann Lee", "Bo Chen"}));
    label->jumpToPage(1, {});
    EXPECT_EQ(a->drawContent(), QStringLiteral("Ann Lee"));
}
