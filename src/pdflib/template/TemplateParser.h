#pragma once

#include "pdflib/template/RichText.h"
#include "pdflib/template/TemplateTag.h"

#include <QStringView>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// A small template language that turns values into text or styled text:
//   <$key.path/>                          the value at the path
//   <$items>item<?$items>separator</$items>   each element of a collection
//   <$path?>then<?$path?>else</$path?>    whether the value is not empty
//   <$path=x?>a<?$path=y?>b<?$path?>c</$path?>   comparisons ("=", "~", "<",
//                                         "<=", "!<=", "!<", "!=", "!~")
// Text that forms no tag stays as written. A line holding only a block tag
// (collection or condition) leaves no line in the output.
//
// Evaluating never reads outside what it is given: the object, and for key
// paths beginning with "." the named values the caller hands in (the date,
// the program's version). A template over kMaxTemplateLength characters, or
// blocks nested deeper than kMaxNesting, give nothing.
class SKTemplateParser {
public:
    static constexpr qsizetype kMaxTemplateLength = 1 << 20;
    static constexpr int kMaxNesting = 64;

    // The tags of a template; an empty array for one that is too long.
    // Sub-templates (collection items and separators, condition branches)
    // keep blanks that top-level texts lose (see the trimming rule).
    static SKTemplateTagArray arrayByParsingTemplateString(QStringView templateString, bool isSubtemplate = false);
    static SKTemplateTagArray arrayByParsingTemplateAttributedString(const RichText &templateText,
                                                                     bool isSubtemplate = false);

    static std::optional<QString> stringByParsingTemplateString(QStringView templateString, const QVariant &object,
                                                                const QVariantMap &namedValues = {});
    static std::optional<RichText> attributedStringByParsingTemplateAttributedString(
        const RichText &templateText, const QVariant &object, const QVariantMap &namedValues = {});
    static std::optional<QTextDocumentFragment> attributedStringByParsingTemplateAttributedString(
        const QTextDocumentFragment &templateText, const QVariant &object, const QVariantMap &namedValues = {});

    // `index` numbers the items of a collection from 1; 0 at the top level.
    static std::optional<QString> stringFromTemplateArray(const SKTemplateTagArray &tags, const QVariant &object,
                                                          qint64 index, const QVariantMap &namedValues = {});
    static std::optional<RichText> attributedStringFromTemplateArray(const SKTemplateTagArray &tags,
                                                                     const QVariant &object, qint64 index,
                                                                     const QVariantMap &namedValues = {});
    // A string, a QUrl for an address template (nothing when the text is no
    // valid address), or nothing.
    static QVariant attributeFromTemplate(const SKAttributeTemplate &attributeTemplate, const QVariant &object,
                                          qint64 index, const QVariantMap &namedValues = {});
};
