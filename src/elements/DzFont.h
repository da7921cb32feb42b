#pragma once

#include <QList>
#include <QString>
#include <memory>

// One entry of the font-size table: a size in points, its height in mm and
// the key the size menus show ("46 磅" in the interface language).
//
// The tables are built once per process on first use and never change
// afterwards, so any thread may read them once built.
class DzFont {
public:
    using Ptr = std::shared_ptr<const DzFont>;
    using List = QList<Ptr>;

    DzFont() = default;

    const QString &fontKey() const { return m_fontKey; }
    void setFontKey(const QString &v) { m_fontKey = v; }
    double fontPound() const { return m_fontPound; }
    void setFontPound(double v) { m_fontPound = v; }
    // Millimetres, kept at single precision.
    double mmValue() const { return m_mmValue; }
    void setMmValue(double v) { m_mmValue = v; }

    // A new entry for a size in points; its mm value is computed from it.
    static Ptr fontWithSzie(double size, const QString &key);

    // The 68 sizes of the size menus and of automatic sizing.
    static const List &fontArray();
    // Every whole size from 1 to 288 points.
    static const List &fontArrayByUnAutoSize();

    // The first main-table entry with that key; null when none has it.
    static Ptr fontWithKey(const QString &key);

    // The main-table entry for a height in mm: one within 0.09 mm, else the
    // first within half a millimetre, else the one two places below the first
    // larger entry. Heights beyond the ends answer the end entries.
    static Ptr fontWithRealHeight(double height);
    // The same rule over the dense table; the flag does not change the result.
    static Ptr fontWithRealHeight(double height, bool isUnAutoSize);

    // The binary-search step of that rule: a position within 0.09 mm, or -1.
    static int compareWithFontHeight(double height);
    static int compareWithFontHeight(double height, bool isUnAutoSize);

private:
    QString m_fontKey;
    double m_fontPound = 0;
    double m_mmValue = 0;
};
