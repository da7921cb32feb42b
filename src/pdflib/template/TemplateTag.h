#pragma once

#include "pdflib/template/RichText.h"
#include "util/TextRange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <memory>
#include <optional>
#include <variant>

// The pieces a parsed template is made of. Plain and rich (styled) templates
// have parallel classes; a template is an ordered array of tags. Sub-templates
// (collection items and separators, condition branches) and link templates
// are parsed when first asked for and kept; tags are used on one thread at a
// time.
class SKTemplateTag;
using SKTemplateTagArray = QList<std::shared_ptr<SKTemplateTag>>;

class SKTemplateTag {
public:
    enum Type { Value = 0, Collection = 1, Condition = 2, Text = 3 };
    virtual ~SKTemplateTag() = default;
    virtual int type() const { return -1; }
};

// An attribute value written as a template: the link of a stretch of rich
// text. Evaluating it gives a string or, for an address, a URL.
class SKAttributeTemplate {
public:
    enum class AttributeClass { None, String, Url };

    SKAttributeTemplate() = default;
    SKAttributeTemplate(SKTemplateTagArray tags, TextRange range, AttributeClass attributeClass)
        : m_template(std::move(tags)), m_range(range), m_class(attributeClass)
    {
    }
    const std::optional<SKTemplateTagArray> &templateTags() const { return m_template; }
    TextRange range() const { return m_range; }
    AttributeClass attributeClass() const { return m_class; }

    // From a link value over `range`: nothing when the value is neither text
    // nor an address, or its text holds no tag but literal text. A link in
    // Qt's text is an anchor's href, an address, so the template made gives
    // back an address (Url) whether the href was stored as text or as a QUrl.
    static std::optional<SKAttributeTemplate> fromLinkValue(const QVariant &value, TextRange range);

private:
    std::optional<SKTemplateTagArray> m_template;
    TextRange m_range;
    AttributeClass m_class = AttributeClass::None;
};

class SKValueTemplateTag : public SKTemplateTag {
public:
    explicit SKValueTemplateTag(const QString &keyPath) : m_keyPath(keyPath) {}
    int type() const override { return Value; }
    const QString &keyPath() const { return m_keyPath; }

private:
    QString m_keyPath;
};

class SKRichValueTemplateTag : public SKValueTemplateTag {
public:
    SKRichValueTemplateTag(const QString &keyPath, const QTextCharFormat &attributes)
        : SKValueTemplateTag(keyPath), m_attributes(attributes)
    {
    }
    const QTextCharFormat &attributes() const { return m_attributes; }
    // The link of its attributes as a template; nothing for no link or a
    // plain one.
    const SKAttributeTemplate *linkTemplate() const;

private:
    QTextCharFormat m_attributes;
    mutable std::optional<SKAttributeTemplate> m_linkTemplate;
};

class SKCollectionTemplateTag : public SKValueTemplateTag {
public:
    SKCollectionTemplateTag(const QString &keyPath, const QString &itemTemplateString,
                            const std::optional<QString> &separatorTemplateString)
        : SKValueTemplateTag(keyPath), m_itemString(itemTemplateString), m_separatorString(separatorTemplateString)
    {
    }
    int type() const override { return Collection; }
    const QString &itemTemplateString() const { return m_itemString; }
    const std::optional<QString> &separatorTemplateString() const { return m_separatorString; }
    const SKTemplateTagArray &itemTemplate() const;
    // Nothing when written without a separator.
    const std::optional<SKTemplateTagArray> &separatorTemplate() const;

private:
    QString m_itemString;
    std::optional<QString> m_separatorString;
    mutable std::optional<SKTemplateTagArray> m_item;
    mutable std::optional<std::optional<SKTemplateTagArray>> m_separator;
};

// Derives from the value tag, not from the plain collection.
class SKRichCollectionTemplateTag : public SKValueTemplateTag {
public:
    SKRichCollectionTemplateTag(const QString &keyPath, const RichText &itemTemplateAttributedString,
                                const std::optional<RichText> &separatorTemplateAttributedString)
        : SKValueTemplateTag(keyPath), m_itemString(itemTemplateAttributedString),
          m_separatorString(separatorTemplateAttributedString)
    {
    }
    int type() const override { return Collection; }
    const RichText &itemTemplateAttributedString() const { return m_itemString; }
    const std::optional<RichText> &separatorTemplateAttributedString() const { return m_separatorString; }
    const SKTemplateTagArray &itemTemplate() const;
    const std::optional<SKTemplateTagArray> &separatorTemplate() const;

private:
    RichText m_itemString;
    std::optional<RichText> m_separatorString;
    mutable std::optional<SKTemplateTagArray> m_item;
    mutable std::optional<std::optional<SKTemplateTagArray>> m_separator;
};

class SKConditionTemplateTag : public SKValueTemplateTag {
public:
    // The operator after the key path.
    enum MatchType {
        None = 0,          // the value is not empty
        Equal = 1,         // "="
        Contain = 2,       // "~"
        Smaller = 3,       // "<"
        SmallerOrEqual = 4, // "<="
        Larger = 5,        // "!<="
        LargerOrEqual = 6, // "!<"
        NotEqual = 7,      // "!="
        NotContain = 8,    // "!~"
    };
    // A branch as written (plain or rich), or parsed.
    using Subtemplate = std::variant<QString, RichText, SKTemplateTagArray>;

    SKConditionTemplateTag(const QString &keyPath, int matchType, const QStringList &matchStrings,
                           const QStringList &subtemplates)
        : SKConditionTemplateTag(keyPath, matchType, matchStrings,
                                 QList<Subtemplate>(subtemplates.begin(), subtemplates.end()))
    {
    }
    int type() const override { return Condition; }
    int matchType() const { return m_matchType; }
    const QStringList &matchStrings() const { return m_matchStrings; }
    qsizetype countOfSubtemplates() const { return m_subtemplates.size(); }
    // Branch `index`, parsed on first request; an empty array outside.
    const SKTemplateTagArray &objectInSubtemplatesAtIndex(qsizetype index) const;

protected:
    SKConditionTemplateTag(const QString &keyPath, int matchType, const QStringList &matchStrings,
                           QList<Subtemplate> subtemplates)
        : SKValueTemplateTag(keyPath), m_matchType(matchType), m_matchStrings(matchStrings),
          m_subtemplates(std::move(subtemplates))
    {
    }

private:
    int m_matchType;
    QStringList m_matchStrings;
    mutable QList<Subtemplate> m_subtemplates;
};

// Differs from the plain condition only in that its branches are rich text.
class SKRichConditionTemplateTag : public SKConditionTemplateTag {
public:
    SKRichConditionTemplateTag(const QString &keyPath, int matchType, const QStringList &matchStrings,
                               const QList<RichText> &subtemplates)
        : SKConditionTemplateTag(keyPath, matchType, matchStrings,
                                 QList<Subtemplate>(subtemplates.begin(), subtemplates.end()))
    {
    }
};

class SKTextTemplateTag : public SKTemplateTag {
public:
    explicit SKTextTemplateTag(const QString &text) : m_text(text) {}
    int type() const override { return Text; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    void appendText(QStringView text) { m_text += text; }

private:
    QString m_text;
};

class SKRichTextTemplateTag : public SKTemplateTag {
public:
    explicit SKRichTextTemplateTag(const RichText &attributedText) : m_text(attributedText) {}
    int type() const override { return Text; }
    const RichText &attributedText() const { return m_text; }
    void setAttributedText(const RichText &text) { m_text = text; }
    void appendAttributedText(const RichText &text) { m_text.append(text); }
    // The links of its text written as templates, in order; nothing when it
    // has none. Made on first request (after trimming, so the ranges are
    // those of the final text).
    const QList<SKAttributeTemplate> *linkTemplates() const;

private:
    RichText m_text;
    mutable std::optional<QList<SKAttributeTemplate>> m_linkTemplates;
};
