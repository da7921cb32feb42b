#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QTextDocument;

// A text graphic: a rich text laid out in its bounds' width. Not derived from
// SKTGraphic; it draws no stroke and has no handles of its own.
class SKTText : public QObject {
    Q_OBJECT
public:
    explicit SKTText(QObject *parent = nullptr);
    ~SKTText() override;

    // Created on first use.
    QTextDocument *contents();

    QRectF bounds() const { return m_bounds; }
    // The height stays as set; it is not matched to the text.
    void setBounds(const QRectF &bounds);
    bool boundsBeingChangedToMatchContents() const { return m_boundsBeingChangedToMatchContents; }

    // The bounds outset by 1 on every side.
    QRectF drawingBounds() const;
    // The size the text takes laid out in the bounds' width.
    QSizeF naturalSize();
    void makeNaturalSize();

    bool isDrawingStroke() const { return false; }
    bool canSetDrawingStroke() const { return false; }

    // While created or edited only a 1-point frame around the bounds outset
    // by 1; otherwise the text at the bounds' origin.
    void drawContents(QPainter &painter, bool isBeingCreatedOrEdited);

signals:
    void boundsChanged(const QRectF &bounds);
    void drawingBoundsChanged(const QRectF &newDrawingBounds, const QRectF &oldDrawingBounds);

private:
    QTextDocument *m_contents = nullptr;
    QRectF m_bounds;
    bool m_boundsBeingChangedToMatchContents = false;
};
