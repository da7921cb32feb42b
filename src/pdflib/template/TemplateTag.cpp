/*
 * Builds, on first request, the parsed forms that tags keep as raw text, and stores each in a
 * mutable optional member so later calls reuse it. Collection items, separators and condition
 * branches are parsed as sub-templates, keeping their blanks. Link values are percent-decoded and
 * parsed as top-level templates. A cache that holds a "nothing" result, such as an empty link
 * template or an absent separator, is also filled once, so that case is not parsed again.
 */
#include "pdflib/template/TemplateTag.h"

#include "pdflib/template/TemplateParser.h"

#include <QUrl>

std::optional<SKAttributeTemplate> SKAttributeTemplate::fromLinkValue(const QVariant &value, TextRange range)
{
    // A link is an address: its text is read with the escapes taken out, so
    // "<$" written into an address is a tag again.
    QString text;
    // A QUrl is taken in its encoded form and then decoded, so the same address gives the same
    // text whether it was stored as a QUrl or as a string.
    if (value.metaType() == QMetaType::fromType<QUrl>())
        text = QUrl::fromPercentEncoding(value.toUrl().toEncoded());
    else if (value.metaType() == QMetaType::fromType<QString>())
        text = QUrl::fromPercentEncoding(value.toString().toUtf8());
    else
        return std::nullopt;
    SKTemplateTagArray tags = SKTemplateParser::arrayByParsingTemplateString(text);
    if (tags.isEmpty() || (tags.size() == 1 && tags.first()->type() == SKTemplateTag::Text))
        return std::nullopt;
    return SKAttributeTemplate(std::move(tags), range, AttributeClass::Url);
}

const SKAttributeTemplate *SKRichValueTemplateTag::linkTemplate() const
{
    // A link that gives no template is cached as a default SKAttributeTemplate, whose
    // templateTags() is nullopt, so it is not parsed again and the return below turns it into
    // nullptr.
    if (!m_linkTemplate)
        m_linkTemplate = SKAttributeTemplate::fromLinkValue(RichLink::value(m_attributes), {}).value_or(
            SKAttributeTemplate());
    return m_linkTemplate->templateTags() ? &*m_linkTemplate : nullptr;
}

const SKTemplateTagArray &SKCollectionTemplateTag::itemTemplate() const
{
    if (!m_item)
        m_item = SKTemplateParser::arrayByParsingTemplateString(m_itemString, true);
    return *m_item;
}

const std::optional<SKTemplateTagArray> &SKCollectionTemplateTag::separatorTemplate() const
{
    // The outer optional only marks the cache as filled; the inner nullopt stands for a tag
    // written without a separator.
    if (!m_separator)
        m_separator = m_separatorString ? std::optional(SKTemplateParser::arrayByParsingTemplateString(
                                              *m_separatorString, true))
                                        : std::nullopt;
    return *m_separator;
}

const SKTemplateTagArray &SKRichCollectionTemplateTag::itemTemplate() const
{
    if (!m_item)
        m_item = SKTemplateParser::arrayByParsingTemplateAttributedString(m_itemString, true);
    return *m_item;
}

const std::optional<SKTemplateTagArray> &SKRichCollectionTemplateTag::separatorTemplate() const
{
    if (!m_separator)
        m_separator = m_separatorString ? std::optional(SKTemplateParser::arrayByParsingTemplateAttributedString(
                                              *m_separatorString, true))
                                        : std::nullopt;
    return *m_separator;
}

const SKTemplateTagArray &SKConditionTemplateTag::objectInSubtemplatesAtIndex(qsizetype index) const
{
    static const SKTemplateTagArray none;
    // An index outside the branches gets one shared static empty array rather than a parse.
    if (index < 0 || index >= m_subtemplates.size())
        return none;
    Subtemplate &entry = m_subtemplates[index];
    // The raw branch is replaced in place by its parsed array, so a later call finds the array
    // alternative and skips both branches here.
    if (const auto *text = std::get_if<QString>(&entry))
        entry = SKTemplateParser::arrayByParsingTemplateString(*text, true);
    else if (const auto *rich = std::get_if<RichText>(&entry))
        entry = SKTemplateParser::arrayByParsingTemplateAttributedString(*rich, true);
    // Cannot throw: each branch above has just stored an array, or the entry already held one.
    return std::get<SKTemplateTagArray>(entry);
}

const QList<SKAttributeTemplate> *SKRichTextTemplateTag::linkTemplates() const
{
    if (!m_linkTemplates) {
        QList<SKAttributeTemplate> made;
        // Runs of one link value, which may span several format runs.
        const QList<RichText::Run> &runs = m_text.runs();
        // Groups neighbouring runs that share one link value. For runs with links A, A, none, B
        // this gives the groups [0,1], [2] and [3], and the group without a link makes no
        // template.
        for (qsizetype i = 0; i < runs.size();) {
            const QVariant link = RichLink::value(runs[i].format);
            qsizetype j = i + 1;
            while (j < runs.size() && RichLink::value(runs[j].format) == link)
                ++j;
            if (link.isValid()) {
                // Spans from the first run's start to the last run's end: runs {start 0, length 4}
                // and {start 4, length 3} give {0, 7}.
                const TextRange range{runs[i].start, runs[j - 1].start + runs[j - 1].length - runs[i].start};
                if (auto linkTemplate = SKAttributeTemplate::fromLinkValue(link, range))
                    made << std::move(*linkTemplate);
            }
            i = j;
        }
        m_linkTemplates = std::move(made);
    }
    // An empty list is cached too, so text without template links is scanned once and then returns
    // nullptr.
    return m_linkTemplates->isEmpty() ? nullptr : &*m_linkTemplates;
}
