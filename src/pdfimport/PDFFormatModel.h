#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One label-sheet format: where the labels of one sheet page lie on the page
// drawn at 300 pixels per inch (pixels from the top left corner, y down), and
// the size of one label in millimetres.
struct PDFFormatModel {
    QString name;
    QString mmName; // the display name, localised
    int pageOffsetX = 0;
    int pageOffsetY = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int verticalCount = 0;
    int horizontalCount = 0;
    float paperWidth = 0;
    float paperHeight = 0;

    // A format whose counts or label size are 0 or less would cut nothing.
    bool canCut() const { return verticalCount >= 1 && horizontalCount >= 1 && width >= 1 && height >= 1; }
};

// The formats of one sheet-format file, in file order.
struct PDFFormatList {
    QList<PDFFormatModel> formats;
    // Indexes into `formats` of the formats that can be chosen (those with a
    // display name), in file order; one entry per "mmName" element.
    QList<int> entries;
    // The format chosen at start: the first with a display name; -1 for none.
    int selected = -1;
    // The file was missing or not well-formed XML.
    bool damaged = false;

    const PDFFormatModel *selectedFormat() const { return selected >= 0 ? &formats.at(selected) : nullptr; }
    // Selects the last format whose display name equals the text; false (and
    // the selection unchanged) when none does.
    bool selectByTitle(const QString &title);
};

namespace PDFFormatReader {

// The bundled list of common label sheets.
inline const QString kResourcePath = QStringLiteral(":/data/PDFImportConfig.xml");

// Root element (any name), its first child the list, each child of the list
// one format, each child of a format one field matched by its exact name.
PDFFormatList parse(const QByteArray &xml);
PDFFormatList read(const QString &path = kResourcePath);

// The leading decimal integer of the text ("600.9" → 600, "x" → 0).
int leadingInt(const QString &text);
// The leading decimal number of the text ("63.5mm" → 63.5, "x" → 0).
double leadingDouble(const QString &text);

} // namespace PDFFormatReader
