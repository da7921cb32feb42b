#pragma once

#include <QString>
#include <QTextDocumentFragment>
#include <QVariant>
#include <functional>
#include <optional>

// Value transformers as functions: a map from one value to another and,
// where allowed, back; they can be registered under a name and looked up.
namespace Transformer {

using Function = std::function<QVariant(const QVariant &)>;

struct ValueTransformer {
    Function forward;
    Function reverse; // empty: one way only

    // False for the absent transformer.
    explicit operator bool() const { return bool(forward); }
    bool allowsReverseTransformation() const { return bool(reverse); }
};

// A list of the same length, each element through `function`; where the
// result is nothing the element is the null placeholder
// (QVariant::fromValue(nullptr)), so positions stay aligned. A value that is
// not a list gives an empty list.
QVariantList transformedArray(const QVariant &value, const Function &function);

// Applies `element` to each element of a list; it runs backwards when the
// element transformer does. Nothing for nothing.
ValueTransformer arrayTransformer(const ValueTransformer &element);

// For one radio button of a group bound to an integer setting: forward, 1
// when the value's integer is `target`, else 0; back, `target` for 1, else 0.
ValueTransformer radioTransformer(qint64 target);

// The picture name of a note type ("TextNote", "AnchoredNote", "CircleNote",
// "SquareNote", "HighlightNote", "UnderlineNote", "StrikeOutNote",
// "LineNote", "InkNote"); empty for anything else.
QString typeImageName(const QVariant &type);
// Note type → the picture `imageNamed` gives for its name; nothing for a
// value that is not a text naming a note type. One way only.
ValueTransformer typeImageTransformer(std::function<QVariant(const QString &name)> imageNamed);

// ---- transformers by name (main thread) ----

// Registers `transformer` under `name`, replacing any there; the absent
// transformer takes the name away.
void setValueTransformer(const ValueTransformer &transformer, const QString &name);
// The transformer registered under `name`; the absent one when none is.
ValueTransformer valueTransformerForName(const QString &name);
// arrayTransformer over the transformer registered under `name`; the absent
// one when none is.
ValueTransformer arrayTransformerForName(const QString &name);
// Registers "SKTypeImage" (typeImageTransformer over `imageNamed`),
// "SKIsZero", "SKIsOne" and "SKIsTwo" (radio transformers for 0, 1 and 2),
// replacing earlier ones. Nothing at start-up calls it: until something
// does, those names find nothing.
void registerCustomTransformers(std::function<QVariant(const QString &name)> imageNamed);
// Styled text holding the picture that the transformer registered as
// "SKTypeImage" gives for the note type (kept per type once made); nothing
// while no such transformer is registered or it gives no picture.
std::optional<QTextDocumentFragment> typeIcon(const QString &type);

} // namespace Transformer
