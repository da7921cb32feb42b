#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

// A small PDF writer for files QPdfWriter cannot make: page labels,
// rotated pages, odd page boxes, empty page trees and broken tables, text
// in a standard font, catalogue entries, identifiers and outlines.
namespace MiniPdf {

struct Page {
    QSizeF size{612, 792};     // media box in points
    int rotate = 0;            // /Rotate, written when not 0
    QByteArray content;        // content stream ("0 g 10 10 50 50 re f")
    QByteArray mediaBox;       // written as is instead of `size` when set ("[0 0 0 0]")
    bool deflated = false;     // the content stream compressed (/FlateDecode)
    QByteArray entries;        // more page entries, written as is ("/CropBox [10 10 100 100]")
    bool text = false;         // gives the page the font /F1 (Helvetica) for `textLine`
};

// An outline item: a go-to destination on page `page` (none when -1), or
// the action written as is.
struct OutlineItem {
    QString title;
    int page = -1;
    QByteArray action;         // "<< /S /GoToR /F (other.pdf) /D [2 /Fit] >>"
    QList<OutlineItem> children;
};

struct LabelRange {
    int start = 0;              // first page index of the range
    QByteArray style;           // "D", "R", "r", "A", "a" or empty (none)
    QString prefix;             // empty: none
    int startNumber = 0;        // /St, written when not 0
};

struct Document {
    QList<Page> pages;
    QList<LabelRange> labels;   // written as /PageLabels when not empty
    QByteArray kids;            // written as is instead of the pages' references when set ("2 0 R")
    // /PageLabels as a number tree whose only kid is the tree itself (Qt
    // Pdf recurses into it until its stack runs out).
    bool selfHoldingLabels = false;
    QString language;           // /Lang, written when not empty
    QByteArray catalogue;       // more catalogue entries, written as is ("/PageLayout /TwoColumnRight")
    QByteArray idArray;         // the trailer's /ID, written as is when set ("[<0aff> <00>]")
    QList<OutlineItem> outline; // written as /Outlines when not empty
};

// The file's bytes, with a correct cross-reference table.
QByteArray write(const Document &document);
// A file of these objects as they are, numbered from 1 (the first the
// catalogue), with a correct cross-reference table.
QByteArray writeObjects(const QList<QByteArray> &objects);
// A filled black square at (x, y) (top-left origin, points) of a page of
// height `pageHeight`, as content-stream text.
QByteArray square(double x, double y, double side, double pageHeight);
// One line of text at (x, y) (bottom-up, points) in /F1 of `size` points,
// as content-stream text (the page needs `text` set).
QByteArray textLine(double x, double y, double size, const QByteArray &text);
// A file whose table points nowhere and whose catalogue is missing, so
// nothing can be rebuilt from it.
QByteArray unrepairable();
// The same file as `write`, its table's offsets shifted so that a reader
// must rebuild them from the objects.
QByteArray shiftedTable(const Document &document);

} // namespace MiniPdf
