/*
 * Builds value transformers, which pair a forward function over QVariant with an optional reverse
 * one. It offers an element transformer lifted to lists, a radio flag that maps one integer to 1
 * and back, and a note-type-to-image lookup. The list form reuses transformedArray in both
 * directions, and the image form is one-way.
 */
#include "pdfext/foundation/ValueTransformers.h"

#include "util/VariantNumber.h"

#include <QHash>

namespace Transformer {

QVariantList transformedArray(const QVariant &value, const Function &function)
{
    QVariantList out;
    // Any type other than a variant list or a string list gives an empty list rather than an
    // error.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return out;
    const QVariantList list = value.toList();
    out.reserve(list.size());
    for (const QVariant &element : list) {
        const QVariant result = function(element);
        // An invalid result becomes a null-pointer variant, so the output keeps one entry per
        // input: three inputs always give three outputs.
        out << (result.isValid() ? result : QVariant::fromValue(nullptr));
    }
    return out;
}

ValueTransformer arrayTransformer(const ValueTransformer &element)
{
    // An element transformer that tests false gives an empty transformer. The reverse is set only
    // when the element has one.
    if (!element)
        return {};
    ValueTransformer array;
    array.forward = [f = element.forward](const QVariant &v) { return QVariant(transformedArray(v, f)); };
    if (element.reverse)
        array.reverse = [r = element.reverse](const QVariant &v) { return QVariant(transformedArray(v, r)); };
    return array;
}

ValueTransformer radioTransformer(qint64 target)
{
    // Forward gives 1 when the value equals target, else 0. Reverse gives target for 1, else 0.
    // With target 3, the value 3 goes forward to 1, and 1 comes back as 3.
    return {
        [target](const QVariant &v) { return QVariant(qint64(VariantNumber::integerValue(v) == target ? 1 : 0)); },
        [target](const QVariant &v) { return QVariant(VariantNumber::integerValue(v) == 1 ? target : qint64(0)); },
    };
}

QString typeImageName(const QVariant &type)
{
    // The note types are the notes' own type texts: the PDF subtype names,
    // with "Note" for anchored notes and "Markup" for plain markup.
    static const QHash<QString, QString> names = {
        {QStringLiteral("FreeText"), QStringLiteral("TextNote")},
        {QStringLiteral("Note"), QStringLiteral("AnchoredNote")},
        {QStringLiteral("Text"), QStringLiteral("AnchoredNote")},
        {QStringLiteral("Circle"), QStringLiteral("CircleNote")},
        {QStringLiteral("Square"), QStringLiteral("SquareNote")},
        {QStringLiteral("Highlight"), QStringLiteral("HighlightNote")},
        {QStringLiteral("Markup"), QStringLiteral("HighlightNote")},
        {QStringLiteral("Underline"), QStringLiteral("UnderlineNote")},
        {QStringLiteral("StrikeOut"), QStringLiteral("StrikeOutNote")},
        {QStringLiteral("Line"), QStringLiteral("LineNote")},
        {QStringLiteral("Ink"), QStringLiteral("InkNote")},
    };
    // Non-text values, and texts missing from the table, give an empty name.
    if (type.typeId() != QMetaType::QString)
        return {};
    return names.value(type.toString());
}

ValueTransformer typeImageTransformer(std::function<QVariant(const QString &name)> imageNamed)
{
    return {[imageNamed = std::move(imageNamed)](const QVariant &v) {
                const QString name = typeImageName(v);
                // An empty name or a missing lookup gives an invalid variant. The reverse
                // direction is left empty.
                return name.isEmpty() || !imageNamed ? QVariant() : imageNamed(name);
            },
            {}};
}

} // namespace Transformer
