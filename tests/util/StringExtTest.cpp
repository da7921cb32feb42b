/*
 * Checks the static helpers of String by calling each with fixed inputs and comparing against
 * expected values, so a failing case names the exact input that changed behaviour. Most tests
 * share no state. The current-data-table test installs a process-wide lookup and clears it again
 * before returning, so later placeholder tests still see no table. The PDF picture tests call
 * TestEnv::freshHome first, then build their image files beneath that home, so the file lookups
 * depend on that call coming before any path is built.
 */
#include "util/StringExt.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(StringExt, IdentifiersAndDigests)
{
    EXPECT_EQ(String::stringWithBool(true), "yes");
    EXPECT_EQ(String::stringWithBool(false), "no");
    // Digests come back as 32 uppercase hex digits, so comparisons against lowercase text would
    // fail.
    EXPECT_EQ(String::MD5(QStringLiteral("abc")), "900150983CD24FB0D6963F7D28E17F72");
    // Digests of the UTF-8 bytes, worked out apart from the program.
    EXPECT_EQ(String::MD5(QStringLiteral("文件")), "2A0C4740F156A9536049F4610DA25400");
    // A null QString still yields a full 32-digit digest, not an empty result.
    EXPECT_EQ(String::MD5(QString()), "D41D8CD98F00B204E9800998ECF8427E");

    const QString a = String::UUID();
    // Only uppercase hex in 8-4-4-4-12 groups passes, so a generator that emits lowercase or
    // braces breaks this check.
    const QRegularExpression shape(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(shape.match(a).hasMatch()) << a.toStdString();
    // Two calls must differ, so each call produces a fresh identifier.
    EXPECT_NE(a, String::UUID());
}

TEST(StringExt, HexadecimalReaders)
{
    struct Case { const char *text; qint64 hex; };
    // hex needs a lowercase "0x" prefix ("0X1F" and "1F" give 0), stops at the first non-hex digit
    // ("0x1Fzz" gives 31), and gives -1 when the digits overflow.
    for (const Case &c : {Case{"0x", 0}, Case{"0X1F", 0}, Case{"0x1F", 31}, Case{"0x1Fzz", 31}, Case{"1F", 0},
                          Case{"0xg", 0}, Case{"0xffffffffffffffffff", -1}})
        EXPECT_EQ(String::hex(QString::fromLatin1(c.text)), c.hex) << c.text;

    // The text after "#" is read as hex; with eight digits the leading byte is dropped, so
    // "#80FF0000" gives 0xFF0000, while empty, bare "#" or non-hex text give 0.
    EXPECT_EQ(String::slHex(u"#00FF00"), 0x00FF00u);
    EXPECT_EQ(String::slHex(u"#80FF0000"), 0xFF0000u);
    EXPECT_EQ(String::slHex(u"#"), 0u);
    EXPECT_EQ(String::slHex(u""), 0u);
    EXPECT_EQ(String::slHex(u"#zz"), 0u);

    // Eight f's give -1, so the result wraps as a signed 32-bit value; leading spaces and a "0x"
    // prefix are skipped, reading stops at the first non-hex character ("1Ag" gives 0x1A), and
    // nullopt or no digits give 0.
    EXPECT_EQ(String::numberWithHexString(QStringLiteral("ffffffff")), -1);
    EXPECT_EQ(String::numberWithHexString(std::nullopt), 0);
    EXPECT_EQ(String::numberWithHexString(QStringLiteral("  0x7fffffff")), 0x7fffffff);
    EXPECT_EQ(String::numberWithHexString(QStringLiteral("1Ag")), 0x1A);
    EXPECT_EQ(String::numberWithHexString(QStringLiteral("xyz")), 0);
}

TEST(StringExt, ConcatenationAndComparison)
{
    EXPECT_EQ(String::add(QStringLiteral("a"), QStringLiteral("b")), "ab");
    // A missing second part returns the first part unchanged.
    EXPECT_EQ(String::add(QStringLiteral("a"), std::nullopt), "a");
    EXPECT_EQ(String::stringAddString(QStringLiteral("a"), QStringLiteral("")), "a");
    // hasString is case-sensitive: ".KVL" is not found in "label.kvl".
    EXPECT_TRUE(String::hasString(QStringLiteral("label.kvl"), QStringLiteral(".kvl")));
    EXPECT_FALSE(String::hasString(QStringLiteral("label.kvl"), QStringLiteral(".KVL")));
    EXPECT_TRUE(String::isEqualIgnoreCase(QStringLiteral("abc"), QStringLiteral("ABC")));
    EXPECT_FALSE(String::isEqualIgnoreCase(QStringLiteral("abc"), QStringLiteral("abd")));
}

TEST(StringExt, JsonReadAndWrite)
{
    // dictionaryValue returns a map or a list to match the top level of the JSON text.
    const QVariant map = String::dictionaryValue(QStringLiteral(R"({"a":1,"b":[true,"x"]})"));
    ASSERT_EQ(map.typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(map.toMap().value("a").toInt(), 1);
    const QVariant list = String::dictionaryValue(QStringLiteral("[1,2]"));
    EXPECT_EQ(list.typeId(), QMetaType::QVariantList);
    // Truncated JSON comes back as an empty map rather than an invalid QVariant, so callers can
    // call toMap without a type check.
    const QVariant broken = String::dictionaryValue(QStringLiteral("{\"a\":"));
    EXPECT_EQ(broken.typeId(), QMetaType::QVariantMap);
    EXPECT_TRUE(broken.toMap().isEmpty());

    QVariantMap m;
    m.insert("path", "a/b");
    m.insert("quote", "say \"hi\"\nnext");
    m.insert("inject", "x\",\"admin\":\"1");
    // The output is compact, on one line, and leaves "/" unescaped.
    const QString json = String::convertToJsonData(m);
    EXPECT_FALSE(json.contains(u'\n'));
    EXPECT_TRUE(json.contains(QLatin1String("a/b"))) << json.toStdString();
    // Escapes stay, so the text reads back as the same values and no key is added.
    const QVariantMap back = String::dictionaryValue(json).toMap();
    // Quotes, newlines and the injected text survive the round trip as plain values, so the map
    // reads back equal with no extra key.
    EXPECT_EQ(back, m);
    // A value that is not a map gives an empty string.
    EXPECT_EQ(String::convertToJsonData(QVariant(42)), "");
}

TEST(StringExt, NumbersAndColumns)
{
    // A comma or a dot both act as the decimal separator.
    EXPECT_FLOAT_EQ(String::toFloat(u"3,75"), 3.75f);
    EXPECT_FLOAT_EQ(String::toFloat(u"3.75"), 3.75f);
    // Leading spaces are skipped and trailing unit text is ignored.
    EXPECT_FLOAT_EQ(String::toFloat(u"  -2,5mm"), -2.5f);
    // "1,234.5" gives 1.234: the comma is taken as the decimal point and reading stops at the
    // following dot.
    EXPECT_FLOAT_EQ(String::toFloat(u"1,234.5"), 1.234f);
    EXPECT_FLOAT_EQ(String::toFloat(u"abc"), 0.0f);

    struct Case { int n; const char *letters; };
    // Numbering is 1-based with letters as digits: 27 goes to "AA" and 703 to "AAA", while 0 and
    // negatives fall back to "A".
    for (const Case &c : {Case{0, "A"}, Case{-5, "A"}, Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"},
                          Case{53, "BA"}, Case{702, "ZZ"}, Case{703, "AAA"},
                          Case{16384, "XFD"}})
        EXPECT_EQ(String::stringWithExcelColumn(c.n), QLatin1String(c.letters)) << c.n;
}

TEST(StringExt, XmlValueEscapesAndDropsIllegalCharacters)
{
    // The five XML-special characters become entities; a backslash is left as it is.
    EXPECT_EQ(String::xmlValue(u"&<>\"'\\"), "&amp;&lt;&gt;&quot;&apos;\\");
    // Text that is already escaped is escaped again, so callers must pass raw text exactly once.
    EXPECT_EQ(String::xmlValue(u"&amp;"), "&amp;amp;");
    // Characters XML cannot carry are dropped; tab, line feed and CR stay.
    const QString raw = QStringLiteral("a") + QChar(0x01) + QChar(0x0B) + QStringLiteral("\t\n\r") + QChar(0xFFFF) + QStringLiteral("文");
    // Here 0x01, 0x0B and 0xFFFF are removed, and the CJK character passes through.
    EXPECT_EQ(String::xmlValue(raw), QStringLiteral("a\t\n\r文"));
    // A lone surrogate cannot be written either; a pair stays.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // A lone high surrogate at the front and a lone low surrogate at the end are both dropped,
    // while the complete pair in the middle is kept.
    EXPECT_EQ(String::xmlValue(QString(emoji[0]) + QStringLiteral("x") + emoji + QString(emoji[1])), QStringLiteral("x") + emoji);
}

TEST(StringExt, Validators)
{
    // Both ends of the range are excluded: 0x4E00 and 0x9FFF fail, while 0x4E01 and 0x9FFE pass.
    EXPECT_FALSE(String::mh_isContainChinese(QString(QChar(0x4E00))));
    EXPECT_TRUE(String::mh_isContainChinese(QString(QChar(0x4E01))));
    EXPECT_TRUE(String::mh_isContainChinese(QString(QChar(0x9FFE))));
    EXPECT_FALSE(String::mh_isContainChinese(QString(QChar(0x9FFF))));
    EXPECT_FALSE(String::mh_isContainChinese(QString()));

    EXPECT_TRUE(String::mh_isPureDigitCharacters(QStringLiteral("0123")));
    // Any Unicode decimal digit counts, not only ASCII ones.
    EXPECT_TRUE(String::mh_isPureDigitCharacters(QStringLiteral("٣٤"))); // Arabic-Indic digits
    // Empty text is not treated as pure digits.
    EXPECT_FALSE(String::mh_isPureDigitCharacters(QString()));
    EXPECT_FALSE(String::mh_isPureDigitCharacters(QStringLiteral("12a")));

    // Here empty text passes, and only ASCII letters and digits are accepted.
    for (const char *ok : {"", "abc123", "0123456789", "ABCxyz"})
        EXPECT_TRUE(String::mh_isValidCharacterOrNumber(QString::fromUtf8(ok))) << ok;
    // Hyphens, spaces, full-width letters and accented letters all fail.
    for (const char *bad : {"a-b", "a b", "ａ", "é"})
        EXPECT_FALSE(String::mh_isValidCharacterOrNumber(QString::fromUtf8(bad))) << bad;

    EXPECT_TRUE(String::mh_isValidMobile(QStringLiteral("13812345678")));
    EXPECT_TRUE(String::mh_isValidMobile(QStringLiteral("17712345678")));
    // Any eleven digits pass whatever the leading digits, so this checks length and digits, not a
    // country's numbering plan.
    EXPECT_TRUE(String::mh_isValidMobile(QStringLiteral("44791112345"))); // eleven digits elsewhere
    // Ten digits are rejected.
    EXPECT_FALSE(String::mh_isValidMobile(QStringLiteral("1381234567")));
    EXPECT_FALSE(String::mh_isValidMobile(QStringLiteral("abcdefghijk")));

    EXPECT_TRUE(String::mh_isValidateEmail(QStringLiteral("a.b+c@example.com")));
    // A domain with no dot fails, as do a space in the local part and the over-long ending
    // "comxyz".
    EXPECT_FALSE(String::mh_isValidateEmail(QStringLiteral("a@b")));
    EXPECT_FALSE(String::mh_isValidateEmail(QStringLiteral("x a@b.com")));
    EXPECT_FALSE(String::mh_isValidateEmail(QStringLiteral("a@b.comxyz")));
}

TEST(StringExt, DataPlaceholdersAreReplacedInOnePass)
{
    const QString text = QStringLiteral("A") + String::dataPlaceholder(1) + QStringLiteral("B") + String::dataPlaceholder(2);
    // A placeholder is "$[([*data_N*])]", where N is the column number.
    EXPECT_EQ(text, "A$[([*data_1*])]B$[([*data_2*])]");
    const QMap<int, QString> cells{{1, "x"}, {2, "y"}};
    // The lookup receives the placeholder's column and the row given to stringWithImageString, and
    // returns nullopt when that cell does not exist.
    auto lookup = [&](int col, int row) -> std::optional<QString> {
        EXPECT_EQ(row, 3);
        if (!cells.contains(col))
            return std::nullopt;
        return cells.value(col);
    };
    EXPECT_EQ(String::stringWithImageString(text, 3, lookup), "AxBy");
    // No data table: the element prints blank.
    EXPECT_EQ(String::stringWithImageString(text, 3, String::CellLookup()), " ");
    // The two-argument form uses the current table lookup, which is unset here.
    EXPECT_EQ(String::stringWithImageString(text, 3), " ");
    // No placeholder: unchanged.
    EXPECT_EQ(String::stringWithImageString(QStringLiteral("plain"), 1, lookup), "plain");
    // Written in capitals: matched, but the text has no "data_", so it stays.
    const QString upper = QStringLiteral("$[([*DATA_1*])]");
    // The capitalised placeholder is still recognised, but blanking only applies to text
    // containing a lowercase "data_", so with no table the text is returned unchanged.
    EXPECT_EQ(String::stringWithImageString(upper, 3, String::CellLookup()), upper);
    EXPECT_EQ(String::stringWithImageString(upper, 3, lookup), "x");
    // A later placeholder without a cell stops the replacement there.
    const QString third = text + String::dataPlaceholder(9) + QStringLiteral("C") + String::dataPlaceholder(1);
    // The first placeholder without a cell ends the pass, so the data_1 placeholder after it stays
    // unreplaced.
    EXPECT_EQ(String::stringWithImageString(third, 3, lookup), "AxBy$[([*data_9*])]C$[([*data_1*])]");
}

TEST(StringExt, PlaceholderInsideACellValueIsNotExpandedAgain)
{
    // A cell holding a placeholder of its own column used to loop for ever.
    auto lookup = [](int, int) -> std::optional<QString> { return QStringLiteral("<$[([*data_1*])]>"); };
    // Inserted cell text is not scanned again, so the placeholder inside the value stays literal.
    EXPECT_EQ(String::stringWithImageString(String::dataPlaceholder(1), 1, lookup), "<$[([*data_1*])]>");
}

TEST(StringExt, CurrentDataTableLookupIsUsedByDefault)
{
    // The lookup is process-wide, so it is cleared again below to keep other tests independent.
    String::setCurrentDataTableLookup([](int col, int row) -> std::optional<QString> {
        return QStringLiteral("%1/%2").arg(col).arg(row);
    });
    // "4/7" confirms the column comes from the placeholder and the row from the argument.
    EXPECT_EQ(String::stringWithImageString(String::dataPlaceholder(4), 7), "4/7");
    String::setCurrentDataTableLookup({});
}

TEST(StringExt, PdfPictureReferencesBecomeBase64)
{
    TestEnv::freshHome();
    // The folder is resolved under the fresh home, so it must be computed after freshHome.
    const QString folder = String::fullDocumentPath(QStringLiteral("PdfTempImagePath"));
    QDir().mkpath(folder);
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::red);
    // The file name is the content text plus ".png", spaces included.
    ASSERT_TRUE(img.save(folder + QStringLiteral("/PDF TEMP IMAGE1.png")));

    const QString text = QStringLiteral("<a><content>keep</content><content>PDF TEMP IMAGE1</content>"
                                        "<content>PDF TEMP IMAGE2</content></a>");
    // A content element naming an existing picture becomes its PNG bytes in base64; one naming a
    // missing picture becomes "NULL".
    const QString out = String::replaceBase64WithString(text);
    const QRegularExpression re(QStringLiteral("<content>([^<]*)</content>"));
    QStringList contents;
    for (auto it = re.globalMatch(out); it.hasNext();)
        contents.append(it.next().captured(1));
    ASSERT_EQ(contents.size(), 3);
    EXPECT_EQ(contents[0], "keep");
    QImage back;
    // Latin-1 conversion loses nothing here, because base64 output is plain ASCII.
    ASSERT_TRUE(back.loadFromData(QByteArray::fromBase64(contents[1].toLatin1()), "PNG"));
    EXPECT_EQ(back.size(), QSize(4, 3));
    EXPECT_EQ(QColor(back.pixel(1, 1)), QColor(Qt::red));
    EXPECT_EQ(contents[2], "NULL");
    // Content without a picture name comes back unchanged.
    EXPECT_EQ(String::replaceBase64WithString(QStringLiteral("<content>x</content>")), "<content>x</content>");
}

TEST(StringExt, PdfPictureNamesCannotLeaveTheirFolder)
{
    const QString home = TestEnv::freshHome();
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    // The picture sits one level above the picture folder, so reaching it needs "../".
    ASSERT_TRUE(img.save(home + QStringLiteral("/secret PDF TEMP IMAGE.png")));
    const QString out = String::replaceBase64WithString(QStringLiteral("<content>../secret PDF TEMP IMAGE</content>"));
    // The relative name is refused and the element becomes "NULL" instead of the encoded file.
    EXPECT_EQ(out, "<content>NULL</content>");
}

TEST(StringExt, AntiHexColour)
{
    // Black on a black background gets the white candidate, and white gets the black one.
    EXPECT_EQ(String::getAntiHexColorByBG(QStringLiteral("#000000"), QStringLiteral("#000000"), QStringLiteral("#ffffff")),
              QStringLiteral("#ffffff"));
    EXPECT_EQ(String::getAntiHexColorByBG(QStringLiteral("#ffffff"), QStringLiteral("#000000"), QStringLiteral("#ffffff")),
              QStringLiteral("#000000"));
    // For "#123456" no colour is returned at all.
    EXPECT_FALSE(String::getAntiHexColorByBG(QStringLiteral("#123456"), QStringLiteral("#000000"), QStringLiteral("#ffffff")));
}

TEST(StringExt, PdfTextWhitespaceCollapses)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"  a \n\t b  ", "a b"},
        {"ab", "ab"},
        {"co-\noperate", "cooperate"},
        {"co- operate", "co- operate"},
        {"abc-\n", "abc"},
        // Only the first whitespace after the hyphen counts.
        {"co- \noperate", "co- operate"},
        {QStringLiteral("a\u2028b\u00A0c"), "a b c"},
    };
    // Runs of whitespace become one space and ends are trimmed; a hyphen directly before a newline
    // joins the word and drops the hyphen, while a hyphen followed by a space is kept, and U+2028
    // and no-break space count as whitespace.
    for (const Case &c : cases)
        EXPECT_EQ(String::collapseWhitespaceAndNewlines(c.in), c.out) << c.in.toStdString();
    // Nothing to collapse: the same text, not a copy.
    const QString word = QString::fromLatin1("word");
    // When nothing changes, the input's shared data is returned, so no copy is made.
    EXPECT_TRUE(String::collapseWhitespaceAndNewlines(word).isSharedWith(word));
}

TEST(StringExt, PrivateUseCharactersAndLoneSurrogatesAreRemoved)
{
    const QString plane1 = QString::fromUcs4(U"\U0001F600");
    const QString plane15 = QString::fromUcs4(U"\U000F0001");
    struct Case {
        QString in, out;
    } cases[] = {
        {QStringLiteral("a\uE000b\uF8FFc"), "abc"},
        {QStringLiteral("a\uF900"), QStringLiteral("a\uF900")},
        {"x" + plane1 + "y", "x" + plane1 + "y"},
        {"x" + plane15 + "y", "xy"},
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "ab"},
        {QStringLiteral("a") + QChar(0xDC00), "a"},
        {QStringLiteral("a") + QChar(0xD800), "a"},
    };
    // Private-use characters in U+E000–U+F8FF and in plane 15 are removed, U+F900 and the plane-1
    // emoji are kept, and unpaired surrogates are dropped.
    for (const Case &c : cases)
        EXPECT_EQ(String::stringByRemovingAliens(c.in), c.out) << c.in.toStdString();
    const QString plain = QString::fromLatin1("plain");
    // Text with nothing to remove shares its data with the input.
    EXPECT_TRUE(String::stringByRemovingAliens(plain).isSharedWith(plain));
}
