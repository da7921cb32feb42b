#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

// Draws one-dimensional barcodes into a painter: every dark module as a bar,
// the human-readable line above or below the bars (Code 39, Code 128, ITF,
// Codabar), or the retail layout with long guard bars and digit groups
// (EAN-13, EAN-8, UPC-A, UPC-E). Coordinates are pixels of the current pass.
//
// Module lists come from CodeImageCache::shared(), so a content is encoded
// once until that cache is cleared.
class BarcodeDrawing {
public:
    // dpiScale: pixels per millimetre of the pass. color: bars and text.
    BarcodeDrawing(QPainter &painter, double dpiScale, const QColor &color = Qt::black);

    // Font style bits as the text layout takes them: 1 bold, 2 underline,
    // 4 italic, 8 strikethrough.
    static quint64 fontStyle(bool bold, bool underline, bool italic);

    // Print pages: every module is a whole number of device pixels (printer
    // dots) wide, so a wide bar is exactly twice or three times a narrow
    // one, the symbol centred where it was in its box (the fraction of a dot
    // a module had goes to the quiet zones); every bar edge lands on a whole
    // pixel and bars are filled without antialiasing, so no gray edge is left
    // for the threshold to widen or thin. Only where the painter is not
    // turned by a free angle; elsewhere bars are drawn as they fall.
    void setWholeDots(bool whole) { m_wholeDots = whole; }

    // The text shown under or over the bars: the content cleaned and
    // completed for the symbology (check digits), or nothing when the
    // symbology rejects it. A rejected content is never swapped for a sample
    // code, which would print a scannable code of something else.
    static std::optional<QString> shownText(const QString &text, qint64 encodeMode);
    // What is encoded for a shown text: Code 39 loses its framing asterisks.
    static QString encodedText(const QString &shownText, qint64 encodeMode);
    // The human-readable line of the non-retail symbologies: Code 39 is
    // framed by asterisks.
    static QString humanReadableText(const QString &shownText, qint64 encodeMode);

    // The barcode in the box (x, y, width, height). fontHeight is in pixels;
    // textFlag 1 puts the text above the bars, other values below;
    // hideStartAndStop draws the bars alone over the full height. A box
    // narrower than twice minWidth is drawn minWidth wide, centred.
    // fontExtension, fontDire and minHeight are accepted for callers that
    // pass them; fonts come from the documents' "Font" folder.
    // Answers false, having drawn nothing, when the text is empty or makes no
    // symbol, so the caller can show its error picture.
    bool drawBarcodeWithText(const QString &text, const QString &fontName, const QString &fontExtension,
                             const QString &fontDire, double fontHeight, quint64 fontStyle, double x, double y,
                             double width, double height, qint64 encodeMode, quint64 textHorAlignment,
                             qint64 textFlag, bool hideStartAndStop, qint32 minWidth, qint32 minHeight);

    // The bars of a module list ("1" dark, "0" light) across the box. Digit
    // bars of the retail symbologies (mode 4 to 7) end `zero` above the
    // guard bars.
    void drawBarcodeArray(const QStringList &array, double x, double y, double width, double height, double zero,
                          qint64 mode);

    // The retail layouts; nothing when the text is shorter than the
    // symbology's digits (13, 8, 12, 8).
    void drawEAN13(const QStringList &array, const QString &text, const QString &fontName, double fontHeightPixel,
                   qint64 fontStyle, double xPixel, double yPixel, double widthPixel, double heightPixel,
                   qint64 textHorAlignment);
    void drawEAN8(const QStringList &array, const QString &text, const QString &fontName, double fontHeightPixel,
                  qint64 fontStyle, double xPixel, double yPixel, double widthPixel, double heightPixel,
                  qint64 textHorAlignment);
    void drawUPCA(const QStringList &array, const QString &text, const QString &fontName, double fontHeightPixel,
                  qint64 fontStyle, double xPixel, double yPixel, double widthPixel, double heightPixel,
                  qint64 textHorAlignment);
    void drawUPCE(const QStringList &array, const QString &text, const QString &fontName, double fontHeightPixel,
                  qint64 fontStyle, double xPixel, double yPixel, double widthPixel, double heightPixel,
                  qint64 textHorAlignment);

    // One line of barcode text at the top of the box: alignment 0 left,
    // 1 right, 2 centre, 3 characters spread over the whole width.
    void drawCodeText(const QString &text, const QString &fontName, double fontHeight, quint64 fontStyle,
                      const QRectF &box, qint64 horAlignment);

private:
    // Narrows the box (x, width) of `modules` modules to a whole number of
    // device pixels a module, centred, its first edge on a whole pixel.
    void modulesOnWholeDots(double &x, double &width, qsizetype modules) const;

    struct Piece {
        int first;
        int last;
        double left; // in modules from x; negative: from the right edge
        double width;
    };
    void drawRetail(const QStringList &array, const QString &text, qsizetype minLength, double mw, double barsLeft,
                    double barsWidth, qint64 mode, const QList<Piece> &pieces, const QString &fontName,
                    double fontHeight, qint64 fontStyle, double x, double y, double width, double height);

    QPainter &m_painter;
    double m_dpiScale;
    QColor m_color;
    bool m_wholeDots = false;
};
