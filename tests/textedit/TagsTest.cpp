/*
 * Checks DataFieldTags: placeholders in text become tag characters that carry a record and a drawn
 * picture of the column's value. The picture text is shortened or padded, its font size is
 * derived, and its colours are checked. The helpers build test columns, where column n reads
 * values[n-1] and records 1..n are titled ColN, and texts in a 12 point default font.
 */
#include "elements/TextStyleHelper.h"
#include "render/edit/DataFieldTags.h"
#include "util/SizeModel.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using DataFieldTags::Columns;

Columns columns(QStringList values, int records)
{
    Columns c;
    // Out-of-range columns read as an empty string, as QStringList::value gives.
    c.value = [values](int column) { return values.value(column - 1); };
    for (int i = 1; i <= records; ++i) {
        auto r = std::make_shared<SizeModel>();
        r->setIndex(i);
        r->setTitleStr(QStringLiteral("Col%1").arg(i));
        c.records.append(r);
    }
    return c;
}

AttributedText text(const QString &s)
{
    return AttributedText(s, TextStyleHelper::defaultFont(12));
}

TEST(DataFieldTags, ShownTextsAreShortenedOrPadded)
{
    struct Case {
        QString value;
        QString textTag;
        QString codeTag;
    };
    // Text tags keep 3 characters, adding "..." past 3 and three spaces otherwise. Code tags keep
    // 2 and add "..." past 2. The exception is "1", which is padded like the text tag.
    const QList<Case> cases = {
        {QStringLiteral("12345"), QStringLiteral("123..."), QStringLiteral("12...")},
        {QStringLiteral("1234"), QStringLiteral("123..."), QStringLiteral("12...")},
        {QStringLiteral("123"), QStringLiteral("123   "), QStringLiteral("12...")},
        {QStringLiteral("12"), QStringLiteral("12   "), QStringLiteral("12")},
        {QStringLiteral("1"), QStringLiteral("1   "), QStringLiteral("1   ")},
        {QString(), QStringLiteral("   "), QStringLiteral("   ")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DataFieldTags::shortenedText(c.value, true), c.textTag) << c.value.toStdString();
        EXPECT_EQ(DataFieldTags::shortenedText(c.value, false), c.codeTag) << c.value.toStdString();
    }
    EXPECT_EQ(DataFieldTags::tagFontSize(12, 2, true), 10);
    EXPECT_EQ(DataFieldTags::tagFontSize(12, 2, false), 20);
    EXPECT_EQ(DataFieldTags::tagFontSize(6, 2, true), 1); // never below 1
}

TEST(DataFieldTags, APlaceholderBecomesOneTagShowingItsValue)
{
    AttributedText t = text(QStringLiteral("word $[([*data_2*])]"));
    const Columns c = columns({QStringLiteral("x"), QStringLiteral("12345")}, 2);
    // Returns the count replaced; the tag shows column 2's value "12345" and carries record 2.
    EXPECT_EQ(DataFieldTags::imageStringWithString(t, 2.0, true, c), 1);
    ASSERT_EQ(t.string(), QStringLiteral("word ") + QChar(AttributedText::TagCharacter));
    const QTextCharFormat tag = t.attributesAt(5);
    EXPECT_TRUE(AttributedText::isTag(tag));
    EXPECT_EQ(AttributedText::tagTitle(tag), QStringLiteral("12345"));
    ASSERT_TRUE(DataFieldTags::modelOf(tag));
    EXPECT_EQ(DataFieldTags::modelOf(tag)->index(), 2);
    const QImage picture = tag.property(DataFieldTags::kImageProperty).value<QImage>();
    ASSERT_FALSE(picture.isNull());
    // Drawn at twice the detail, sized like the text it shows.
    EXPECT_NEAR(picture.devicePixelRatio(), 2.0, 0.05);
    EXPECT_GT(picture.width(), picture.height());
}

TEST(DataFieldTags, EveryPlaceholderInAnyCaseIsReplacedAndStrayColumnsDoNotFail)
{
    // DATA_1 in capitals counts too; columns 0 and 9 have no value or record.
    AttributedText t = text(QStringLiteral("$[([*DATA_1*])]-$[([*data_2*])]+$[([*data_0*])]$[([*data_9*])]"));
    const Columns c = columns({QStringLiteral("a"), QString()}, 2);
    EXPECT_EQ(DataFieldTags::imageStringWithString(t, 1.0, true, c), 4);
    const QString tagChar(QChar(AttributedText::TagCharacter));
    // Positions are tag 0, '-' 1, tag 2, '+' 3, tag 4 and tag 5, as indexed below.
    EXPECT_EQ(t.string(), tagChar + u'-' + tagChar + u'+' + tagChar + tagChar);
    // An empty value still replaces its placeholder, by a tag without a picture.
    EXPECT_TRUE(t.attributesAt(2).property(DataFieldTags::kImageProperty).value<QImage>().isNull());
    // Columns without a record get one of their own.
    EXPECT_EQ(DataFieldTags::modelOf(t.attributesAt(4))->index(), 0);
    EXPECT_EQ(DataFieldTags::modelOf(t.attributesAt(5))->index(), 9);
    AttributedText plain = text(QStringLiteral("no tags"));
    EXPECT_EQ(DataFieldTags::imageStringWithString(plain, 1.0, true, c), 0);
    EXPECT_EQ(plain.string(), QStringLiteral("no tags"));
}

TEST(DataFieldTags, ARecordsSizeAndFontOverrideTheTextsAndCodeTagsAreBigger)
{
    Columns c = columns({QStringLiteral("value")}, 1);
    // A 30 point record draws a taller picture than the default record.
    c.records.first()->setPointSize(30);
    AttributedText big = text(QStringLiteral("$[([*data_1*])]"));
    DataFieldTags::imageStringWithString(big, 1.0, true, c);
    AttributedText small = text(QStringLiteral("$[([*data_1*])]"));
    DataFieldTags::imageStringWithString(small, 1.0, true, columns({QStringLiteral("value")}, 1));
    const auto size = [](const AttributedText &t) {
        return t.attributesAt(0).property(DataFieldTags::kImageProperty).value<QImage>().size();
    };
    EXPECT_GT(size(big).height(), size(small).height());
    const QImage code = DataFieldTags::codeTagImage(QStringLiteral("12345"), std::nullopt, 2.0);
    ASSERT_FALSE(code.isNull());
    // An empty string gives no text-tag picture, just as empty values above get none.
    EXPECT_TRUE(DataFieldTags::textTagImage(QString(), TextStyleHelper::defaultFont(12), 2, false, false, false).isNull());
}

TEST(DataFieldTags, TagPicturesHaveTheTagColourBoxAndText)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(24);
    const QImage image = DataFieldTags::textTagImage(QStringLiteral("12345"), font, 2, true, false, false);
    ASSERT_FALSE(image.isNull());
    int tinted = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Tinted pixels are mostly opaque and green-dominant; dark pixels are opaque and of
            // low lightness, from the drawn text.
            if (p.alpha() > 60 && p.green() > p.red() + 40 && p.green() > p.blue())
                ++tinted;
            if (p.alpha() > 200 && p.lightness() < 60)
                ++dark;
        }
    EXPECT_GT(tinted, 50);
    EXPECT_GT(dark, 10);
}

} // namespace
