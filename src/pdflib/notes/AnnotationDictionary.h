#pragma once

// Only the shared-pointer interface of libqpdf, not its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDFObjectHandle.hh>

#include <QFont>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

// Reading one annotation dictionary of libqpdf into a note property map,
// for the FDF reader and the reader of a PDF file's annotations.
class QPDF;

namespace AnnotationDictionary {

// Thrown when an input goes past the readers' bounds; the whole read then
// gives nothing.
struct TooLarge : std::runtime_error {
    TooLarge() : std::runtime_error("annotation data past the reader's bounds") {}
};

// Most annotations read from one file, and array entries looked at in one
// file: the same array may be referred to any number of times, so the count
// is of entries read, not of bytes.
inline constexpr int kMaxAnnotations = 100000;
inline constexpr qint64 kMaxEntries = 4 << 20;

// What one file's read may still look at.
struct Budget {
    qint64 entries = kMaxEntries;
    // Takes `n` entries; throws TooLarge past the bound.
    void take(qint64 n)
    {
        entries -= n;
        if (n < 0 || entries < 0)
            throw TooLarge();
    }
    // An array's size, taken.
    int count(QPDFObjectHandle array)
    {
        const int n = array.getArrayNItems();
        take(n);
        return n;
    }
};

// The first hundred of the reader's warnings appended to `warnings` (a
// broken file can give one per byte); nothing without a list.
void collectWarnings(QPDF &reader, QStringList *warnings);

enum class Source {
    FDF, // a note must carry its page as an integer "Page"; note kinds only
    PDF, // the page is the one holding it; links and widgets are kept too
};

// The note kinds: free text, text, anchored, circle, square, the three
// markups, line and ink.
bool isNoteKind(const QString &type);

// The properties of `annotation`, or nothing when it is refused: no
// dictionary, "Type" not /Annot (a PDF file may leave it out), no name
// "Subtype", no "Rect" array, a type outside the note kinds (and links and
// widgets, in a PDF file), or no integer "Page" (FDF). A text annotation
// becomes an anchored note.
std::optional<QVariantMap> read(QPDFObjectHandle annotation, Source source, Budget &budget);

// The font of a default-appearance text ("/Helv 12 Tf 0 g"): the name and
// size just before its first "Tf", which must not end the text; "#xx"
// escapes in the name are decoded ("/DejaVu#20Sans"). A name no
// installed font has gives the default free-text font at that size.
std::optional<QFont> fontFromDefaultAppearance(const QString &da);

} // namespace AnnotationDictionary
