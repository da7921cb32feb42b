// Version numbers, the number table, grouped search results, note orders
// and the keychain items.
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"
#include "support/PrivateSessionBus.h"

#include "cloud/CloudSecretStore.h"
#include "util/ArrayExtras.h"
#include "util/NoteTypes.h"
#include "pdflib/values/SKFloatMapTable.h"
#include "pdflib/values/SKVersionNumber.h"
#include "pdflib/records/SKGroupedSearchResult.h"
#include "pdflib/records/SKKeychain.h"
#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Each case gives the input text, the components expected back, the cleaned text and the release
// stage; in the expected lists a stage is a negative component (a -4, d -3, b -2, rc and final
// -1), followed by its number if one is given.
TEST(FoundationVersions, ParsingKeepsNumbersAndTheFirstStage)
{
    struct Case {
        const char *text;
        QList<qint64> components; // empty: no version
        const char *clean;
        // The releaseType expected, 0 when the text names no stage, as in "2.1" or "3.x".
        qint64 stage;
    } cases[] = {
        {"1.0b2", {1, 0, -2, 2}, "1.0b2", -2},
        {"version 2.1", {2, 1}, "2.1", 0},
        {"v-3", {3}, "3", 0},
        {"1.0 final", {1, 0, -1}, "1.0f", -1},
        {"1.0-rc1", {1, 0, -1, 1}, "1.0rc1", -1},
        {"1.0 Release Candidate 2", {1, 0, -1, 2}, "1.0rc2", -1},
        {"2.0 alpha", {2, 0, -4}, "2.0a", -4},
        {"1.0d3", {1, 0, -3, 3}, "1.0d3", -3},
        {"3.x", {3}, "3", 0},
        {"  1.2  ", {1, 2}, "1.2", 0},
        {"1.0a1b2", {1, 0, -4, 1}, "1.0a1", -4}, // a second stage is not taken
        {"1.-2", {1}, "1", 0},                   // a negative number ends the parse
        {"99999999999999999999", {std::numeric_limits<qint64>::max()}, "9223372036854775807", 0},
        {"", {}, "", 0},
        {"beta", {}, "", 0},
        {"version", {}, "", 0},
        {"abc", {}, "", 0},
    };
    // Texts that must not parse are checked only for that, since a failed parse has no components
    // or strings to read.
    for (const Case &c : cases) {
        const auto v = SKVersionNumber::fromVersionString(QString::fromLatin1(c.text));
        if (c.components.isEmpty()) {
            EXPECT_FALSE(v) << c.text;
            continue;
        }
        ASSERT_TRUE(v) << c.text;
        QList<qint64> components;
        // Reading each index up to componentCount rebuilds the whole list for one comparison, e.g.
        // "1.0b2" gives 1, 0, -2, 2.
        for (qsizetype i = 0; i < v->componentCount(); ++i)
            components.append(v->componentAtIndex(i));
        EXPECT_EQ(components, c.components) << c.text;
        EXPECT_EQ(v->cleanVersionString(), QString::fromLatin1(c.clean)) << c.text;
        EXPECT_EQ(v->releaseType(), c.stage) << c.text;
        // An index one past the last component reads as 0 rather than failing, for every parsed
        // case.
        EXPECT_EQ(v->componentAtIndex(v->componentCount()), 0);
        // The original text comes back untouched, words and spaces included: "  1.2  " keeps its
        // spaces while the clean form is "1.2".
        EXPECT_EQ(v->originalVersionString(), QString::fromLatin1(c.text));
    }
    // The description wraps the clean string in the class name; the parse is dereferenced
    // unchecked because "1.0b2" parses in the table above.
    EXPECT_EQ(SKVersionNumber::fromVersionString("1.0b2")->description(), QStringLiteral("<SKVersionNumber: 1.0b2>"));
}

TEST(FoundationVersions, Ordering)
{
    // result is the sign expected from comparing a with b: -1, 0 or 1.
    struct Case {
        const char *a, *b;
        int result;
    } cases[] = {
        {"1.10", "1.9", 1},      {"2.0", "2.0.0", 0},      {"1.0b2", "1.0rc1", -1}, {"1.0b2", "1.0", -1},
        {"1.0b2", "1.0.1", -1},  {"1.0a1", "1.0d1", -1},   {"1.0d1", "1.0b1", -1},  {"1.0rc1", "1.0f1", 0},
        {"1.2", "1.10", -1},     {"1.0", "1.0rc1", 1},     {"abc", "1.0", 0},       {"1.0", "abc", -1},
        {"1rc", "1.0rc", 0},     {"version 3", "v3.0", 0},
    };
    // Traced from the table: "1.10" against "1.9" compares 10 with 9 as numbers and gives 1;
    // "1.0rc1" and "1.0f1" both carry stage -1 and number 1 and so are equal; "1.0" beats "1.0rc1"
    // because its missing third component reads 0, above -1.
    for (const Case &c : cases)
        EXPECT_EQ(SKVersionNumber::compareVersionString(c.a, c.b), c.result) << c.a << " vs " << c.b;

    // Both texts are known to parse, so they are dereferenced without a check.
    const auto a = *SKVersionNumber::fromVersionString("1.0"), b = *SKVersionNumber::fromVersionString("1.0.0");
    EXPECT_TRUE(a == b);
    // A trailing zero component must not change the hash, or equal versions would land in
    // different hash buckets.
    EXPECT_EQ(qHash(a), qHash(b)) << "equal versions hash alike";
    EXPECT_EQ(qHash(*SKVersionNumber::fromVersionString("1rc")), qHash(*SKVersionNumber::fromVersionString("1.0rc")));
    // Any version compares below no version at all.
    EXPECT_EQ(a.compare(std::nullopt), -1);
}

TEST(FoundationRecords, FloatMapTable)
{
    SKFloatMapTable<QString> table;
    // A key that was never set reads as 0 and is not reported as present, so callers must use
    // hasKey to tell 0 from absent.
    EXPECT_EQ(table.floatForKey("a"), 0);
    EXPECT_FALSE(table.hasKey("a"));
    table.setFloat(1.5, "a");
    // Setting a key again replaces its value instead of adding a second entry, so the count stays
    // 1.
    table.setFloat(2.25, "a");
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.floatForKey("a"), 2.25);
    // The description prints each pair as key -> value with six decimals.
    EXPECT_EQ(table.description(), QStringLiteral("<SKFloatMapTable> { a -> 2.250000; }"));
    table.setFloat(3, "b");
    // Removing one key leaves the other entries as they were.
    table.removeFloatForKey("a");
    EXPECT_FALSE(table.hasKey("a"));
    EXPECT_TRUE(table.hasKey("b"));
    table.removeAllFloats();
    EXPECT_EQ(table.count(), 0);
}

TEST(FoundationRecords, GroupedSearchResultKeepsReadingOrder)
{
    // A fresh home folder keeps settings left by other tests out of this one.
    TestEnv::freshHome();
    MiniPdf::Document doc;
    MiniPdf::Page page;
    page.text = true;
    page.content += MiniPdf::textLine(100, 700, 20, "two");
    page.content += MiniPdf::textLine(100, 500, 20, "five");
    page.content += MiniPdf::textLine(100, 300, 20, "nine");
    // An empty first page puts the text on page index 1, so pageIndex is checked against a value
    // other than 0.
    doc.pages << MiniPdf::Page() << page;
    const auto pdf = PdfDoc::openData(MiniPdf::write(doc)).document;
    ASSERT_TRUE(pdf);
    const PdfPage p = pdf->page(1);
    const QString text = PDFPage::text(p);
    // Builds a selection of length characters starting where w first appears in the page text; the
    // lines stand at heights 700, 500 and 300, so reading order is two, five, nine.
    const auto word = [&](const char *w, int length) {
        return PdfSelection::forRange(p, int(text.indexOf(QLatin1String(w))), length);
    };
    // "two" and "tw" begin at the same place: equal keys.
    const PdfSelection five = word("five", 4), two = word("two", 3), nine = word("nine", 4), tw = word("two", 2);
    // Asserted rather than expected, so the order check below really exercises a tie.
    ASSERT_EQ(PDFSelection::boundsOrderForPage(two, p), PDFSelection::boundsOrderForPage(tw, p));

    SKGroupedSearchResult result(p, 10);
    EXPECT_EQ(result.pageIndex(), 1);
    // Each addMatch must emit both signals once, hence four of each after four matches.
    QSignalSpy before(&result, &SKGroupedSearchResult::countAboutToChange);
    QSignalSpy after(&result, &SKGroupedSearchResult::countChanged);
    // Matches are added out of reading order, with the tied selection added last.
    for (const PdfSelection &s : {five, two, nine, tw})
        result.addMatch(s);
    EXPECT_EQ(before.count(), 4);
    EXPECT_EQ(after.count(), 4);
    QStringList order;
    for (const PdfSelection &s : result.matches())
        order << s.string();
    // Matches come back in reading order by bounds; the two equal keys keep the order they were
    // added in, so "two" stays ahead of "tw".
    EXPECT_EQ(order, (QStringList{"two", "tw", "five", "nine"}));
    // The count is also readable through the Qt property system.
    EXPECT_EQ(result.property("count").toLongLong(), 4);
}

namespace {
// A minimal note offering just the accessors the Array sort helpers are called with below, so the
// orders can be checked without real notes.
struct SortableNote {
    int page;
    double bounds;
    QString kind;
    QString text;
    QColor colour;
    QDateTime modified;
    int pageIndex() const { return page; }
    double boundsOrder() const { return bounds; }
    QString type() const { return kind; }
    QString contents() const { return text; }
    QColor color() const { return colour; }
    QDateTime modificationDate() const { return modified; }
};

// Turns a sorted list into its texts so that a whole order can be compared as one string list.
QStringList texts(const QList<std::shared_ptr<SortableNote>> &notes)
{
    QStringList out;
    for (const auto &n : notes)
        out << n->text;
    return out;
}
} // namespace

TEST(FoundationRecords, NoteListOrders)
{
    // A fixed UTC base time, so the modification dates differ by known numbers of seconds.
    const QDateTime t0(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    // Four notes on two pages with distinct bounds, three types, mixed-case texts, three hues and
    // one null date, so each sort gives its own order.
    const QList<std::shared_ptr<SortableNote>> notes = {
        std::make_shared<SortableNote>(SortableNote{2, 5, NoteType::kInk, "item 10", Qt::blue, t0.addSecs(60)}),
        std::make_shared<SortableNote>(SortableNote{1, 9, NoteType::kInk, "Item 9", Qt::red, t0}),
        std::make_shared<SortableNote>(SortableNote{1, 2, NoteType::kFreeText, "b", Qt::green, QDateTime()}),
        std::make_shared<SortableNote>(SortableNote{2, 1, NoteType::kLine, "a", Qt::red, t0.addSecs(30)}),
    };
    using namespace Array;
    // Ties on the page keep input order: page 1 holds "Item 9" then "b", page 2 holds "item 10"
    // then "a".
    EXPECT_EQ(texts(arraySortedByPageIndex(notes)), (QStringList{"Item 9", "b", "item 10", "a"}));
    // Ascending bounds: a 1, b 2, item 10 5, Item 9 9.
    EXPECT_EQ(texts(arraySortedByBounds(notes)), (QStringList{"a", "b", "item 10", "Item 9"}));
    // Page first, then bounds within it: page 1 gives b (2) before Item 9 (9), page 2 gives a (1)
    // before item 10 (5).
    EXPECT_EQ(texts(arraySortedByPageIndexAndBounds(notes)), (QStringList{"b", "Item 9", "a", "item 10"}));
    // Free text, then line, then the two ink notes in input order.
    EXPECT_EQ(texts(arraySortedByType(notes)), (QStringList{"b", "a", "item 10", "Item 9"}));
    // Case is ignored and numbers are read, so "Item 9" comes before "item 10".
    EXPECT_EQ(texts(arraySortedByContents(notes)), (QStringList{"a", "b", "Item 9", "item 10"}));
    // Not numeric here: "item 10" before "item 9".
    EXPECT_EQ(texts(arraySortedByTypeAndContents(notes)), (QStringList{"b", "a", "item 10", "Item 9"}));
    // Type first, then page: the ink notes end as Item 9 on page 1 before item 10 on page 2.
    EXPECT_EQ(texts(arraySortedByTypeAndPageIndex(notes)), (QStringList{"b", "a", "Item 9", "item 10"}));
    // Hue: red 0, green 120, blue 240.
    EXPECT_EQ(texts(arraySortedByColor(notes)), (QStringList{"Item 9", "a", "b", "item 10"}));
    // Red comes first with Item 9 on page 1 ahead of a on page 2, then green b, then blue item 10.
    EXPECT_EQ(texts(arraySortedByColorAndPageIndex(notes)), (QStringList{"Item 9", "a", "b", "item 10"}));
    // The null date sorts first, then t0, t0 plus 30 and t0 plus 60 seconds.
    EXPECT_EQ(texts(arraySortedByModificationDate(notes)), (QStringList{"b", "Item 9", "a", "item 10"}));

    // Values work as well as pointers.
    const QList<SortableNote> values = {*notes[0], *notes[1]};
    // Sorting plain values by page puts the page 1 note first.
    EXPECT_EQ(arraySortedByPageIndex(values).first().text, QStringLiteral("Item 9"));
}

namespace {
// Starts the asynchronous lookup and spins the event loop up to 60 seconds for its callback; on a
// timeout the test fails and an empty Lookup is returned.
SKKeychain::Lookup lookUp(int outputs, const QString &service, const QString &account)
{
    std::optional<SKKeychain::Lookup> got;
    SKKeychain::getPassword(outputs, service, account, [&](const SKKeychain::Lookup &l) { got = l; });
    // qWaitFor processes events while waiting, which lets a callback queued on this thread run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 60000));
    return got.value_or(SKKeychain::Lookup{});
}

// Same waiting scheme for a save; a timeout leaves nullopt, so comparing the result with true or
// false also catches a missing answer.
std::optional<bool> save(const std::optional<QString> &password, const std::optional<SKKeychain::Item> &item,
                         const QString &service, const QString &account)
{
    std::optional<bool> saved;
    SKKeychain::setPassword(password, item, service, account, [&](bool ok) { saved = ok; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 60000));
    return saved;
}

// Asks for both the password and the item reference.
const int kBoth = SKKeychain::Password | SKKeychain::ItemReference;

// Sets a variable for a scope, then puts back what was there.
struct EnvironmentSetting {
    // Records whether the variable was set before overwriting it, so an unset variable is not put
    // back as an empty one.
    EnvironmentSetting(const char *name, const QString &value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), old(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    // Restores the earlier value, or removes the variable if it was not set before.
    ~EnvironmentSetting()
    {
        if (wasSet)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    const char *name;
    bool wasSet;
    QByteArray old;
};
} // namespace

TEST(FoundationKeychain, ItemsInTheStore)
{
    // An in-memory store as the shared store keeps this test off any real keychain.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    // A lookup for an entry that was never saved reports NotFound and fills neither output.
    const SKKeychain::Lookup missing = lookUp(kBoth, "svc", "me");
    EXPECT_EQ(missing.status, SKKeychain::NotFound);
    EXPECT_FALSE(missing.password);
    EXPECT_FALSE(missing.item);

    // A non-ASCII password checks that the text round-trips through storage unchanged.
    EXPECT_EQ(save(QStringLiteral("pässwörd"), std::nullopt, "svc", "me"), true);
    SKKeychain::Lookup found = lookUp(kBoth, "svc", "me");
    EXPECT_EQ(found.status, SKKeychain::Found);
    EXPECT_EQ(found.password, QStringLiteral("pässwörd"));
    ASSERT_TRUE(found.item);
    // Only what is asked for comes back.
    const SKKeychain::Lookup bare = lookUp(0, "svc", "me");
    EXPECT_EQ(bare.status, SKKeychain::Found);
    EXPECT_FALSE(bare.password);
    EXPECT_FALSE(bare.item);

    // An item moves to a new account with its password; a new password on it.
    EXPECT_EQ(save(std::nullopt, found.item, "svc", "you"), true);
    EXPECT_EQ(lookUp(kBoth, "svc", "me").status, SKKeychain::NotFound);
    EXPECT_EQ(lookUp(kBoth, "svc", "you").password, QStringLiteral("pässwörd"));
    // A password given with an item already at that place replaces the stored password.
    EXPECT_EQ(save(QStringLiteral("new"), SKKeychain::Item{"svc", "you"}, "svc", "you"), true);
    EXPECT_EQ(lookUp(SKKeychain::Password, "svc", "you").password, QStringLiteral("new"));
    // Moving an item that is gone fails; nothing to save is no failure.
    EXPECT_EQ(save(std::nullopt, SKKeychain::Item{"svc", "gone"}, "svc", "other"), false);
    EXPECT_EQ(save(std::nullopt, std::nullopt, "svc", "x"), true);
    // Clearing the shared store keeps later tests from inheriting the in-memory one.
    CloudSecretStore::setShared(nullptr);
}

TEST(FoundationKeychain, WithoutAKeychainServiceNothingIsKeptAndFailuresAreTold)
{
    // A session bus on which no keychain service runs.
    PrivateSessionBus bus;
    // The error text is empty only when the private bus started.
    ASSERT_TRUE(bus.error.empty()) << bus.error;
    // D-Bus clients in this process use the private bus for the rest of the test.
    const EnvironmentSetting sessionBus("DBUS_SESSION_BUS_ADDRESS", bus.address);
    // Every place a plain-text fallback could write to lies in one folder.
    const QString home = TestEnv::freshHome();
    // HOME and both XDG folders point inside the fresh home, so one walk of it covers every file a
    // save could write.
    const EnvironmentSetting homeVar("HOME", home), config("XDG_CONFIG_HOME", home + "/.config"),
        data("XDG_DATA_HOME", home + "/.local/share");
    CloudSecretStore::setShared(nullptr); // the keychain store

    const SKKeychain::Lookup missing = lookUp(kBoth, "svc", "me");
    // Failed rather than NotFound: without the service a lookup cannot say whether an entry
    // exists.
    EXPECT_EQ(missing.status, SKKeychain::Failed);
    EXPECT_FALSE(missing.password);
    EXPECT_FALSE(missing.item);

    const QString secret = QStringLiteral("s3cret-Keychain-Probe");
    // The save itself reports failure instead of claiming success.
    EXPECT_EQ(save(secret, std::nullopt, "svc", "me"), false);
    EXPECT_EQ(lookUp(kBoth, "svc", "me").status, SKKeychain::Failed) << "not held anywhere else";
    // Walks every file under home, hidden ones included, checking that neither the UTF-8 secret
    // nor its Base64 form appears.
    QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Asserted so that an unreadable file cannot pass the check unread.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(secret.toUtf8()) || bytes.contains(secret.toLatin1().toBase64()))
            << "written in the clear: " << file.fileName().toStdString();
    }
    // Puts the shared store back to the default for later tests.
    CloudSecretStore::setShared(nullptr);
}
