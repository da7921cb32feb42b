/*
 * Checks the content rules behind the code editor: which barcode contents are accepted for each
 * encode mode, the character counter shown for each symbology, how an edit is cut back to a length
 * limit, how serial numbers are filtered, and which phone, e-mail and vCard fields are marked.
 * Each test runs a table of rows through free functions of CodeContentRules or MenuHelper and
 * compares each result with its row, streaming the input on failure so the failing row can be
 * identified.
 */
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "elements/CodeContentRules.h"

#include <gtest/gtest.h>

using namespace CodeContentRules;

TEST(CodeContentRules, BarcodeMarksAgreeWithTheEncoder)
{
    // The expected counter strings are compared literally, so the language has to be set before
    // any counterText call; they end in the zh-Hans wording.
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    // Each row gives an encode mode, a content, whether checkIsValidContentData accepts it, and
    // the counter text for the content length against that symbology's limit.
    const struct {
        qint64 mode;
        QString content;
        bool valid;
        QString counter;
    } cases[] = {
        {0, "ABC123", true, "6/20 字符"},
        {0, "abc", false, "3/20 字符"}, // the Code 39 encoder has no lower case
        {0, "A-1", true, "3/20 字符"}, // the symbols of the Code 39 table
        {0, "A-B. C$D/E+F%", true, "13/20 字符"},
        {0, "A*B", false, "3/20 字符"}, // "*" is the start and stop mark
        {0, "", false, "0/20 字符"},
        {1, "abcXYZ09", true, "8/40 字符"},
        {1, QString(41, u'a'), false, "41/40 字符"},
        {1, "a b", false, "3/40 字符"},
        {2, "1234567890123", true, "13/13 字符"},
        {2, "12345678901234", false, "14/13 字符"},
        {2, QString::fromUtf8("١٢٣٤"), false, "4/13 字符"}, // Arabic-Indic digits
        {3, "AB 1", false, "4/40 字符"},
        {3, "A12\n3B", false, "6/40 字符"},
        {3, "A123456B", true, "8/40 字符"},
        {4, "690123456789", true, "12/12 字符"},
        {4, "6901234567892", false, "13/12 字符"},
        {4, QString::fromUtf8("６９０１２３４５６７８９"), false, "12/12 字符"}, // full-width digits
        {5, "1234567", true, "7/7 字符"},
        {6, "69012345678", true, "11/11 字符"},
        {7, "1234567", true, "7/7 字符"},
        {7, "12a4567", false, "7/7 字符"},
        {8, "123", false, ""},
    };
    for (const auto &c : cases) {
        // Validity and counter are independent: the full-width digit row counts 12/12 by UTF-16
        // length yet is rejected, because only ASCII digits are accepted for that mode.
        EXPECT_EQ(MenuHelper::checkIsValidContentData(c.mode, c.content), c.valid) << c.mode << " " << c.content.toStdString();
        // Mode 8 has no symbology, so barcodeSymbology is empty and the row must expect no
        // counter; otherwise the counter is length over limit, e.g. 41 characters in mode 1 give
        // "41/40".
        if (const auto s = barcodeSymbology(c.mode))
            EXPECT_EQ(counterText(c.content.size(), s->limit), c.counter);
        else
            EXPECT_TRUE(c.counter.isEmpty());
    }
}

TEST(CodeContentRules, SymbologyMenuEvents)
{
    // Exactly eight symbologies are listed; for each one, usageEvent must equal 172 plus its
    // encode mode, and aboveEnabled must be true only for modes 0 to 3.
    ASSERT_EQ(barcodeSymbologies().size(), 8);
    for (const auto &s : barcodeSymbologies()) {
        EXPECT_EQ(s.usageEvent, 172 + s.encodeMode);
        EXPECT_EQ(s.aboveEnabled, s.encodeMode < 4);
    }
}

TEST(CodeContentRules, LimitsCutsAndRefusals)
{
    // The emoji takes two UTF-16 units (a surrogate pair), so a cut must never keep only one of
    // them; the tag is the single unit U+FFFC.
    const QString emoji = QString::fromUtf8("😀");
    const QString tag(QChar(0xFFFC));
    // Each row gives the text before and after an edit, the limit and the text limitedEdit must
    // keep. Only the tail of the inserted part is dropped: inserting "XYZ" into a 5-unit text at
    // limit 7 keeps "XY", and the text around the insertion stays whole.
    const struct {
        QString before, after;
        int limit;
        QString kept;
    } edits[] = {
        {"", QString(1500, u'x'), kTextLimit, QString(1000, u'x')},          // paste into an empty box
        {QString(999, u'x'), QString(999, u'x') + emoji, 1000, QString(999, u'x')}, // no lone surrogate
        {"ab" + tag + "cd", "ab" + tag + "Zcd", 5, "ab" + tag + "cd"},        // typed in the middle past the limit
        {"abc", "abXc", 4, "abXc"},
        {QString(30, u'1'), QString(31, u'1'), kPhoneLimit, QString(30, u'1')},
        {"", QString(79, u'a'), kEmailLimit, QString(78, u'a')},
        {"", QString(41, u'm'), kSmsMessageLimit, QString(40, u'm')},
        {"ab" + tag + "cd", "ab" + tag + "XYZcd", 7, "ab" + tag + "XYcd"}, // only the insertion's tail goes
        {"abcdef", "aQRSTUVf", 6, "aQRSTf"},                                  // pasted over a selection
        {"ab", "a" + emoji + emoji + "b", 5, "a" + emoji + "b"},              // never half a pair
    };
    // In the second row, 999 units plus an emoji make 1001; keeping 1000 would leave a lone
    // surrogate, so the whole emoji goes and 999 remain.
    for (const auto &e : edits)
        EXPECT_EQ(limitedEdit(e.before, e.after, e.limit), e.kept) << e.after.size() << " at " << e.limit;
    // Two emoji are 4 units; cutting to 3 keeps one emoji (2 units) rather than a half pair.
    EXPECT_EQ(cutToLimit(emoji + emoji, 3), emoji);

    // Types 0 and 9 have neither a fixed-data nor a serial-number limit (empty optionals); types 1
    // to 3 each have both.
    const struct {
        qint64 type;
        std::optional<int> fixed, serial;
    } limits[] = {{0, {}, {}}, {1, 2714, 7827}, {2, 1850, 2500}, {3, 777, 3116}, {9, {}, {}}};
    for (const auto &l : limits) {
        EXPECT_EQ(fixedDataLimit(l.type), l.fixed) << l.type;
        EXPECT_EQ(serialNumberLimit(l.type), l.serial) << l.type;
    }
}

TEST(CodeContentRules, SerialNumbersKeepTheirDigits)
{
    // serialNumberText drops every non-digit wherever it appears ("1a23" gives "123"), keeps
    // leading zeros and digit strings longer than a 64-bit number, removes line breaks and then
    // caps the length at the limit.
    const struct {
        QString typed;
        int limit;
        QString kept;
    } cases[] = {
        {"123a", 2500, "123"},
        {"1a23", 2500, "123"},
        {"007a", 2500, "007"},
        {"99999999999999999999a", 2500, "99999999999999999999"},
        {"a", 2500, ""},
        {"-", 2500, ""},
        {"12\n34\n", 2500, "1234"},
        {QString(2501, u'5'), 2500, QString(2500, u'5')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(serialNumberText(c.typed, c.limit), c.kept) << c.typed.toStdString();
}

TEST(CodeContentRules, PhoneEmailAndVcardMarks)
{
    const struct {
        QString text;
        bool phoneMark, emailMark;
    } cases[] = {
        {"13800138000", false, true}, {"12345", true, true},   {"23456789012", false, true}, {"abcdefghijk", true, true},
        {"", true, true},             {"a@b.com", true, false}, {"a@b.museum", true, true},
        {"ab.com", true, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(phoneMarked(c.text), c.phoneMark) << c.text.toStdString();
        EXPECT_EQ(emailMarked(c.text), c.emailMark) << c.text.toStdString();
    }
    // With every field empty, all four vCard marks are set.
    const VcardMarks all = vcardMarks("", "", "", "");
    EXPECT_TRUE(all.firstName && all.lastName && all.phone && all.email);
    // Only the filled, accepted fields lose their marks; the empty last name stays marked.
    const VcardMarks named = vcardMarks("Ann", "", "13800138000", "a@b.com");
    EXPECT_FALSE(named.firstName);
    EXPECT_TRUE(named.lastName);
    EXPECT_FALSE(named.phone || named.email);
    // The message is appended after "SMSTO:", the number and a colon, and its own colon is left as
    // it is.
    EXPECT_EQ(smsContent("13800138000", "Hi: there"), "SMSTO:13800138000:Hi: there");
}
