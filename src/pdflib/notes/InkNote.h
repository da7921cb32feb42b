#pragma once

#include "pdflib/notes/Note.h"

#include <QPainterPath>

// Freehand curves, relative to the bounds' origin, stroked with the note's
// colour and border.
class InkNote : public Note {
public:
    // A new ink note without curves, with the defaults "SKInkNoteColor" and
    // the border of "SKInkNoteLineWidth", "SKInkNoteDashPattern",
    // "SKInkNoteLineStyle" (none when the width is not above 0).
    static std::unique_ptr<InkNote> initVareNoteWithBounds(const QRectF &bounds);
    // A new ink note holding curves drawn on the page (page space): the
    // bounds are the curves' whole-number box grown by 8. Curves holding a
    // number that is not finite are dropped.
    static std::unique_ptr<InkNote> initVareNoteWithPaths(const QList<QPainterPath> &paths);

    const QList<QPainterPath> &paths() const { return m_paths; }
    // Adds a curve relative to the bounds' origin; refused when it holds a
    // number that is not finite.
    void addBezierPath(const QPainterPath &path);
    // The curves in page space.
    QList<QPainterPath> pagePaths() const;
    // Each curve's element end points, relative to the bounds' origin.
    QList<QList<QPointF>> pointLists() const;

    bool isMovable() const override { return noteFlag(); }
    QString colorDefaultKey() const override { return QStringLiteral("SKInkNoteColor"); }

    // Near a curve: within half the line width, at least 4.
    bool hitTest(QPointF point) const override;
    QRectF displayRectForBounds(const QRectF &bounds, double lineWidth) const override;
    // The outline, then a soft dark halo along the curves.
    void drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const override;

protected:
    void paint(QPainter &painter) const override;
    QRectF pictureRect() const override;
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    void appendFdfEntries(QString &out) const override;

private:
    friend class Note;
    explicit InkNote(const QRectF &bounds) : Note(QStringLiteral("Ink"), bounds) {}
    QPainterPath joinedPaths() const;

    QList<QPainterPath> m_paths;
};
