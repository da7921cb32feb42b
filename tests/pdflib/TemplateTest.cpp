/*
 * Tests the template engine, which fills text with values looked up by key path in an object.
 * Templates use value tags, collection blocks with an optional separator, and condition blocks
 * with comparison operators and else and else-if branches. Most tests are tables of rows, each
 * giving template text, object and expected output, run through stringByParsingTemplateString by
 * checkRows. Styled templates are built from HTML by rich, run through the rich-text parser and
 * turned back into a small bold, italic and link markup by markup, so formats can be compared as
 * strings. Other tests inspect the tag arrays the tokeniser returns and the limits on template
 * length, block nesting and value depth.
 */
#include "support/pdf/PdfFiles.h"
#include "pdf/DocumentFacts.h"
#include "pdf/PdfDoc.h"
#include "pdflib/template/TemplateParser.h"
#include "pdflib/template/TemplateValue.h"

#include <gtest/gtest.h>
#include <QObject>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {

using Map = QVariantMap;
using List = QVariantList;

// expected is compared with the optional the parser returns, so a row passes only if the template
// yields exactly that text.
struct Row {
    const char *name;
    const char *templateText;
    QVariant object;
    std::optional<QString> expected;
};

// namedValues are the only values reachable through a key path that starts with ".".
void checkRows(const QList<Row> &rows, const QVariantMap &namedValues = {})
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SKTemplateParser::stringByParsingTemplateString(QString::fromUtf8(row.templateText), row.object,
                                                                  namedValues),
                  row.expected);
    }
}

// A small object with a name, an address and an empty text for the rows that need one.
const Map kPerson{{"name", "Ann"}, {"email", "ann@example.org"}, {"empty", ""}};

// items({"a", "b"}) gives {"items": [{"name": "a"}, {"name": "b"}]}.
Map items(const QStringList &names)
{
    List list;
    for (const QString &name : names)
        list << Map{{"name", name}};
    return Map{{"items", list}};
}

// Rich templates are written as HTML; the tag characters are escaped here
// so that the HTML reader keeps them as text.
RichText rich(QString html)
{
    // Only the three tag openers are escaped; the ">" that ends a tag is kept as text by the HTML
    // reader anyway.
    html.replace(QStringLiteral("<$"), QStringLiteral("&lt;$"))
        .replace(QStringLiteral("</$"), QStringLiteral("&lt;/$"))
        .replace(QStringLiteral("<?$"), QStringLiteral("&lt;?$"));
    return RichText::fromFragment(QTextDocumentFragment::fromHtml(html));
}

// The known formats of styled text as markup: bold, italic and links.
QString markup(const RichText &text)
{
    QString out;
    // Each run is a span with one format; the link is wrapped first, then italic, then bold, so a
    // bold link comes out as <b><a ...>x</a></b>.
    for (const RichText::Run &run : text.runs()) {
        QString piece = text.text().mid(run.start, run.length);
        const QVariant link = RichLink::value(run.format);
        if (link.isValid())
            piece = QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toString(), piece);
        if (run.format.fontItalic())
            piece = "<i>" + piece + "</i>";
        if (run.format.fontWeight() >= QFont::Bold)
            piece = "<b>" + piece + "</b>";
        out += piece;
    }
    return out;
}

QString richResult(const QString &html, const QVariant &object)
{
    const auto result = SKTemplateParser::attributedStringByParsingTemplateAttributedString(rich(html), object);
    // A text that no row expects, so a failed parse shows up in the failure message.
    return result ? markup(*result) : QStringLiteral("(nothing)");
}

} // namespace

// The template language as written: tags, fallbacks and the trimming rule.
TEST(Template, TokenisingRows)
{
    // on and off let conditions hold or fail without any operator.
    const Map flag{{"name", "Ann"}, {"on", 1}, {"off", 0}};
    // In the nested row the inner opener starts a second block, the first close ends the outer one
    // at "x<$on?>y", and the rest "z</$on?>" stays text; the inner block is printed as "x" plus
    // nothing for y since it lies in the same truncated pass.
    checkRows({
        {"'<$' and a space stay text; a later tag still works", "a <$ b <$name/>", kPerson, "a <$ b Ann"},
        {"'<$' before text that forms no tag", "<$name:x <$name/>", kPerson, "<$name:x Ann"},
        {"an operator that never reaches '?>' is text", "<$name=x and <$name/>", kPerson, "<$name=x and Ann"},
        {"an unclosed collection cuts the output", "a <$name/> <$items>b<$name/> c", kPerson, "a Ann "},
        {"an unclosed condition cuts the output", "a <$name?>b", kPerson, "a "},
        {"lines holding only block tags vanish", "Hi\n  <$on?>  \nYes\n\t</$on?>\nEnd", flag, "Hi\nYes\nEnd"},
        {"with carriage returns", "Hi\r\n<$on?>\r\nYes\r\n</$on?>\r\nEnd", flag, "Hi\r\nYes\r\nEnd"},
        {"a block tag after text keeps the text; the line break after its close goes",
         "Name: <$on?>yes</$on?>\nNext", flag, "Name: yesNext"},
        {"text after a closing tag on its line stays", "<$on?>yes</$on?> and more", flag, "yes and more"},
        {"blanks between two block tags on one line stay", "<$on?>a</$on?>  <$on?>b</$on?>", flag, "a  b"},
        {"blanks alone at the start and end of a template go", "  <$on?>a</$on?>  ", flag, "a"},
        {"the empty key path is a value tag", "[<$/>]", Map{{"", "root"}}, "[root]"},
        {"a nested block of the same kind and key ends at the first close", "<$on?>x<$on?>y</$on?>z</$on?>", flag,
         "xz</$on?>"},
        {"a condition inside a collection of the same key", "<$a><$a?>has</$a?></$a>", Map{{"a", Map{{"a", 1}}}},
         "has"},
        {"separator of one space", "<$items><$name/><?$items> </$items>", items({"a", "b"}), "a b"},
        {"a sub-template of one line break is empty", "<$items><$name/><?$items>\n</$items>", items({"a", "b"}),
         "ab"},
        {"two line breaks leave one", "<$items><$name/><?$items>\n\n</$items>", items({"a", "b"}), "a\nb"},
    });
}

TEST(Template, ElseIfBranchesAreTriedInOrder)
{
    // n=1 gives "one", n=2 "two", and any other value falls to the else branch.
    const char *ordered = "<$n=1?>one<?$n=2?>two<?$n?>other</$n?>";
    // With n 12 both "~1" and "~2" hold; the first branch is taken.
    const char *contains = "<$n~1?>has one<?$n~2?>has two<?$n?>none</$n?>";
    // An else-if opener after the else marker is still split off first; the
    // else marker then lies inside the first branch as text.
    const char *elseFirst = "<$n=1?>one<?$n?>else<?$n=2?>two</$n?>";
    checkRows({
        {"first that holds", ordered, Map{{"n", 1}}, "one"},
        {"second", ordered, Map{{"n", "2"}}, "two"},
        {"else only when none held", ordered, Map{{"n", 5}}, "other"},
        {"an earlier branch wins over a later one that also holds", contains, Map{{"n", 12}}, "has one"},
        {"a later branch", contains, Map{{"n", 2}}, "has two"},
        {"an else-if with another operator is no clause", "<$n=1?>one<?$n~2?>two</$n?>", Map{{"n", 2}}, ""},
        {"else marker after an else-if: first", elseFirst, Map{{"n", 1}}, "one<?$n?>else"},
        {"else marker after an else-if: second", elseFirst, Map{{"n", 2}}, "two"},
        {"else marker after an else-if: none", elseFirst, Map{{"n", 3}}, ""},
    });
    // Without an operator there are no else-if clauses: the marker with an
    // operator stays in the branch.
    const auto tags = SKTemplateParser::arrayByParsingTemplateString(u"<$n?>a<?$n=1?>b<?$n?>c</$n?>");
    ASSERT_EQ(tags.size(), 1);
    const auto &condition = static_cast<const SKConditionTemplateTag &>(*tags[0]);
    EXPECT_EQ(condition.matchType(), SKConditionTemplateTag::None);
    // A condition with no operator holds one empty match string.
    EXPECT_EQ(condition.matchStrings(), QStringList{""});
    // Two sub-templates: the first branch, which keeps "<?$n=1?>b" as text, and the else branch
    // "c".
    EXPECT_EQ(condition.countOfSubtemplates(), 2);
}

// What the tokeniser makes: tag types, and the two ways plain and rich
// templates treat a collection with an empty body.
TEST(Template, TagsOfPlainAndRichTemplates)
{
    // Lists each tag's type so whole tag arrays can be compared in one check.
    const auto types = [](const SKTemplateTagArray &tags) {
        QList<int> out;
        for (const auto &tag : tags)
            out << tag->type();
        return out;
    };
    using T = SKTemplateTag;

    // The six tags are "a", the empty value tag, "b", the empty collection x, "c" and the
    // condition on y.
    const auto plain = SKTemplateParser::arrayByParsingTemplateString(u"a<$/>b<$x></$x>c<$y!<=5?>d</$y?>");
    EXPECT_EQ(types(plain), (QList<int>{T::Text, T::Value, T::Text, T::Collection, T::Text, T::Condition}));
    EXPECT_EQ(static_cast<const SKValueTemplateTag &>(*plain[1]).keyPath(), QString());
    const auto &collection = static_cast<const SKCollectionTemplateTag &>(*plain[3]);
    EXPECT_TRUE(collection.itemTemplate().isEmpty());
    EXPECT_FALSE(collection.separatorTemplate());
    const auto &condition = static_cast<const SKConditionTemplateTag &>(*plain[5]);
    // The "!<=" operator yields the Larger match type.
    EXPECT_EQ(condition.matchType(), SKConditionTemplateTag::Larger);
    EXPECT_EQ(condition.matchStrings(), QStringList{"5"});

    // In a rich template the empty collection leaves no tag and the texts
    // around it join into one.
    const auto styled = SKTemplateParser::arrayByParsingTemplateAttributedString(rich("a<$x></$x><b>c</b>"));
    ASSERT_EQ(types(styled), (QList<int>{T::Text}));
    EXPECT_EQ(markup(static_cast<const SKRichTextTemplateTag &>(*styled[0]).attributedText()), "a<b>c</b>");

    // Operators are matched longest first.
    const QList<std::pair<const char16_t *, int>> operators = {
        {u"<$v=1?>", 1}, {u"<$v~1?>", 2}, {u"<$v<1?>", 3}, {u"<$v<=1?>", 4},
        {u"<$v!<=1?>", 5}, {u"<$v!<1?>", 6}, {u"<$v!=1?>", 7}, {u"<$v!~1?>", 8},
    };
    for (const auto &[opening, matchType] : operators) {
        const auto tags = SKTemplateParser::arrayByParsingTemplateString(QString::fromUtf16(opening) + "x</$v?>");
        ASSERT_EQ(tags.size(), 1);
        EXPECT_EQ(static_cast<const SKConditionTemplateTag &>(*tags[0]).matchType(), matchType);
        EXPECT_EQ(static_cast<const SKConditionTemplateTag &>(*tags[0]).matchStrings(), QStringList{"1"});
    }

    // A link that holds no tag stays a plain link.
    const auto linked = SKTemplateParser::arrayByParsingTemplateAttributedString(
        rich("<a href=\"https://example.org/\">site</a> <a href=\"https://example.org/<$id/>\">item</a>"));
    ASSERT_EQ(linked.size(), 1);
    const auto *linkTemplates = static_cast<const SKRichTextTemplateTag &>(*linked[0]).linkTemplates();
    ASSERT_TRUE(linkTemplates);
    ASSERT_EQ(linkTemplates->size(), 1);
    EXPECT_EQ(linkTemplates->first().range(), (TextRange{5, 4}));
}

// Evaluation: numbering, separators, conditions, key paths.
TEST(Template, EvaluationRows)
{
    // The middle item has an empty name, which still gets a number.
    const Map three = items({"a", "", "c"});
    // Two groups with their own items, for the row whose inner numbering restarts at 1.
    const Map nested{{"groups", List{Map{{"items", List{1, 2}}}, Map{{"items", List{3}}}}}};
    const Map values{{"name", "Ann"},
                     {"empty", ""},
                     {"zero", 0},
                     {"off", false},
                     {"half", 0.5},
                     {"nothing", QVariant::fromValue(nullptr)},
                     {"list", List{1}},
                     {"none", List{}},
                     {"map", Map{{"k", 1}}},
                     {"code", "a10"},
                     {"other", "ANN"},
                     {"prices", List{Map{{"p", 2}}, Map{{"p", 3.5}}, Map{{"p", 2}}}},
                     {"texts", List{"1", "2.5"}},
                     {"lists", List{List{1, 2}, List{2, 3}}}};
    // Each key is put into a condition with an else branch: holds("zero") gives
    // "<$zero?>yes<?$zero?>no</$zero?>".
    const char *notEmpty = "<$%1?>yes<?$%1?>no</$%1?>";
    const auto holds = [&](const char *key) { return QString::fromUtf8(notEmpty).arg(key).toUtf8(); };
    // Kept as named QByteArrays so the pointers the rows take from constData stay valid while
    // checkRows runs.
    const QByteArray name = holds("name"), empty = holds("empty"), zero = holds("zero"), off = holds("off"),
                     half = holds("half"), nothing = holds("nothing"), list = holds("list"), none = holds("none"),
                     map = holds("map"), missing = holds("missing");

    // The aggregate rows work on prices 2, 3.5 and 2: the sum is 7.5, the average 7.5 / 3 = 2.5
    // and the maximum 3.5; the distinct union keeps 2 once. In the digit row "a10" against "A9"
    // ignores case and compares 10 with 9 by value, so it is greater.
    checkRows({
        {"'#' at the top level gives nothing", "[<$#/>]", three, "[]"},
        {"'#' counts every element, also empty ones", "<$items><$#/><$name/> </$items>", three, "1a 2 3c "},
        {"a nested collection counts from 1 again", "<$groups><$#/>:<$items><$#/></$items>;</$groups>", nested,
         "1:12;2:1;"},
        {"a condition in an item keeps its number", "<$items><$name?><$#/></$name?></$items>", three, "13"},
        {"'#.' looks up a path on the number", "<$items><$#.stringValue/></$items>", three, "123"},
        {"'#' followed by other text gives nothing", "<$items><$#x/></$items>", three, ""},
        {"separators only between items", "<$items><$name/><?$items>, </$items>", three, "a, , c"},
        {"an empty collection writes nothing", "[<$none>x<?$none>,</$none>]", values, "[]"},
        {"a single object once, with the outer number", "<$map>k=<$k/>#<$#/></$map>", values, "k=1#"},
        {"a single text", "<$name>[<$self/>]</$name>", values, "[Ann]"},
        {"an empty text is no object", "<$empty>x</$empty>", values, ""},
        {"the number 0 is no object", "<$zero>x</$zero>", values, ""},
        {"the null object is no object", "<$nothing>x</$nothing>", values, ""},
        {"no operator: a non-empty text", name.constData(), values, "yes"},
        {"no operator: an empty text", empty.constData(), values, "no"},
        {"no operator: 0", zero.constData(), values, "no"},
        {"no operator: false", off.constData(), values, "no"},
        {"no operator: 0.5", half.constData(), values, "yes"},
        {"no operator: the null object", nothing.constData(), values, "no"},
        {"no operator: a list", list.constData(), values, "yes"},
        {"no operator: an empty list", none.constData(), values, "no"},
        {"no operator: another object", map.constData(), values, "yes"},
        {"no operator: a missing key", missing.constData(), values, "no"},
        {"'=' with nothing: empty", "<$empty=?>e</$empty?>|<$missing=?>m</$missing?>", values, "e|m"},
        {"'=' with nothing: full", "<$name=?>e<?$name?>f</$name?>", values, "f"},
        {"'!=' with nothing", "<$name!=?>f</$name?>|<$empty!=?>x</$empty?>", values, "f|"},
        {"'<' with nothing never, '!<' always", "<$empty<?>x</$empty?>|<$name!<?>y</$name?>", values, "|y"},
        {"'=' ignores case", "<$name=aNN?>same</$name?>", values, "same"},
        {"'~' ignores case", "<$name~N?>in</$name?>|<$name!~X?>out</$name?>", values, "in|out"},
        {"digits compare by value, case ignored", "<$code!<=A9?>greater<?$code?>not</$code?>", values, "greater"},
        {"'<' with digits", "<$code<A11?>smaller</$code?>|<$code<=A10?>equal</$code?>", values, "smaller|equal"},
        {"'$' compares with the value at a path", "<$name=$other?>same<?$name?>differ</$name?>", values, "same"},
        {"'$' with a path that gives nothing", "<$empty=$missing?>both empty</$empty?>", values, "both empty"},
        {"a key path that fails gives nothing", "[<$missing.path/>][<$name.nokey/>]", values, "[][]"},
        {"numbers write their shortest text", "<$half/> <$zero/> <$off/>", values, "0.5 0 0"},
        {"@count", "<$prices.@count/>", values, "3"},
        {"@sum, @avg, @max, @min keep their path", "<$prices.@sum.p/> <$prices.@avg.p/> <$prices.@max.p/>",
         values, "7.5 2.5 3.5"},
        {"@min of numbers", "<$list.@min.self/>", values, "1"},
        {"another operator with a further path", "<$prices.@count.stringValue.length/>", values, "1"},
        {"@sum of number texts", "<$texts.@sum.self/>", values, "3.5"},
        {"distinct union of objects",
         "<$prices.@distinctUnionOfObjects.p><$self/>;</$prices.@distinctUnionOfObjects.p>", values, "2;3.5;"},
        {"distinct union of arrays", "<$lists.@distinctUnionOfArrays.self><$self/>;</$lists.@distinctUnionOfArrays.self>",
         values, "1;2;3;"},
        {"an operator on a non-collection gives nothing", "[<$name.@sum.p/>][<$name.@count/>]", values, "[][]"},
        {"a path on every element of a list", "<$prices.p/>", values, QString("(\n    2,\n    3.5,\n    2\n)")},
    });
}

// Only the named values the caller hands in are reachable with ".".
TEST(Template, LeadingDotReadsOnlyNamedValues)
{
    // The object holds its own version and secret, but a leading dot reads only the named values
    // passed to checkRows.
    const Map object{{"version", "object"}, {"secret", "object secret"}};
    // The named date text is ten characters long, which is what ".date.length" writes.
    checkRows(
        {
            {"a named value", "<$.version/>", object, "3.2"},
            {"a path on a named value", "<$.date.length/>", object, "10"},
            {"a name not handed in", "[<$.secret/>][<$.applicationName/>][<$./>]", object, "[][][]"},
        },
        Map{{"version", "3.2"}, {"date", "2026-12-15"}});
}

TEST(Template, ObjectsAndPdfSelectionsAsValues)
{
    // A plain QObject whose dynamic stringValue property is what the object writes when printed on
    // its own.
    QObject object;
    object.setObjectName(QStringLiteral("shop"));
    object.setProperty("stringValue", QStringLiteral("Shop & Co"));
    // The variant holds a pointer to the object, which lives until the end of this test.
    const Map values{{"object", QVariant::fromValue(&object)}};
    checkRows({{"a property of an object", "<$object.objectName/>", values, "shop"},
               {"an object writes its string value", "<$object/>", values, "Shop & Co"},
               {"a missing property", "[<$object.nothing/>]", values, "[]"}});

    // A one-page PDF with the line "apple banana" so that a search for "banana" yields a selection
    // with text.
    MiniPdf::Document doc;
    MiniPdf::Page page;
    page.text = true;
    page.content = MiniPdf::textLine(50, 700, 12, "apple banana");
    doc.pages << page;
    const auto pdf = PdfDoc::openData(MiniPdf::write(doc)).document;
    ASSERT_TRUE(pdf);
    const QList<PdfSelection> found = PDFDocument::findString(*pdf, QStringLiteral("banana"));
    ASSERT_EQ(found.size(), 1);
    // An empty selection counts as false in a condition, while the found one holds.
    const Map selections{{"found", QVariant::fromValue(found.first())}, {"blank", QVariant::fromValue(PdfSelection())}};
    checkRows({{"a selection writes its text", "<$found/>", selections, "banana"},
               {"a selection with characters holds", "<$found?>y</$found?>|<$blank?>y<?$blank?>n</$blank?>",
                selections, "y|n"}});
}

// Styled templates: formats of the tag, of the value and links written as
// templates.
TEST(Template, RichEvaluationRows)
{
    // styled is a rich value with its own italic and bold runs, for the row where those win over
    // the tag's bold.
    const Map object{{"name", "Ann"},
                     {"email", "ann@example.org"},
                     {"port", "abc"},
                     {"styled", QVariant::fromValue(rich("<i>so</i> <b>bold</b>"))},
                     {"items", List{"a", "b"}}};
    // Each row gives HTML, written with tags as usual, and the markup expected back from markup.
    const struct {
        const char *name;
        const char *html;
        const char *expected;
    } rows[] = {
        {"a value takes the tag's formats", "Hi <b><$name/></b>!", "Hi <b>Ann</b>!"},
        {"styled values keep their own formats over the tag's", "<b><$styled/></b>",
         "<b><i>so</i></b><b> bold</b>"},
        {"a link written as a template", "<a href=\"mailto:<$email/>\">write</a>",
         "<a href=\"mailto:ann@example.org\">write</a>"},
        {"a value tag's link", "<a href=\"https://example.org/<$name/>\"><$name/></a>",
         "<a href=\"https://example.org/Ann\">Ann</a>"},
        {"an address that is not valid leaves no link", "<a href=\"http://host:<$port/>/\">site</a>!", "site!"},
        {"a plain link stays", "<a href=\"https://example.org/\">site</a>", "<a href=\"https://example.org/\">site</a>"},
        {"collections with styled items and separators", "<$items><i><$self/></i><?$items><b>,</b></$items>",
         "<i>a</i><b>,</b><i>b</i>"},
        {"the empty collection joins its neighbours", "<b>x</b><$items></$items><b>y</b>", "<b>xy</b>"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(richResult(QString::fromUtf8(row.html), object), QString::fromUtf8(row.expected));
    }

    // An address link gives back an address; a text attribute gives text.
    const auto tags = SKTemplateParser::arrayByParsingTemplateString(u"x <$name/>");
    // The String class gives the evaluated text "x Ann".
    EXPECT_EQ(SKTemplateParser::attributeFromTemplate({tags, {0, 1}, SKAttributeTemplate::AttributeClass::String},
                                                      object, 0),
              QVariant(QStringLiteral("x Ann")));
    // The Url class gives a QUrl, where the space is percent-encoded as %20.
    EXPECT_EQ(SKTemplateParser::attributeFromTemplate({tags, {0, 1}, SKAttributeTemplate::AttributeClass::Url},
                                                      object, 0),
              QVariant(QUrl(QStringLiteral("x%20Ann"))));
}

TEST(Template, BoundsGiveNothing)
{
    // Too long a template.
    QString huge(SKTemplateParser::kMaxTemplateLength + 1, u'x');
    EXPECT_FALSE(SKTemplateParser::stringByParsingTemplateString(huge, kPerson));
    EXPECT_TRUE(SKTemplateParser::arrayByParsingTemplateString(huge).isEmpty());
    huge.chop(1);
    // At exactly the limit the plain text comes back whole, so the output size equals the template
    // size.
    EXPECT_EQ(SKTemplateParser::stringByParsingTemplateString(huge, kPerson)->size(), huge.size());

    // Blocks nested deeper than the limit.
    const auto nestedConditions = [](int depth) {
        QString open, close;
        for (int i = 0; i < depth; ++i) {
            open += QStringLiteral("<$k%1?>").arg(i);
            close.prepend(QStringLiteral("</$k%1?>").arg(i));
        }
        return open + "x" + close;
    };
    Map on;
    // Keys k0 to k99 are all 1, so every condition holds and only the depth decides whether "x" is
    // written.
    for (int i = 0; i < 100; ++i)
        on.insert(QStringLiteral("k%1").arg(i), 1);
    // One level inside the limit still writes "x"; one level over it, the parse gives nothing.
    EXPECT_EQ(SKTemplateParser::stringByParsingTemplateString(nestedConditions(SKTemplateParser::kMaxNesting - 1), on),
              "x");
    EXPECT_FALSE(SKTemplateParser::stringByParsingTemplateString(nestedConditions(SKTemplateParser::kMaxNesting + 1),
                                                                 on));

    // A value nested deeper than the limit writes nothing.
    List deep{1};
    for (int i = 0; i < 100; ++i)
        deep = List{deep};
    EXPECT_TRUE(TemplateValue::templateStringValue(deep).isEmpty());
}
