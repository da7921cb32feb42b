#pragma once

#include <QHash>
#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class AtBitmapHelper;
class QPainter;
class WdDrawLabel;
class WdRectObject;

// What the element drawing frame hands to the drawing of one element kind:
// the label and surface, the flags of the pass, the paper colours and the
// element's pixel rectangle, already turned by its orientation or fitted
// into the layer-list thumbnail. The painter's state is saved before the
// kind runs and restored after it, so a kind may change it freely.
struct ElementDrawContext {
    WdDrawLabel &label;
    WdRectObject &element;
    AtBitmapHelper &surface;
    QPainter &painter;
    bool printing = false;     // every image rendering
    bool isOutlineView = false; // drawn alone as a layer-list thumbnail
    bool imageMode = false;     // preview, print or cover image
    bool isCover = false;
    // Paper background and foreground, "#rrggbb" (the roll's when the label has one).
    QString bg;
    QString fg;
    // Pixels per millimetre of the pass, before any canvas zoom.
    double dpiScale = 0;
    // Offset of the desktop family's fixed print offset (mm), already taken
    // out of x and y in images.
    double familyOffsetX = 0;
    double familyOffsetY = 0;
    // The element's rectangle in pass pixels; with a quarter-turn
    // orientation, its unturned frame (width and height swapped for 90 and 270).
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool thumbnail = false;

    // The colour exchanged with the paper: FG for a colour equal to BG, BG for
    // one equal to FG, nothing otherwise; a missing colour counts as BG.
    std::optional<QString> antiColor(const std::optional<QString> &color) const;
    // The free-angle rule of pictures and 1D barcodes: runs `draw` turned by
    // the element's tranRotate about its centre, or plainly when the angle is
    // 0 or this is a thumbnail.
    void drawWithFreeAngle(const std::function<void()> &draw) const;
    // The centre the free angle turns about, in pass pixels.
    QPointF freeAngleCenter() const;
};

using ElementDrawFunction = std::function<void(ElementDrawContext &)>;

// The drawings of the element kinds, keyed by class-type bit. The frame tries
// the kinds in a fixed order and draws the first whose bit the element has:
// 2D code (0x80), picture (0x100), PDF page (0x200), table (0x8000),
// text-like (0x20, 0x2000, 0x4000, 0x10000: one drawing, registered under
// 0x20), 1D barcode (0x40), line (0x800), shape (0x1000), border artwork
// (0x20000). A kind without a drawing draws nothing.
class ElementDrawRegistry {
public:
    // Filled once, on first use, by registerElementDrawings().
    static ElementDrawRegistry &shared();

    // Replaces the drawing of a kind and answers the one it replaced. Meant
    // for registration time (before any drawing) and tests.
    ElementDrawFunction registerDrawing(quint32 classTypeBit, ElementDrawFunction draw);
    // The drawing chosen for an element's class-type bits; null when none.
    const ElementDrawFunction *drawingFor(quint32 classType) const;
    // The kind bit the frame chooses for class-type bits, or 0.
    static quint32 kindBitFor(quint32 classType);

private:
    ElementDrawRegistry() = default;
    QHash<quint32, ElementDrawFunction> m_drawings;
};

// The single place the element kinds are registered (explicit calls, so no
// registration is lost when the library is linked statically). Each drawing
// area fills its own function, in its own source file.
void registerElementDrawings(ElementDrawRegistry &registry);
// Text, counter, date/time and address.
void registerTextDrawings(ElementDrawRegistry &registry);
// 1D barcodes, 2D codes, lines, shapes and border artwork.
void registerCodeAndShapeDrawings(ElementDrawRegistry &registry);
// Tables, pictures and PDF pages.
void registerTablePictureDrawings(ElementDrawRegistry &registry);
