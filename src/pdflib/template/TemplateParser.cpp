/*
 * Parses template text into tag arrays and evaluates them against an object. `tokenise`, shared by
 * plain and rich sources, reads "<$key/>" value tags, "<$key>…</$key>" collection tags with an
 * optional "<?$key>" separator, and "<$key op match?>…</$key?>" condition tags with further
 * "<?$key op match?>" and "<?$key?>" branch markers. `trimTexts` then removes the blank lines that
 * block tags leave behind. Evaluation recurses through `appendPlain` or `appendRich`, sharing one
 * Evaluation whose depth is capped at kMaxNesting; going past the cap turns the whole result into
 * nullopt. Link attributes are evaluated as plain templates and, for the URL class, parsed into
 * QUrls.
 */
#include "pdflib/template/TemplateParser.h"

#include "util/StringExtras.h"
#include "pdflib/template/TemplateText.h"
#include "pdflib/template/TemplateValue.h"

#include <QUrl>

namespace {

// ---- tokenising ----

bool isKeyCharacter(QChar c)
{
    // Only ASCII letters, digits and ". - _ @ #" can form a key path; any other character ends it.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.' ||
           u == u'-' || u == u'_' || u == u'@' || u == u'#';
}

// Spaces and tabs; line breaks are not blanks.
bool isBlank(QChar c)
{
    // Any Unicode space separator counts, along with the tab.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    // LF, VT, FF, CR, NEL and the Unicode line and paragraph separators.
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

struct Operator {
    QStringView text;
    int matchType;
};

// Longer operators sharing a prefix come before the shorter.
constexpr Operator kOperators[] = {
    {u"=", SKConditionTemplateTag::Equal},       {u"~", SKConditionTemplateTag::Contain},
    {u"<=", SKConditionTemplateTag::SmallerOrEqual}, {u"<", SKConditionTemplateTag::Smaller},
    {u"!<=", SKConditionTemplateTag::Larger},    {u"!<", SKConditionTemplateTag::LargerOrEqual},
    {u"!=", SKConditionTemplateTag::NotEqual},   {u"!~", SKConditionTemplateTag::NotContain},
};

// What the tokeniser makes of plain templates.
struct PlainSource {
    QStringView text;
    using Piece = QString;
    static constexpr bool rich = false;

    // The plain piece is a copy of the characters.
    Piece piece(qsizetype start, qsizetype length) const { return text.mid(start, length).toString(); }
    static std::shared_ptr<SKTemplateTag> textTag(const Piece &piece)
    {
        return std::make_shared<SKTextTemplateTag>(piece);
    }
    static void append(SKTemplateTag &tag, const Piece &piece) { static_cast<SKTextTemplateTag &>(tag).appendText(piece); }
    // Plain value tags carry no format, so the tag's start is not used.
    std::shared_ptr<SKTemplateTag> valueTag(const QString &keyPath, qsizetype) const
    {
        return std::make_shared<SKValueTemplateTag>(keyPath);
    }
    static std::shared_ptr<SKTemplateTag> collectionTag(const QString &keyPath, const Piece &item,
                                                        const std::optional<Piece> &separator)
    {
        return std::make_shared<SKCollectionTemplateTag>(keyPath, item, separator);
    }
    static std::shared_ptr<SKTemplateTag> conditionTag(const QString &keyPath, int matchType,
                                                       const QStringList &matchStrings, const QList<Piece> &branches)
    {
        return std::make_shared<SKConditionTemplateTag>(keyPath, matchType, matchStrings, branches);
    }
};

// ... and of rich ones: the same over the plain characters, with styled
// pieces.
struct RichSource {
    const RichText &richText;
    QStringView text;
    using Piece = RichText;
    static constexpr bool rich = true;

    Piece piece(qsizetype start, qsizetype length) const { return richText.mid(start, length); }
    static std::shared_ptr<SKTemplateTag> textTag(const Piece &piece)
    {
        return std::make_shared<SKRichTextTemplateTag>(piece);
    }
    static void append(SKTemplateTag &tag, const Piece &piece)
    {
        static_cast<SKRichTextTemplateTag &>(tag).appendAttributedText(piece);
    }
    // Its attributes are those at the "<" of its "<$".
    std::shared_ptr<SKTemplateTag> valueTag(const QString &keyPath, qsizetype tagStart) const
    {
        return std::make_shared<SKRichValueTemplateTag>(keyPath, richText.formatAt(tagStart));
    }
    static std::shared_ptr<SKTemplateTag> collectionTag(const QString &keyPath, const Piece &item,
                                                        const std::optional<Piece> &separator)
    {
        return std::make_shared<SKRichCollectionTemplateTag>(keyPath, item, separator);
    }
    static std::shared_ptr<SKTemplateTag> conditionTag(const QString &keyPath, int matchType,
                                                       const QStringList &matchStrings, const QList<Piece> &branches)
    {
        return std::make_shared<SKRichConditionTemplateTag>(keyPath, matchType, matchStrings, branches);
    }
};

int tagType(const SKTemplateTagArray &tags, qsizetype i)
{
    // Out-of-range indices give -1, the `none` of `trimTexts`.
    return i >= 0 && i < tags.size() ? tags[i]->type() : -1;
}

bool isBlock(int type)
{
    return type == SKTemplateTag::Collection || type == SKTemplateTag::Condition;
}

// A line that holds only a block tag and blanks leaves no line: blanks
// before a block tag up to the line break go, and after one the blanks up to
// and with the next line break. Texts are visited from the last.
void trimTexts(SKTemplateTagArray &tags, bool isSubtemplate)
{
    constexpr int none = -1;
    // Going backwards means that removing the tag at `i` does not shift the indices still to be
    // visited.
    for (qsizetype i = tags.size() - 1; i >= 0; --i) {
        if (tags[i]->type() != SKTemplateTag::Text)
            continue;
        auto *plain = dynamic_cast<SKTextTemplateTag *>(tags[i].get());
        auto *rich = dynamic_cast<SKRichTextTemplateTag *>(tags[i].get());
        // Text tags are of either the plain or the rich kind; only their characters are examined
        // here.
        const QStringView text = plain ? QStringView(plain->text()) : QStringView(rich->attributedText().text());
        const int previous = tagType(tags, i - 1);
        const int next = tagType(tags, i + 1);
        qsizetype start = 0;
        qsizetype end = text.size();

        // Before a block tag (or at the end of a sub-template), the blanks after the last line
        // break are cut and the break is kept: "abc\n  " becomes "abc\n".
        if (isBlock(next) || (isSubtemplate && next == none)) {
            qsizetype k = end - 1;
            while (k >= 0 && isBlank(text[k]))
                --k;
            // The text is all blanks; at top level it is emptied only when it is also the first
            // tag.
            if (k < 0) {
                if (!isSubtemplate && previous == none)
                    end = 0;
            } else if (isLineBreak(text[k])) {
                end = k + 1;
            }
        }
        // After a block tag (or at the start of a sub-template), the blanks up to and including
        // the first line break go, with "\r\n" counted as one break: "  \r\nxyz" becomes "xyz".
        if (isBlock(previous) || (isSubtemplate && previous == none)) {
            qsizetype k = 0;
            while (k < end && isBlank(text[k]))
                ++k;
            // Only blanks remain up to `end`; at top level they go only when this is also the last
            // tag.
            if (k == end) {
                if (!isSubtemplate && next == none)
                    end = 0;
            } else if (isLineBreak(text[k])) {
                start = k + 1;
                if (text[k] == u'\r' && start < end && text[start] == u'\n')
                    ++start;
            }
        }

        // A text trimmed to nothing is removed, a shortened one is rewritten, and an untouched one
        // is left as it is.
        if (end - start <= 0)
            tags.removeAt(i);
        else if (end - start < text.size()) {
            if (plain)
                plain->setText(text.mid(start, end - start).toString());
            else
                rich->setAttributedText(rich->attributedText().mid(start, end - start));
        }
    }
}

template <class Source>
SKTemplateTagArray tokenise(const Source &source, bool isSubtemplate)
{
    using Piece = typename Source::Piece;
    const QStringView text = source.text;
    const qsizetype n = text.size();
    SKTemplateTagArray result;
    // A template over kMaxTemplateLength yields no tags at all.
    if (n > SKTemplateParser::kMaxTemplateLength)
        return result;

    std::shared_ptr<SKTemplateTag> current;
    // Each added tag becomes current, so text after a value or block tag starts a new text tag.
    auto add = [&](std::shared_ptr<SKTemplateTag> tag) {
        result.append(tag);
        current = std::move(tag);
    };
    // Text joins the text tag before it when that is the current tag.
    auto addText = [&](qsizetype start, qsizetype length) {
        if (length <= 0)
            return;
        const Piece piece = source.piece(start, length);
        if (current && current->type() == SKTemplateTag::Text)
            Source::append(*current, piece);
        else
            add(Source::textTag(piece));
    };
    auto followsAt = [&](qsizetype at, QStringView what) { return text.mid(at).startsWith(what); };

    qsizetype pos = 0;
    while (pos < n) {
        // Everything up to the next "<$" (or the end) is literal text.
        qsizetype open = text.indexOf(u"<$", pos);
        if (open < 0)
            open = n;
        addText(pos, open - pos);
        if (open >= n)
            break;
        const qsizetype tagStart = open;
        pos = open + 2;
        const qsizetype keyStart = pos;
        // The key path is read greedily and may be empty.
        while (pos < n && isKeyCharacter(text[pos]))
            ++pos;
        const QString keyPath = text.mid(keyStart, pos - keyStart).toString();

        // "<$key/>" is a value tag.
        if (followsAt(pos, u"/>")) {
            pos += 2;
            add(source.valueTag(keyPath, tagStart));
            continue;
        }

        // "<$key>" opens a collection whose body runs to the first "</$key>".
        if (followsAt(pos, u">")) {
            pos += 1;
            const QString closing = QStringLiteral("</$") + keyPath + u'>';
            const qsizetype close = text.indexOf(closing, pos);
            if (close < 0) {
                pos = n; // the rest is swallowed
                continue;
            }
            const qsizetype bodyStart = pos;
            const QStringView body = text.mid(bodyStart, close - bodyStart);
            pos = close + closing.size();
            if (Source::rich && body.isEmpty())
                continue; // no tag: the texts around it join
            const QString separatorMarker = QStringLiteral("<?$") + keyPath + u'>';
            // The separator marker splits the body: "<$authors><$name/><?$authors>, </$authors>"
            // gives the item "<$name/>" and the separator ", ".
            const qsizetype separator = body.indexOf(separatorMarker);
            if (separator < 0) {
                add(Source::collectionTag(keyPath, source.piece(bodyStart, body.size()), std::nullopt));
            } else {
                const qsizetype afterMarker = separator + separatorMarker.size();
                add(Source::collectionTag(keyPath, source.piece(bodyStart, separator),
                                          source.piece(bodyStart + afterMarker, body.size() - afterMarker)));
            }
            continue;
        }

        // A condition.
        int matchType = SKConditionTemplateTag::None;
        QStringView operatorText;
        // Operators are tried in table order and the first prefix match wins, so "<=" is taken
        // before "<".
        for (const Operator &op : kOperators) {
            if (followsAt(pos, op.text)) {
                matchType = op.matchType;
                operatorText = op.text;
                pos += op.text.size();
                break;
            }
        }
        QString matchString;
        if (matchType != SKConditionTemplateTag::None) {
            // The match string runs to the next "?>"; without one it runs to the end, and the
            // check below then fails.
            qsizetype end = text.indexOf(u"?>", pos);
            if (end < 0)
                end = n;
            matchString = text.mid(pos, end - pos).toString();
            pos = end;
        }
        if (!followsAt(pos, u"?>")) {
            // No tag after all: "<$" is text, and what follows is read again.
            addText(tagStart, 2);
            // For example "<$x y" becomes the text "<$" followed by "x y", and both join one text
            // tag because the text tag stays current.
            pos = keyStart;
            continue;
        }
        pos += 2;
        // A condition closes with "</$key?>".
        const QString closing = QStringLiteral("</$") + keyPath + QStringLiteral("?>");
        const qsizetype close = text.indexOf(closing, pos);
        if (close < 0) {
            pos = n;
            continue;
        }
        const qsizetype bodyStart = pos;
        const QStringView body = text.mid(bodyStart, close - bodyStart);
        pos = close + closing.size();

        QList<Piece> branches;
        // The tag's own match string comes first; it is empty when there is no operator.
        QStringList matchStrings{matchString};
        qsizetype from = 0;
        // Further branches repeat the key and the same operator: "<$t=a?>A<?$t=b?>B<?$t?>C</$t?>"
        // gives match strings [a, b] and branches [A, B, C].
        if (matchType != SKConditionTemplateTag::None) {
            const QString opener = QStringLiteral("<?$") + keyPath + operatorText.toString();
            while (true) {
                const qsizetype at = body.indexOf(opener, from);
                if (at < 0)
                    break;
                const qsizetype matchStart = at + opener.size();
                const qsizetype matchEnd = body.indexOf(u"?>", matchStart);
                // An unterminated marker ends the search, and the rest stays in the current
                // branch.
                if (matchEnd < 0)
                    break;
                branches << source.piece(bodyStart + from, at - from);
                matchStrings << body.mid(matchStart, matchEnd - matchStart).toString();
                from = matchEnd + 2;
            }
        }
        // The else marker is looked for only after the last match branch.
        const QString elseMarker = QStringLiteral("<?$") + keyPath + QStringLiteral("?>");
        const qsizetype elseAt = body.indexOf(elseMarker, from);
        if (elseAt >= 0) {
            branches << source.piece(bodyStart + from, elseAt - from);
            from = elseAt + elseMarker.size();
        }
        // The final piece is always added, so there are as many branches as match strings, plus
        // one when there is an else.
        branches << source.piece(bodyStart + from, body.size() - from);
        add(Source::conditionTag(keyPath, matchType, matchStrings, branches));
    }

    trimTexts(result, isSubtemplate);
    return result;
}

// ---- evaluating ----

struct Evaluation {
    const QVariantMap &namedValues;
    int depth = 0;
};

// One level of nesting for as long as it lives; `ok` is false past the
// limit.
struct Nesting {
    Evaluation &evaluation;
    bool ok;
    // The old depth is tested before the increment, so depths 0 through kMaxNesting pass. The
    // destructor decrements even when the check fails, which keeps the count balanced.
    explicit Nesting(Evaluation &e) : evaluation(e), ok(e.depth++ <= SKTemplateParser::kMaxNesting) {}
    ~Nesting() { --evaluation.depth; }
};

bool matches(const QVariant &value, const QString &match, int matchType)
{
    using T = SKConditionTemplateTag;
    // An empty match tests only emptiness: "<$note?>" (None) takes its branch when `note` is not
    // empty, and "<$note=?>" when it is empty.
    if (match.isEmpty()) {
        switch (matchType) {
        case T::Equal:
        case T::Contain:
        case T::SmallerOrEqual:
            return !TemplateValue::isNotEmpty(value);
        case T::Smaller:
            return false;
        case T::LargerOrEqual:
            return true;
        case T::None:
        case T::Larger:
        case T::NotEqual:
        case T::NotContain:
            return TemplateValue::isNotEmpty(value);
        default:
            return false;
        }
    }
    // Equality and containment compare the string form ignoring case; the ordering operators use
    // the case-insensitive numeric comparison.
    const QString text = TemplateValue::templateStringValue(value);
    switch (matchType) {
    case T::Equal:
        return String::isCaseInsensitiveEqual(text, match);
    case T::Contain:
        return text.contains(match, Qt::CaseInsensitive);
    case T::Smaller:
        return TemplateText::compareCaseInsensitiveNumeric(text, match) < 0;
    case T::SmallerOrEqual:
        return TemplateText::compareCaseInsensitiveNumeric(text, match) <= 0;
    case T::Larger:
        return TemplateText::compareCaseInsensitiveNumeric(text, match) > 0;
    case T::LargerOrEqual:
        return TemplateText::compareCaseInsensitiveNumeric(text, match) >= 0;
    case T::NotEqual:
        return !String::isCaseInsensitiveEqual(text, match);
    case T::NotContain:
        return !text.contains(match, Qt::CaseInsensitive);
    default:
        return false;
    }
}

// The branch a condition takes for `value`: the first whose match string
// holds, else the else branch when there is one.
std::optional<qsizetype> chosenBranch(const SKConditionTemplateTag &tag, const QVariant &value, const QVariant &object,
                                      qint64 index, const Evaluation &evaluation)
{
    const QStringList &matchStrings = tag.matchStrings();
    for (qsizetype i = 0; i < matchStrings.size(); ++i) {
        QString match = matchStrings[i];
        // A match starting with "$" names a key path on the same object; its value's string
        // becomes the match, so "$year" compares against the object's year.
        if (match.startsWith(u'$'))
            match = TemplateValue::templateStringValue(
                TemplateValue::valueForKeyPath(object, QStringView(match).mid(1), index, evaluation.namedValues));
        if (matches(value, match, tag.matchType()))
            return i;
    }
    // A sub-template beyond the match strings is the else branch.
    if (tag.countOfSubtemplates() > matchStrings.size())
        return matchStrings.size();
    return std::nullopt;
}

// Each element with its number from 1, the separator after all but the
// last; a single non-empty value once, with the outer number.
template <class Evaluate>
bool evaluateCollection(const QVariant &value, qint64 index, const SKTemplateTagArray &item,
                        const std::optional<SKTemplateTagArray> &separator, Evaluate evaluate)
{
    // A separator is evaluated with the element before it and that element's number.
    if (TemplateValue::isCollection(value)) {
        const QVariantList elements = TemplateValue::elements(value);
        qint64 number = 1;
        for (qsizetype i = 0; i < elements.size(); ++i, ++number) {
            if (!evaluate(item, elements[i], number))
                return false;
            if (separator && i + 1 < elements.size() && !evaluate(*separator, elements[i], number))
                return false;
        }
        return true;
    }
    // A non-collection value that is not empty renders the item once; an empty value renders
    // nothing and still succeeds.
    if (TemplateValue::isNotEmpty(value))
        return evaluate(item, value, index);
    return true;
}

QVariant attributeValue(const SKAttributeTemplate &attributeTemplate, const QVariant &object, qint64 index,
                        Evaluation &evaluation, bool &ok);

// A collection or condition tag whose key path gave `value`, its
// sub-templates evaluated by `evaluate` (plain or styled); false past the
// nesting limit.
template <class Evaluate>
bool evaluateBlock(const SKTemplateTag &tag, const QVariant &value, const QVariant &object, qint64 index,
                   const Evaluation &evaluation, Evaluate evaluate)
{
    if (const auto *plain = dynamic_cast<const SKCollectionTemplateTag *>(&tag))
        return evaluateCollection(value, index, plain->itemTemplate(), plain->separatorTemplate(), evaluate);
    if (const auto *rich = dynamic_cast<const SKRichCollectionTemplateTag *>(&tag))
        return evaluateCollection(value, index, rich->itemTemplate(), rich->separatorTemplate(), evaluate);
    if (const auto *condition = dynamic_cast<const SKConditionTemplateTag *>(&tag)) {
        const auto branch = chosenBranch(*condition, value, object, index, evaluation);
        // With no branch chosen nothing is written and evaluation goes on. A branch is evaluated
        // against the outer object, not the tested value.
        return !branch || evaluate(condition->objectInSubtemplatesAtIndex(*branch), object, index);
    }
    return true;
}

bool appendPlain(const SKTemplateTagArray &tags, const QVariant &object, qint64 index, QString &out,
                 Evaluation &evaluation)
{
    // Each recursion level takes a nesting step; block sub-templates recurse through `evaluate`.
    const Nesting nesting(evaluation);
    if (!nesting.ok)
        return false;
    auto evaluate = [&](const SKTemplateTagArray &sub, const QVariant &o, qint64 i) {
        return appendPlain(sub, o, i, out, evaluation);
    };
    for (const auto &tag : tags) {
        // Text tags of either kind add only their characters.
        if (tag->type() == SKTemplateTag::Text) {
            if (const auto *text = dynamic_cast<const SKTextTemplateTag *>(tag.get()))
                out += text->text();
            else if (const auto *rich = dynamic_cast<const SKRichTextTemplateTag *>(tag.get()))
                out += rich->attributedText().text();
            continue;
        }
        const auto *valueTag = dynamic_cast<const SKValueTemplateTag *>(tag.get());
        // Only SKValueTemplateTag tags carry a key path. Among them, the Value type writes its
        // value, and the other types are handled as blocks.
        if (!valueTag)
            continue;
        const QVariant value =
            TemplateValue::valueForKeyPath(object, valueTag->keyPath(), index, evaluation.namedValues);
        if (tag->type() == SKTemplateTag::Value) {
            // An invalid value writes nothing.
            if (value.isValid())
                out += TemplateValue::templateStringValue(value);
        } else if (!evaluateBlock(*tag, value, object, index, evaluation, evaluate)) {
            // Nesting failure propagates upward, and the caller discards the partial output.
            return false;
        }
    }
    return true;
}

bool appendRich(const SKTemplateTagArray &tags, const QVariant &object, qint64 index, RichText &out,
                Evaluation &evaluation)
{
    const Nesting nesting(evaluation);
    if (!nesting.ok)
        return false;
    auto evaluate = [&](const SKTemplateTagArray &sub, const QVariant &o, qint64 i) {
        return appendRich(sub, o, i, out, evaluation);
    };
    // The link evaluated for this object, or taken off where it gives nothing.
    auto setLink = [](QTextCharFormat &format, const QVariant &link) {
        if (link.isValid())
            RichLink::set(format, link);
        else
            RichLink::remove(format);
    };
    for (const auto &tag : tags) {
        if (tag->type() == SKTemplateTag::Text) {
            if (const auto *rich = dynamic_cast<const SKRichTextTemplateTag *>(tag.get())) {
                // Without link templates, the styled text is copied unchanged.
                const QList<SKAttributeTemplate> *linkTemplates = rich->linkTemplates();
                if (!linkTemplates) {
                    out.append(rich->attributedText());
                    continue;
                }
                RichText text = rich->attributedText();
                // Each link template is evaluated for this object and applied to its own range;
                // `changeFormats` clamps that range to the text.
                for (const SKAttributeTemplate &linkTemplate : *linkTemplates) {
                    bool ok = true;
                    const QVariant link = attributeValue(linkTemplate, object, index, evaluation, ok);
                    if (!ok)
                        return false;
                    text.changeFormats(linkTemplate.range().location, linkTemplate.range().length,
                                       [&](QTextCharFormat &format) { setLink(format, link); });
                }
                out.append(text);
            } else if (const auto *plain = dynamic_cast<const SKTextTemplateTag *>(tag.get())) {
                // Plain text tags inside a rich evaluation get an empty format.
                out.append(plain->text(), QTextCharFormat());
            }
            continue;
        }
        const auto *valueTag = dynamic_cast<const SKValueTemplateTag *>(tag.get());
        if (!valueTag)
            continue;
        const QVariant value =
            TemplateValue::valueForKeyPath(object, valueTag->keyPath(), index, evaluation.namedValues);
        if (tag->type() == SKTemplateTag::Value) {
            if (!value.isValid())
                continue;
            QTextCharFormat attributes;
            if (const auto *richValue = dynamic_cast<const SKRichValueTemplateTag *>(tag.get())) {
                // These are the formats found at the "<" of the value tag.
                attributes = richValue->attributes();
                if (const SKAttributeTemplate *linkTemplate = richValue->linkTemplate()) {
                    bool ok = true;
                    // The link is applied before `ok` is checked; on failure the whole evaluation
                    // is abandoned anyway.
                    setLink(attributes, attributeValue(*linkTemplate, object, index, evaluation, ok));
                    if (!ok)
                        return false;
                }
            }
            // The value is rendered in the tag's formats, with the link set or removed.
            out.append(TemplateValue::templateAttributedStringValueWithAttributes(value, attributes));
        } else if (!evaluateBlock(*tag, value, object, index, evaluation, evaluate)) {
            return false;
        }
    }
    return true;
}

QVariant attributeValue(const SKAttributeTemplate &attributeTemplate, const QVariant &object, qint64 index,
                        Evaluation &evaluation, bool &ok)
{
    // No tags gives an invalid value, which `setLink` treats as "no link".
    if (!attributeTemplate.templateTags())
        return {};
    QString text;
    if (!appendPlain(*attributeTemplate.templateTags(), object, index, text, evaluation)) {
        ok = false;
        return {};
    }
    // Attributes that are not URLs return the evaluated text as it is, even when empty.
    if (attributeTemplate.attributeClass() != SKAttributeTemplate::AttributeClass::Url)
        return text;
    // What the address may not hold as it is gets escaped; an address that
    // still does not parse (a broken escape, a bad host or port) is none.
    const QUrl url = QUrl::fromEncoded(TemplateText::percentEncodedAddress(text), QUrl::StrictMode);
    // An empty text gives an empty URL and so no link.
    if (!url.isValid() || url.isEmpty())
        return {};
    return url;
}

} // namespace

SKTemplateTagArray SKTemplateParser::arrayByParsingTemplateString(QStringView templateString, bool isSubtemplate)
{
    return tokenise(PlainSource{templateString}, isSubtemplate);
}

SKTemplateTagArray SKTemplateParser::arrayByParsingTemplateAttributedString(const RichText &templateText,
                                                                            bool isSubtemplate)
{
    return tokenise(RichSource{templateText, templateText.text()}, isSubtemplate);
}

std::optional<QString> SKTemplateParser::stringByParsingTemplateString(QStringView templateString,
                                                                       const QVariant &object,
                                                                       const QVariantMap &namedValues)
{
    // Checked here too because `tokenise` returns an empty array for overlong input, which would
    // evaluate to "" instead of nullopt.
    if (templateString.size() > kMaxTemplateLength)
        return std::nullopt;
    return stringFromTemplateArray(arrayByParsingTemplateString(templateString), object, 0, namedValues);
}

std::optional<RichText> SKTemplateParser::attributedStringByParsingTemplateAttributedString(
    const RichText &templateText, const QVariant &object, const QVariantMap &namedValues)
{
    if (templateText.length() > kMaxTemplateLength)
        return std::nullopt;
    return attributedStringFromTemplateArray(arrayByParsingTemplateAttributedString(templateText), object, 0,
                                             namedValues);
}

std::optional<QTextDocumentFragment> SKTemplateParser::attributedStringByParsingTemplateAttributedString(
    const QTextDocumentFragment &templateText, const QVariant &object, const QVariantMap &namedValues)
{
    // The fragment goes through RichText and back, so block formats of the template are not kept.
    const auto result =
        attributedStringByParsingTemplateAttributedString(RichText::fromFragment(templateText), object, namedValues);
    if (!result)
        return std::nullopt;
    return result->toFragment();
}

std::optional<QString> SKTemplateParser::stringFromTemplateArray(const SKTemplateTagArray &tags,
                                                                 const QVariant &object, qint64 index,
                                                                 const QVariantMap &namedValues)
{
    // Each call starts a fresh Evaluation at depth 0.
    Evaluation evaluation{namedValues};
    QString out;
    if (!appendPlain(tags, object, index, out, evaluation))
        return std::nullopt;
    return out;
}

std::optional<RichText> SKTemplateParser::attributedStringFromTemplateArray(const SKTemplateTagArray &tags,
                                                                            const QVariant &object, qint64 index,
                                                                            const QVariantMap &namedValues)
{
    Evaluation evaluation{namedValues};
    RichText out;
    if (!appendRich(tags, object, index, out, evaluation))
        return std::nullopt;
    return out;
}

QVariant SKTemplateParser::attributeFromTemplate(const SKAttributeTemplate &attributeTemplate, const QVariant &object,
                                                 qint64 index, const QVariantMap &namedValues)
{
    Evaluation evaluation{namedValues};
    // `ok` is not reported, so a nesting failure looks the same as no value.
    bool ok = true;
    return attributeValue(attributeTemplate, object, index, evaluation, ok);
}
