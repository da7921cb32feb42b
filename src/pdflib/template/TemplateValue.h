#pragma once

#include "pdflib/template/RichText.h"

#include <QStringView>
#include <QTextCharFormat>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// How values look to templates, and how templates find them.
//
// A value is a QVariant: no value ("nothing") is an invalid QVariant, the
// null object a QVariant holding nullptr. Objects are QVariantMaps (and
// QVariantHashes), QObjects (their properties) and anything else a QVariant
// holds; collections are QVariantLists, QStringLists and other sequential
// containers. Styled text is a RichText, a QTextDocumentFragment or a
// QTextDocument; PDF text is a PdfSelection or a QPdfSelection.
namespace TemplateValue {

// Values nested deeper than this are not looked into.
constexpr int kMaxNesting = 64;

// Numbers: not 0 (false counts as 0). Texts, styled texts, collections and
// maps: not empty. PDF selections: holding characters. Nothing and the null
// object: no. Anything else: yes.
bool isNotEmpty(const QVariant &value);
// Texts as they are; numbers as their shortest text ("3", "0.1", true "1");
// styled and PDF text by its characters; nothing and the null object "";
// collections and maps by a property-list description; a QObject by its
// "stringValue" or "string" property, else its class name.
QString templateStringValue(const QVariant &value);
// The value's text in `attributes`; styled text (and a PDF selection's) keeps
// its own formats over them.
RichText templateAttributedStringValueWithAttributes(const QVariant &value, const QTextCharFormat &attributes);

bool isCollection(const QVariant &value);
QVariantList elements(const QVariant &collection);

// The value at `keyPath` of `object`, or nothing. "#" is the 1-based item
// number `index` (nothing at 0), "#.path" a path of it; ".path" reads from
// `namedValues`, the only values outside the object a template can reach.
// Keys are map keys or QObject property names, split at "."; on a collection
// a key is looked up on every element (the null object where an element has
// none), and "@count", "@sum", "@avg", "@max", "@min", "@unionOfObjects",
// "@distinctUnionOfObjects", "@unionOfArrays", "@distinctUnionOfArrays",
// "@unionOfSets" and "@distinctUnionOfSets" apply to the path after them
// ("items.@sum.price"); a path after "@count" applies to the count. Numbers
// answer "self", "stringValue", "intValue", "integerValue", "doubleValue",
// "boolValue"; texts "self" and "length".
QVariant valueForKeyPath(const QVariant &object, QStringView keyPath, qint64 index, const QVariantMap &namedValues);

} // namespace TemplateValue
