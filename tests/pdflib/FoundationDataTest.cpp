// Bytes as text, date texts, errors and the text colour of styled text.
#include "util/AttributedStringExt.h"
#include "util/DataExt.h"
#include "pdflib/values/ErrorValue.h"
#include "util/DateExtras.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(FoundationData, HexTextBothWays)
{
    // The explicit length keeps the leading zero byte, which a plain C string would end at.
    const QByteArray bytes("\x00\xAB\x0F", 3);
    // Each byte gives two uppercase digits with no separators, and empty input gives the null
    // string.
    EXPECT_EQ(Data::hexString(bytes), QStringLiteral("00AB0F"));
    EXPECT_EQ(Data::hexString({}), QString());
    // Digits are read in pairs, and ASCII non-digits between them are skipped. A lone last digit
    // gets a zero after it, so ABC gives AB C0. No digits at all, or any character outside ASCII,
    // gives empty bytes.
    struct Case {
        const char16_t *text;
        QByteArray bytes;
    } cases[] = {
        {u"00ab0F", bytes},
        {u"00 AB 0F", bytes},
        {u"00\nAB:0f", bytes},
        {u"ABC", QByteArray("\xAB\xC0", 2)},
        {u"AB C", QByteArray("\xAB\xC0", 2)},
        {u"AB--", QByteArray("\xAB", 1)}, // a tail without digits adds nothing
        {u"", {}},
        {u"zz", {}},
        {u"AB\u00E9CD", {}}, // outside ASCII: no bytes
    };
    for (const Case &c : cases)
        EXPECT_EQ(Data::dataWithHexString(QStringView(c.text)), c.bytes) << QString::fromUtf16(c.text).toStdString();
}

TEST(FoundationData, DigestAndBase64)
{
    EXPECT_EQ(Data::md5String({}), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(Data::md5String("abc"), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));

    // Base64 is written in lines of 64 characters, each ending in a newline, and empty input gives
    // the null string.
    EXPECT_EQ(Data::xmlString({}), QString());
    EXPECT_EQ(Data::xmlString("Man"), QStringLiteral("TWFu\n"));
    // 48 bytes make exactly one line of 64; one more byte starts a second.
    const QByteArray bytes(49, 'x');
    // After the full first line, the last byte takes a second, padded line of four characters, and
    // the final newline leaves an empty third element after the split.
    const QStringList lines = Data::xmlString(bytes).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 64);
    EXPECT_EQ(lines[1], QStringLiteral("eA=="));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_EQ(QByteArray::fromBase64(Data::xmlString(bytes).toLatin1()), bytes);
}

TEST(FoundationData, PdfAndStandardDateTexts)
{
    const QDate day(2024, 3, 5);
    const QTime time(14, 30, 7);
    // The PDF form writes the offset with apostrophes and UTC as Z with zero hours, while the
    // standard form uses four signed digits. A named time zone is written as its offset at that
    // moment.
    struct Case {
        QDateTime date;
        const char *pdf, *standard;
    } cases[] = {
        {QDateTime(day, time, Qt::OffsetFromUTC, 2 * 3600), "D:20240305143007+02'00'", "2024-03-05 14:30:07 +0200"},
        {QDateTime(day, time, Qt::UTC), "D:20240305143007Z00'00'", "2024-03-05 14:30:07 +0000"},
        {QDateTime(day, time, Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60)), "D:20240305143007-05'30'",
         "2024-03-05 14:30:07 -0530"},
        {QDateTime(day, time, QTimeZone("Asia/Tokyo")), "D:20240305143007+09'00'", "2024-03-05 14:30:07 +0900"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Date::PDFDescription(c.date), QString::fromLatin1(c.pdf));
        EXPECT_EQ(Date::standardDescription(c.date), QString::fromLatin1(c.standard));
    }
    EXPECT_EQ(Date::PDFDescription(QDateTime()), QString());
}

TEST(FoundationData, FormattedDatesChainTheirStyles)
{
    // Neither a missing date nor an invalid one gives an object.
    EXPECT_FALSE(SKFormattedDate::create(std::nullopt));
    EXPECT_FALSE(SKFormattedDate::create(QDateTime()));
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC);
    auto date = SKFormattedDate::create(when);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->description(), QString()); // no style yet

    // Holders share the object: a style set through one shows through all.
    const std::shared_ptr<SKFormattedDate> other = date;
    // Each style setter returns the object, so the calls chain, and the description then holds
    // both the date part and the time part.
    date->fullDateFormat().shortTimeFormat();
    const QString both = other->description();
    EXPECT_TRUE(both.contains(QStringLiteral("2024"))) << both.toStdString();

    const auto dateOnly = Date::fullDateFormat(when);
    const auto timeOnly = Date::shortTimeFormat(when);
    EXPECT_TRUE(dateOnly->description().contains(QStringLiteral("2024")));
    EXPECT_FALSE(timeOnly->description().contains(QStringLiteral("2024")));
    EXPECT_TRUE(both.contains(dateOnly->description())) << both.toStdString();
    EXPECT_TRUE(both.contains(timeOnly->description())) << both.toStdString();

    // A count of seconds since the reference date; 86400.5 is one day and half a second past its
    // midnight in UTC.
    const auto reference = SKFormattedDate::createWithTimeIntervalSinceReferenceDate(86400.5);
    EXPECT_DOUBLE_EQ(reference->timeIntervalSinceReferenceDate(), 86400.5);
    EXPECT_EQ(reference->date().toUTC(), QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 500), Qt::UTC));
}

TEST(FoundationData, ErrorsCombineUpToTheirMaximum)
{
    // Each helper sets the same domain and its own code: write 1, read 2, pasteboard 3, print 4.
    const QList<ErrorValue> errors = {
        Error::writeFileErrorWithLocalizedDescription(QStringLiteral("one")),
        Error::readFileErrorWithLocalizedDescription(QStringLiteral("two")),
        Error::printDocumentErrorWithLocalizedDescription(QStringLiteral("three")),
    };
    EXPECT_EQ(errors[0].domain, QStringLiteral("SKDocumentErrorDomain"));
    EXPECT_EQ(errors[1].code, 2);
    EXPECT_EQ(Error::readPasteboardErrorWithLocalizedDescription(QString()).code, 3);
    EXPECT_EQ(errors[2].code, 4);

    // With a maximum of 2, the first two descriptions are joined by newlines and an ellipsis line
    // stands for the rest; the domain and code come from the first error.
    const auto three = Error::combineErrors(errors, 2);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->localizedDescription, QStringLiteral("one\ntwo\n\u2026"));
    EXPECT_EQ(three->domain, errors[0].domain);
    EXPECT_EQ(three->code, 1);
    EXPECT_EQ(Error::combineErrors(errors.mid(0, 2), 2)->localizedDescription, QStringLiteral("one\ntwo"));
    // A single error keeps its own description, even with a maximum of 0.
    EXPECT_EQ(Error::combineErrors(errors.mid(1, 1), 0)->localizedDescription, QStringLiteral("two"));
    EXPECT_FALSE(Error::combineErrors({}, 2));

    const ErrorValue cancelled = Error::userCancelledErrorWithUnderlyingError(errors[0]);
    EXPECT_TRUE(Error::isUserCancelledError(cancelled));
    ASSERT_TRUE(cancelled.underlying);
    EXPECT_EQ(cancelled.underlying->localizedDescription, QStringLiteral("one"));
    EXPECT_FALSE(Error::isUserCancelledError(errors[0]));
}

namespace {
// "plain" without a colour, then "red" in red.
std::shared_ptr<QTextDocument> twoRuns()
{
    // Held by a shared pointer, so the colour helper can hand back either this object or a new
    // one, and the test can tell which.
    auto doc = std::make_shared<QTextDocument>();
    QTextCursor c(doc.get());
    c.insertText(QStringLiteral("plain "));
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    c.insertText(QStringLiteral("red"), red);
    return doc;
}

QColor colorAt(QTextDocument &doc, int position)
{
    QTextCursor c(&doc);
    // A cursor's character format is that of the character before it, so position + 1 reads the
    // character at position.
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    // An unset foreground gives an invalid colour, which tells it apart from any colour that is
    // set.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}
} // namespace

TEST(FoundationData, TextColourOfStyledText)
{
    // The application palette is global, so the original is kept here and put back at the end.
    const QPalette original = QGuiApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::Text, QColor(10, 20, 30));
    palette.setColor(QPalette::ButtonText, QColor(40, 50, 60));
    QGuiApplication::setPalette(palette);

    auto doc = twoRuns();
    // The text without a colour gets the palette's Text colour in a copy, while the run that
    // already has red keeps it.
    const auto added = AttributedString::attributedStringByAddingTextColorAttribute(doc);
    ASSERT_NE(added, doc);
    EXPECT_EQ(colorAt(*added, 0), QColor(10, 20, 30));
    EXPECT_EQ(colorAt(*added, 7), QColor(Qt::red));
    EXPECT_FALSE(colorAt(*doc, 0).isValid()) << "the original is left as it was";
    // Coloured everywhere now: the same object back.
    EXPECT_EQ(AttributedString::attributedStringByAddingTextColorAttribute(added), added);

    // The first call removes the colour from the first run but keeps the red, and it returns true;
    // the second call finds nothing to remove and returns false.
    EXPECT_TRUE(AttributedString::removeTextColorAttribute(*added));
    EXPECT_FALSE(colorAt(*added, 0).isValid());
    EXPECT_EQ(colorAt(*added, 7), QColor(Qt::red));
    EXPECT_FALSE(AttributedString::removeTextColorAttribute(*added));

    // Where no colour is set, the palette's ButtonText colour is added rather than Text.
    EXPECT_TRUE(AttributedString::addControlTextColorAttribute(*added));
    EXPECT_EQ(colorAt(*added, 0), QColor(40, 50, 60));
    EXPECT_EQ(colorAt(*added, 7), QColor(Qt::red));

    QTextDocument empty;
    // An empty document has no characters to colour, so the call returns false.
    EXPECT_FALSE(AttributedString::addTextColorAttribute(empty));
    QGuiApplication::setPalette(original);
}
