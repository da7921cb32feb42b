#pragma once

#include "pdflib/notes/Note.h"

#include <QPainterPath>

// A straight line from a start point to an end point (both relative to the
// bounds' origin), stroked with the note's colour and border, with an
// ending shape at each end and an interior colour.
class LineNote : public Note {
public:
    enum LineStyle { None = 0, Square = 1, Circle = 2, Diamond = 3, OpenArrow = 4, ClosedArrow = 5 };

    // A new line from the bounds' bottom-left to their top-right corner with
    // the defaults "SKLineNoteColor", "SKLineNoteInteriorColor" (when not
    // transparent), "SKLineNoteStartLineStyle", "SKLineNoteEndLineStyle" and
    // the border of "SKLineNoteLineWidth", "SKLineNoteDashPattern",
    // "SKLineNoteLineStyle" (none when the width is not above 0).
    static std::unique_ptr<LineNote> initVareNoteWithBounds(const QRectF &bounds);

    QPointF startPoint() const { return m_start; }
    void setStartPoint(QPointF point);
    QPointF endPoint() const { return m_end; }
    void setEndPoint(QPointF point);
    int startLineStyle() const { return m_startStyle; }
    void setStartLineStyle(int style)
    {
        m_startStyle = style;
        changed();
    }
    int endLineStyle() const { return m_endStyle; }
    void setEndLineStyle(int style)
    {
        m_endStyle = style;
        changed();
    }
    std::optional<QColor> interiorColor() const override { return m_interior; }
    void setInteriorColor(const std::optional<QColor> &color) override
    {
        m_interior = color;
        changed();
    }

    // Moves one end to a point in page space (on an editable note) and
    // makes the bounds the whole-number box of both ends, at least 8 by 8
    // centred on the line's middle.
    void setStartPointOnPage(QPointF point);
    void setEndPointOnPage(QPointF point);

    bool isLine() const override { return true; }
    bool isResizable() const override { return noteFlag(); }
    bool isMovable() const override { return noteFlag(); }
    bool hasInteriorColor() const override { return noteFlag(); }
    QString colorDefaultKey() const override { return QStringLiteral("SKLineNoteColor"); }

    // Near the segment: within half the line width, at least 4.
    bool hitTest(QPointF point) const override;
    double boundsOrder() const override;
    QRectF displayRectForBounds(const QRectF &bounds, double lineWidth) const override;
    // 4 on the end point, 1 on the start point (squares of 8 / scale).
    int resizeHandleForPoint(QPointF point, double scaleFactor) const override;
    // A handle on each end, no outline.
    void drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const override;
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

    // The ending shape `style` at the origin pointing along +x, for a line
    // of width `width`; empty for none.
    static QPainterPath endingShape(int style, double width);

protected:
    void paint(QPainter &painter) const override;
    QRectF pictureRect() const override;
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    void appendFdfEntries(QString &out) const override;

private:
    friend class Note;
    explicit LineNote(const QRectF &bounds) : Note(QStringLiteral("Line"), bounds) {}
    void moveEnd(QPointF point, bool start);
    // The line and its ends in page space, as stroked.
    QPainterPath strokedPath() const;

    QPointF m_start;
    QPointF m_end;
    int m_startStyle = None;
    int m_endStyle = None;
    std::optional<QColor> m_interior;
};
