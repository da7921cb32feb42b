#pragma once

#include <QString>
#include <QtGlobal>

// One data placeholder found in a text, with its position in the three ways
// of counting a data-bound text: the shown text of record 1, the editor's
// text (one tag character per placeholder) and the text with placeholders.
class ExcelFormatInfo {
public:
    // Position in the shown text of record 1.
    quint64 showIndex = 0;
    // Position in placeholder positions (each placeholder one character).
    quint64 index = 0;
    // Always 1: a placeholder's length in placeholder positions.
    quint64 len = 1;
    // Position and length in the text with placeholders.
    quint64 trueIndex = 0;
    quint64 trueLen = 0;
    // The value of its column on record 1.
    QString content;
};
