/*
 * Builds value transformers as pairs of forward and reverse functions, and keeps a named table of
 * them behind a mutex. arrayTransformer wraps an element transformer so that each list element
 * goes through it. radioTransformer maps an integer setting to a 0/1 button state and back.
 * typeImageTransformer turns a note type string into a picture through a lookup the caller
 * supplies. registerCustomTransformers fills the table under four names, and typeIcon looks up the
 * one under "SKTypeImage", so it finds nothing until registration has run.
 */
#include "pdflib/values/ValueTransformers.h"

#include "util/AttributedStringExt.h"
#include "util/NoteTypes.h"

#include "util/VariantNumber.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMutex>

namespace Transformer {

QVariantList transformedArray(const QVariant &value, const Function &function)
{
    QVariantList out;
    // Only a variant list or a string list counts as a list; any other value, an invalid one
    // included, yields an empty list rather than a list of one element.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return out;
    const QVariantList list = value.toList();
    out.reserve(list.size());
    for (const QVariant &element : list) {
        const QVariant result = function(element);
        // An invalid result becomes a null-pointer variant so the output keeps the input's length
        // and positions: three inputs whose middle one maps to nothing still give three elements.
        out << (result.isValid() ? result : QVariant::fromValue(nullptr));
    }
    return out;
}

ValueTransformer arrayTransformer(const ValueTransformer &element)
{
    // An absent element transformer gives the absent array transformer, not one that maps every
    // list to nulls.
    if (!element)
        return {};
    ValueTransformer array;
    // The element function is captured by value, so a later change to the registry does not alter
    // an array transformer already built.
    array.forward = [f = element.forward](const QVariant &v) { return QVariant(transformedArray(v, f)); };
    // The array transformer can run backwards only when the element transformer can.
    if (element.reverse)
        array.reverse = [r = element.reverse](const QVariant &v) { return QVariant(transformedArray(v, r)); };
    return array;
}

ValueTransformer radioTransformer(qint64 target)
{
    // With target 2, forward gives 1 for a stored 2 and 0 for 0 or 1; reverse gives 2 for a button
    // state of 1 and 0 for anything else.
    return {
        [target](const QVariant &v) { return QVariant(qint64(VariantNumber::integerValue(v) == target ? 1 : 0)); },
        [target](const QVariant &v) { return QVariant(VariantNumber::integerValue(v) == 1 ? target : qint64(0)); },
    };
}

QString typeImageName(const QVariant &type)
{
    // Built once, on the first call; some note types share a picture, such as kAnchored and kText,
    // or kHighlight and kMarkup.
    static const QHash<QString, QString> names = {
        {NoteType::kFreeText, QStringLiteral("TextNote")},
        {NoteType::kAnchored, QStringLiteral("AnchoredNote")},
        {NoteType::kText, QStringLiteral("AnchoredNote")},
        {NoteType::kCircle, QStringLiteral("CircleNote")},
        {NoteType::kSquare, QStringLiteral("SquareNote")},
        {NoteType::kHighlight, QStringLiteral("HighlightNote")},
        {NoteType::kMarkup, QStringLiteral("HighlightNote")},
        {NoteType::kUnderline, QStringLiteral("UnderlineNote")},
        {NoteType::kStrikeOut, QStringLiteral("StrikeOutNote")},
        {NoteType::kLine, QStringLiteral("LineNote")},
        {NoteType::kInk, QStringLiteral("InkNote")},
    };
    // A value that is not a string gives no name, even if it could be converted to text.
    if (type.typeId() != QMetaType::QString)
        return {};
    return names.value(type.toString());
}

ValueTransformer typeImageTransformer(std::function<QVariant(const QString &name)> imageNamed)
{
    return {[imageNamed = std::move(imageNamed)](const QVariant &v) {
                const QString name = typeImageName(v);
                // No lookup is made for an unknown type or when no lookup function was given; both
                // give an invalid variant, which transformedArray turns into the null placeholder.
                return name.isEmpty() || !imageNamed ? QVariant() : imageNamed(name);
            },
            {}};
}

namespace {

// The mutex and the table sit together so that every read and write of the table goes through the
// same lock.
struct ValueTransformersRegistry {
    QMutex lock;
    QHash<QString, ValueTransformer> byName;
};

ValueTransformersRegistry &valueTransformersRegistry()
{
    static ValueTransformersRegistry shared;
    return shared;
}

} // namespace

void setValueTransformer(const ValueTransformer &transformer, const QString &name)
{
    ValueTransformersRegistry &r = valueTransformersRegistry();
    QMutexLocker lock(&r.lock);
    // Registering the absent transformer removes the name instead of storing an entry that would
    // look present.
    if (transformer)
        r.byName.insert(name, transformer);
    else
        r.byName.remove(name);
}

ValueTransformer valueTransformerForName(const QString &name)
{
    ValueTransformersRegistry &r = valueTransformersRegistry();
    QMutexLocker lock(&r.lock);
    // Returns a copy, so the caller can use it after the lock is released; an unknown name gives a
    // default-constructed, absent transformer.
    return r.byName.value(name);
}

ValueTransformer arrayTransformerForName(const QString &name)
{
    // An unknown name stays absent, because arrayTransformer passes absence through.
    return arrayTransformer(valueTransformerForName(name));
}

void registerCustomTransformers(std::function<QVariant(const QString &name)> imageNamed)
{
    // Each call replaces any earlier entry under these four names.
    setValueTransformer(typeImageTransformer(std::move(imageNamed)), QStringLiteral("SKTypeImage"));
    setValueTransformer(radioTransformer(0), QStringLiteral("SKIsZero"));
    setValueTransformer(radioTransformer(1), QStringLiteral("SKIsOne"));
    setValueTransformer(radioTransformer(2), QStringLiteral("SKIsTwo"));
}

namespace {

// A picture handed over as a value, at twice its size in points so that it
// stays sharp on a doubled screen; null for anything else.
QImage pictureOf(const QVariant &value, QSizeF *points)
{
    QImage picture;
    if (value.typeId() == QMetaType::QImage) {
        picture = value.value<QImage>();
        *points = picture.deviceIndependentSize();
    } else if (value.typeId() == QMetaType::QPixmap) {
        picture = value.value<QPixmap>().toImage();
        *points = picture.deviceIndependentSize();
    } else if (value.typeId() == QMetaType::QIcon) {
        const QIcon icon = value.value<QIcon>();
        // An icon that lists no sizes is drawn at 16×16 points.
        const QSize size = icon.availableSizes().value(0, QSize(16, 16));
        // Asked for at device pixel ratio 2, so the image has about twice the pixels of the size
        // in points kept in *points.
        picture = icon.pixmap(size, 2.0).toImage();
        *points = QSizeF(size);
    }
    // For any other type the image stays null and *points is left as it was.
    return picture;
}

// What typeIcon keeps per note type: the attachment address of its picture and the picture's size
// in points.
struct TypeIconEntry {
    QString address;
    QSizeF size;
};

} // namespace

std::optional<QTextDocumentFragment> typeIcon(const QString &type)
{
    // Entries last for the program's life, so a type's icon stays as first made even if
    // "SKTypeImage" is registered again later.
    static QHash<QString, TypeIconEntry> cache;
    auto found = cache.constFind(type);
    if (found == cache.constEnd()) {
        const ValueTransformer transformer =
            valueTransformerForName(QStringLiteral("SKTypeImage"));
        // Nothing is cached on this path, so a call made after registration tries again.
        if (!transformer)
            return std::nullopt;
        QSizeF points;
        const QImage picture = pictureOf(transformer.forward(type), &points);
        const QString address = AttributedString::attachmentAddress(picture);
        // An empty address counts as no picture and is not cached, so the next call repeats the
        // lookup.
        if (address.isEmpty())
            return std::nullopt;
        found = cache.insert(type, TypeIconEntry{address, points});
    }
    return AttributedString::attachmentFragment(found->address, found->size);
}


} // namespace Transformer
