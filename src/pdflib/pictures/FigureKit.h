#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <functional>

// What the named-picture families share. Figures are drawn in the picture's
// own points with y growing upwards: the painter they get is flipped once.
namespace Image::Figure {

using Routine = std::function<void(QPainter &)>;

// Registers a drawn picture under `name` (unless a maker registered it
// already): an icon of `size` points drawing `routine` in the upward space,
// black pen and fill of width 1 to start with. `mask` sets the template flag.
void registerPicture(const QString &name, QSizeF size, bool mask, Routine routine);

// Black at `alpha` (a calibrated white level 0 with that alpha).
QColor black(double alpha = 1);
// Calibrated white level `white` (0 black, 1 white), opaque.
QColor grey(double white);

// Strokes the path in the colour; width 1, flat cap and mitre join unless told.
void stroke(QPainter &p, const QPainterPath &path, const QColor &color = black(), double width = 1,
            Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin);
void fill(QPainter &p, const QPainterPath &path, const QColor &color = black());
// Fills replacing what lies under the shape (copy compositing), as the
// lighter insides of black shapes and the add badge are made.
void fillCopy(QPainter &p, const QPainterPath &path, const QColor &color);

QPainterPath line(QPointF from, QPointF to);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath rect(const QRectF &r);
QPainterPath oval(const QRectF &r);
QPainterPath roundedRect(const QRectF &r, double radius);

// A circular arc about `centre` in the upward space, angles in degrees
// anticlockwise from the x axis; joined to the current point by a line.
void arc(QPainterPath &path, QPointF centre, double radius, double startDegrees, double endDegrees,
         bool clockwise);
// The tangent arc of `radius` at `corner` between the lines from the current
// point to the corner and from the corner to `towards` (the path ends on the
// second line, at the arc's end).
void cornerTo(QPainterPath &path, QPointF corner, QPointF towards, double radius);
// Half ellipse from the current point through `middle` to `end`.
void halfEllipse(QPainterPath &path, QPointF middle, QPointF end);

// The sans that stands in for "Helvetica" (the bold serif of the named
// display fonts is Font::boldSerifFont).
QFont sansFont(int pixelSize);
// The outline of one letter in the upward space, its bounding box centred
// on `centreX`, standing on `baseline`.
QPainterPath letter(QChar ch, const QFont &font, double centreX, double baseline);

// The nine note kinds in their fixed order, with the name part of each.
enum class NoteKind { Text, Anchored, Circle, Square, Highlight, Underline, StrikeOut, Line, Ink };
inline constexpr NoteKind kNoteKinds[] = {NoteKind::Text,      NoteKind::Anchored,  NoteKind::Circle,
                                          NoteKind::Square,    NoteKind::Highlight, NoteKind::Underline,
                                          NoteKind::StrikeOut, NoteKind::Line,      NoteKind::Ink};
QString noteKindName(NoteKind kind);

// The note figure of a kind, in a 21 × 19 box at the origin.
void drawNoteFigure(QPainter &p, NoteKind kind);
// The small downward chevron at the right edge of a 27-wide picture.
void drawMenuChevron(QPainter &p);
// The plus that replaces what lies under it, at the lower right.
void drawAddBadge(QPainter &p);
// The white plus with a blue rim whose lower left lies at (x, y).
void drawPlusBadge(QPainter &p, double x, double y);

// The stand-ins for the desktop's own pictures that some figures are made
// from, drawn in code into `r` (in the upward space).
enum class SystemPicture { FontPanel, ColorPanel, GeneralPreferences, Customize, ClippingText, Refresh,
                           Document, Folder, OpenHand, ClosedHand, Arrow };
void drawSystemPicture(QPainter &p, SystemPicture picture, const QRectF &r);
// The stand-in drawn as one picture into `r` with the compositing mode, so
// the mode acts on the whole rectangle as it does for a drawn image.
void drawSystemPictureAs(QPainter &p, SystemPicture picture, const QRectF &r, QPainter::CompositionMode mode);
// The natural size of a stand-in in points; the cursors' hot spots depend on it.
QSizeF systemPictureSize(SystemPicture picture);

} // namespace Image::Figure
