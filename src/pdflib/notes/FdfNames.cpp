/*
 * Maps note values to the names FDF and PDF use, and back, through three fixed tables indexed by
 * value. Writing an out-of-range value and reading an unknown name both fall back to the same
 * default index per table.
 */
#include "pdflib/notes/FdfNames.h"

#include <array>

namespace Fdf {

namespace {

constexpr std::array<QLatin1String, 5> kBorderStyles{QLatin1String("S"), QLatin1String("D"), QLatin1String("B"),
                                                     QLatin1String("I"), QLatin1String("U")};
constexpr std::array<QLatin1String, 6> kLineEndings{QLatin1String("None"),    QLatin1String("Square"),
                                                    QLatin1String("Circle"),  QLatin1String("Diamond"),
                                                    QLatin1String("OpenArrow"), QLatin1String("ClosedArrow")};
constexpr std::array<QLatin1String, 7> kIcons{QLatin1String("Comment"),      QLatin1String("Key"),
                                              QLatin1String("Note"),         QLatin1String("Note"),
                                              QLatin1String("NewParagraph"), QLatin1String("Paragraph"),
                                              QLatin1String("Insert")};

template<std::size_t N>
QLatin1String nameOf(const std::array<QLatin1String, N> &table, int value, int fallback)
{
    // A negative value, or one past the table's end, gives the fallback entry: borderStyleName(7)
    // gives "S".
    return value >= 0 && std::size_t(value) < N ? table[std::size_t(value)] : table[std::size_t(fallback)];
}

// Names compare exactly; the first entry of a name wins (icon "Note" is 2).
template<std::size_t N>
int valueOf(const std::array<QLatin1String, N> &table, QByteArrayView name, int fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The match is over the entry's Latin-1 bytes, so a name must reach here with its "#"
        // escapes already decoded.
        if (QByteArrayView(table[i].data(), table[i].size()) == name)
            return int(i);
    }
    return fallback;
}

} // namespace

void appendFDFName(QString &out, QLatin1String name)
{
    out += u'/';
    out += name;
}

QLatin1String borderStyleName(int style)
{
    return nameOf(kBorderStyles, style, 0);
}

int borderStyleFromName(QByteArrayView name)
{
    return valueOf(kBorderStyles, name, 0);
}

QLatin1String lineEndingName(int style)
{
    return nameOf(kLineEndings, style, 0);
}

int lineEndingFromName(QByteArrayView name)
{
    return valueOf(kLineEndings, name, 0);
}

QLatin1String iconName(int icon)
{
    // Unknown icons write and read as index 2, "Note". Index 3 also writes "Note", so it reads
    // back as 2.
    return nameOf(kIcons, icon, 2);
}

int iconFromName(QByteArrayView name)
{
    return valueOf(kIcons, name, 2);
}

int convertQuadding(int value)
{
    // Example: PDF quadding 2 (right) gives our 1, and our 1 (right) gives PDF's 2; -1, 0 and 3
    // all give 0.
    return value == 1 ? 2 : value == 2 ? 1 : 0;
}

} // namespace Fdf
