/*
 * Checks the String helpers that clean, complete, validate and expand barcode text, keyed by mode:
 * 0 Code 39, 1 Code 128, 2 ITF, 3 Codabar, 4 EAN-13, 5 EAN-8, 6 UPC-A and 7 UPC-E. dealBarCodeText
 * turns user input into printable content, or an empty string when it rejects it.
 * barcodeTextWithString supplies the sample shown for absent content, and chechBarCode_yd returns
 * the first error message or an empty string. The checksum, digit and UPC-E expansion helpers are
 * also checked directly, including that completed UPC-E content expands to a valid UPC-A.
 */
#include "elements/BarcodeString.h"
#include "util/StringExt.h"

#include <gtest/gtest.h>

namespace {

// One row per call: the mode, the raw input, and the cleaned text, where an empty expected text
// means the input is rejected.
struct CleanCase {
    qint64 mode;
    const char16_t *input;
    const char16_t *expected;
};

} // namespace

TEST(BarcodeString, CleaningCompletesOrRejectsPerSymbology)
{
    // In the EAN-13 rows, "12345" is padded to 000000012345. The weights 1 and 3 from the left
    // give 0+0+0+0+0+0+0+3+2+9+4+15 = 33, so the check digit is 7. For "1234567890009" the last
    // digit is dropped, the twelve digits sum to 85, and 5 replaces the 9.
    const CleanCase cases[] = {
        // Code 39: letters, digits and the table's symbols; Code 128: letters
        // and digits; both cut to 80.
        {0, u"ABC123", u"ABC123"}, {1, u"ABC123", u"ABC123"}, {0, u"abc", u"abc"}, {1, u"abc", u"abc"},
        {0, u"AB-12", u"AB-12"}, {0, u"A-B. C$D/E+F%", u"A-B. C$D/E+F%"}, {0, u"A*B", u""}, {0, u"A_B", u""},
        {0, u"Ä1", u""}, {1, u"AB-12", u""}, {1, u"A B", u""}, {1, u"Ä1", u""}, {0, u"", u""},
        // ITF: an odd digit count gets a "0" in front, an even one is kept.
        {2, u"12345", u"012345"}, {2, u"1234", u"1234"}, {2, u"12a", u""}, {2, u"", u""},
        // Codabar: guards checked, nothing added.
        {3, u"A1234C", u"A1234C"}, {3, u"A1234", u""}, {3, u"1A2", u""}, {3, u"1234", u"1234"},
        {3, u"a123b", u"a123b"}, {3, u"A123T", u""}, {3, u"T12-3N", u"T12-3N"}, {3, u"12", u"12"},
        {3, u"", u""},
        // EAN-13: padded or cut to 12, check digit recomputed.
        {4, u"123456789012", u"1234567890128"}, {4, u"12345", u"0000000123457"},
        {4, u"1234567890005", u"1234567890005"}, {4, u"1234567890009", u"1234567890005"},
        {4, u"12a", u""},
        // EAN-8.
        {5, u"1234567", u"12345670"}, {5, u"12", u"00000123"}, {5, u"123456789", u"12345670"},
        // UPC-A.
        {6, u"69012345678", u"690123456787"}, {6, u"1", u"000000000017"},
        {6, u"690123456780", u"690123456787"},
        // UPC-E: number system 0 or 1, check digit from the UPC-A expansion.
        {7, u"123456", u"01234565"}, {7, u"1234567", u"12345670"}, {7, u"2345678", u"02345673"},
        {7, u"12", u"00000125"}, {7, u"0", u"00000000"},
        // Digits of other scripts pass the digit test but never the check.
        {4, u"\u0661\u0662\u0663", u""}, {5, u"\u0661\u0662\u0663", u""}, {2, u"\u0661\u0662\u0663", u""},
        {0, u"\u0661\u0662", u""},
        // Unknown symbologies.
        {9, u"123", u""}, {-1, u"123", u""}, {8, u"", u""},
    };
    for (const CleanCase &c : cases) {
        // The case strings are null-terminated UTF-16, read up to the terminator.
        const QString input = QString::fromUtf16(c.input);
        EXPECT_EQ(String::dealBarCodeText(input, c.mode), QString::fromUtf16(c.expected))
            << "mode " << c.mode << " input " << input.toStdString();
    }
}

TEST(BarcodeString, LinearContentsAreCutToEightyCharacters)
{
    // 81 characters exceed the limit, so modes 0 and 1 keep the first 80.
    const QString letters(81, u'A');
    EXPECT_EQ(String::dealBarCodeText(letters, 0), QString(80, u'A'));
    EXPECT_EQ(String::dealBarCodeText(letters, 1), QString(80, u'A'));
    // ITF: 81 digits get a "0" in front and are cut to 80.
    EXPECT_EQ(String::dealBarCodeText(QString(81, u'7'), 2), u'0' + QString(79, u'7'));
}

TEST(BarcodeString, SamplesSurviveCleaning)
{
    // Each sample for modes 0 to 7 must already be clean, so cleaning returns it unchanged.
    for (qint64 mode = 0; mode <= 7; ++mode) {
        const QString sample = String::barcodeTextWithString(std::nullopt, mode);
        EXPECT_EQ(String::dealBarCodeText(sample, mode), sample) << "mode " << mode;
    }
    // An empty string counts as absent content and gets the EAN-13 sample. Any other text is
    // returned as is. Unknown mode 42 gets the ten-digit fallback sample.
    EXPECT_EQ(String::barcodeTextWithString(QString(), 4), u"1234567890005");
    EXPECT_EQ(String::barcodeTextWithString(QStringLiteral("X"), 4), u"X");
    EXPECT_EQ(String::barcodeTextWithString(std::nullopt, 42), u"1234567890");
}

TEST(BarcodeString, CheckReportsTheFirstFailingCondition)
{
    struct Case { qint64 mode; QString text; QString expected; };
    // An empty expected message means the content passes. The check stops at the first failing
    // test, so an over-long Code 39 text reports its length, not its characters. Codes 39 and
    // Codabar pass "*A*" and "x" here, although cleaning would reject similar text. Mode 8 gets a
    // fixed unsupported-type message.
    const Case cases[] = {
        {0, QString(81, u'A'), u"Requested contents should be less than 80 digits long, but got 81"_qs},
        {0, u"AB\nC"_qs, {}},
        {0, u"ABc"_qs, u"Bad contents: c"_qs},
        {0, u"*A*"_qs, {}},
        {1, {}, u"Contents length should be between 1 and 80 characters, but got 0"_qs},
        {1, u"A\u00f1B"_qs, {}},
        {1, u"A\u00f1\u00e9"_qs, u"Bad character in input: \u00e9"_qs},
        {2, u"12a4"_qs, u"Bad character in input"_qs},
        {2, u"123"_qs, u"The length of the input should be even"_qs},
        {2, QString(82, u'1'), u"Requested contents should be 80 digits long, but got 82"_qs},
        {3, u"\n"_qs, u"Bad contents: "_qs},
        {3, u"A1x2B"_qs, u"Bad contents: x"_qs},
        {3, u"A123T"_qs, u"Invalid start/end guards: A123T"_qs},
        {3, u"x"_qs, {}},
        {4, u"123456789012"_qs, u"Requested contents should be 13 digits long, but got 12"_qs},
        {4, u"1234567890006"_qs, u"Contents do not pass checksum"_qs},
        {5, u"1234567"_qs, u"Requested contents should be 8 digits long, but got 7"_qs},
        {6, u"1234567890"_qs, u"Requested contents should be 11 digits long, but got 10"_qs},
        {6, u"690123456787"_qs, {}},
        {6, u"690123456788"_qs, u"Contents do not pass checksum"_qs},
        {7, u"01234560"_qs, {}},
        {7, u"0123456"_qs, u"Requested contents should be 8 digits long, but got 7"_qs},
        {8, u"1"_qs, u"不支持类型"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(String::chechBarCode_yd(c.text, c.mode), c.expected) << "mode " << c.mode << " " << c.text.toStdString();
}

TEST(BarcodeString, Gs1ChecksumAndDigitTests)
{
    // The checksum test needs digits only, and fails on empty text. checkAllNumbersString accepts
    // empty text and only ASCII digits. mh_isPureDigitCharacters accepts digits of any script,
    // even outside the basic plane, but not empty text.
    EXPECT_TRUE(String::checkStandardUPCEANChecksum(u"1234567890005"_qs));
    EXPECT_FALSE(String::checkStandardUPCEANChecksum(u"1234567890006"_qs));
    EXPECT_FALSE(String::checkStandardUPCEANChecksum(QString()));
    EXPECT_FALSE(String::checkStandardUPCEANChecksum(u"12a4"_qs));
    EXPECT_TRUE(String::checkAllNumbersString(QString()));
    EXPECT_FALSE(String::checkAllNumbersString(u"\u0661"_qs));
    EXPECT_TRUE(String::mh_isPureDigitCharacters(u"\u0661\u0662"_qs));
    EXPECT_TRUE(String::mh_isPureDigitCharacters(u"\U0001D7CE"_qs)); // mathematical bold zero
    EXPECT_FALSE(String::mh_isPureDigitCharacters(QString()));
    EXPECT_TRUE(String::mh_isValidCharacterOrNumber(QString()));
    EXPECT_FALSE(String::mh_isValidCharacterOrNumber(u"é"_qs));
}

TEST(BarcodeString, SmallTextOperations)
{
    // Splitting on newlines drops the trailing empty piece.
    EXPECT_EQ(String::splitSignleString_yd(u"a\nb\n"_qs), QStringList({u"a"_qs, u"b"_qs}));
    // Padding puts the filler in front or behind until the length is 5, and leaves text already
    // that long unchanged. With a five-character filler the call gives no result.
    EXPECT_EQ(String::appendingString_yd(u"12"_qs, u"0"_qs, true, 5), u"00012"_qs);
    EXPECT_EQ(String::appendingString_yd(u"12"_qs, u"0"_qs, false, 5), u"12000"_qs);
    EXPECT_EQ(String::appendingString_yd(u"12345"_qs, u"0"_qs, true, 5), u"12345"_qs);
    EXPECT_EQ(String::appendingString_yd(u"1"_qs, u"00000"_qs, true, 5), std::nullopt);

    // The replacement overwrites from the index and may run past the end. An index equal to the
    // length appends. An unset replacement yields an empty string.
    EXPECT_EQ(String::stringByReplaceOnIndex(u"abcdef"_qs, 2, u"XY"_qs), u"abXYef"_qs);
    EXPECT_EQ(String::stringByReplaceOnIndex(u"abc"_qs, 2, u"XYZ"_qs), u"abXYZ"_qs);
    EXPECT_EQ(String::stringByReplaceOnIndex(u"abc"_qs, 3, u"7"_qs), u"abc7"_qs);
    EXPECT_EQ(String::stringByReplaceOnIndex(u"abc"_qs, 1, std::nullopt), QString());

    // stringWithCode39 upper-cases and turns "_" into "0". stringByCheckingZero turns each
    // non-digit into "0". stringByCheckLength pads with leading zeros or keeps the first digits.
    EXPECT_EQ(String::stringWithCode39(u"ab1"_qs), u"AB1"_qs);
    EXPECT_EQ(String::stringWithCode39(u"_x"_qs), u"0X"_qs);
    EXPECT_EQ(String::stringByCheckingZero(u"1a9:"_qs), u"1090"_qs);
    EXPECT_EQ(String::stringByCheckLength(u"12"_qs, 4), u"0012"_qs);
    EXPECT_EQ(String::stringByCheckLength(u"12345"_qs, 4), u"1234"_qs);
}

TEST(BarcodeString, UpceExpandsToUpca)
{
    struct Case { const char16_t *upce; const char16_t *upca; };
    // For "01234565", the last body digit 6 is 5 or more, so 12345 is followed by 0000 and the 6,
    // giving 0 12345 0000 6 5. Input that is not eight characters, or holds a non-digit, comes
    // back unchanged.
    const Case cases[] = {
        {u"01234565", u"012345000065"}, {u"00000125", u"000200000015"}, {u"02345673", u"023456000073"},
        {u"01234133", u"012300000413"}, {u"01234147", u"012340000017"}, {u"0123", u"0123"},
        {u"012345x7", u"012345x7"},
    };
    for (const Case &c : cases) {
        const QString upca = String::upcaCode(QString::fromUtf16(c.upce));
        EXPECT_EQ(upca, QString::fromUtf16(c.upca));
    }
    // Every completed UPC-E expands to a UPC-A whose check digit holds.
    for (const char16_t *in : {u"123456", u"1234567", u"2345678", u"12", u"90", u"104"}) {
        const QString upce = String::dealBarCodeText(QString::fromUtf16(in), 7);
        ASSERT_EQ(upce.size(), 8);
        EXPECT_TRUE(String::checkStandardUPCEANChecksum(String::upcaCode(upce))) << upce.toStdString();
    }
    // An empty string has first character 0 instead of failing.
    EXPECT_EQ(String::firstChar(QString()), 0);
    EXPECT_EQ(String::lastChar(u"ab"_qs), 'b');
    EXPECT_TRUE(String::isLastChar(u"ab"_qs, 'b'));
}
