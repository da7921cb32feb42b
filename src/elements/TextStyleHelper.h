#pragma once

#include "elements/AttributedText.h"
#include "elements/ExcelFormatInfo.h"
#include "util/StringExt.h"

#include <QList>
#include <QString>

// The codec between a text element's run lists and styled text.
//
// A run list is a text of items, each ending ";", fields separated by ",":
// style runs "loc,len,bold,underline,italic", size runs "loc,len,size,name"
// (size in dots at the label's resolution, two decimals) and name runs
// "loc,len,name". The three lists of one text travel joined with "&".
//
// Positions count UTF-16 units either in the shown text (a data placeholder
// counts with the length of its value) or in placeholder positions (each
// placeholder is one tag character, as in the editor).
class TextStyleHelper {
public:
    // The name the run lists give the interface font, and its other spelling
    // that is written under that name.
    static QString systemFontName();
    static QString pingFangFontName();
    // The font a styled text starts in when the lists give no other.
    static QFont defaultFont(double pointSize);

    // Run lists of a styled text in the editor's form: isExcel picks
    // placeholder positions (a tag is one character), else shown positions
    // (a tag spans the text it shows).
    static QString featchTextFormatByIsExcel(bool isExcel, const AttributedText &textStorage);
    static QString featchFontSizeFormatByIsExcel(bool isExcel, const AttributedText &textStorage);
    static QString featchFontNameFormatByIsExcel(bool isExcel, const AttributedText &textStorage);

    // The data placeholders of a text in order, with their values on record 1
    // of the edited label's data table (or of `cells`).
    static QList<ExcelFormatInfo> parseTextFormat(const QString &textDataFormat);
    static QList<ExcelFormatInfo> parseTextFormat(const QString &textDataFormat, const String::CellLookup &cells);

    // The editor's form of a text with placeholders: every placeholder one
    // tag showing its value on the current record, styled by the "&"-joined
    // placeholder-position lists; empty when the lists hold no run at all.
    static AttributedText makeTextStorageWithTextDataFormat(const QString &textDataFormat,
                                                            const QString &excelTextFormat);
    static AttributedText makeTextStorageWithTextDataFormat(const QString &textDataFormat,
                                                            const QString &excelTextFormat,
                                                            const String::CellLookup &cells, int row);

    // Shown-position lists ("&"-joined) of a data-bound text for the current
    // record; a list that is empty stays empty.
    static QString makeTextFormatWith(const QString &textDataFormat, const QString &excelTextDataFormat);
    static QString makeTextFormatWith(const QString &textDataFormat, const QString &excelTextDataFormat,
                                      const String::CellLookup &cells, int row);

    // The text styled by "&"-joined lists, starting from the default font at
    // 66 (every run carries its font family and size).
    static AttributedText getTextViewAttributeBy(const QString &text, const QString &textFormatAndFontSizeFormat);

    // Gives every italic run a real italic font, in place.
    static AttributedText &fixDrawIsitalicsBy(AttributedText &textStorage);

    // The edited label's data table and current record (1 without a label).
    static String::CellLookup editedLabelCells();
    static int editedLabelRow();
};
