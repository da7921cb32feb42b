#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QTextDocument;
class QTextEdit;

// A text graphic: a rich text laid out in its bounds' width. Not derived from
// SKTGraphic; it draws no stroke and has no handles of its own. It is edited
// in a text view over its bounds; after every change of the text, once the
// current event is over, its height follows the text.
class SKTText : public QObject {
    Q_OBJECT
public:
    explicit SKTText(QObject *parent = nullptr);
    ~SKTText() override;

    // Created on first use.
    QTextDocument *contents();

    QRectF bounds() const { return m_bounds; }
    // Also moves the editing view over the new bounds, except while the
    // height is matched to the text (the view grows by itself then).
    void setBounds(const QRectF &bounds);
    bool boundsBeingChangedToMatchContents() const { return m_boundsBeingChangedToMatchContents; }

    // The bounds outset by 1 on every side.
    QRectF drawingBounds() const;
    // The size the text takes laid out in the bounds' width.
    QSizeF naturalSize();
    void makeNaturalSize();
    // The bounds' height becomes the text's, width and origin kept.
    void setHeightToMatchContents();

    bool isDrawingStroke() const { return false; }
    bool canSetDrawingStroke() const { return false; }

    // While created or edited only a 1-point frame around the bounds outset
    // by 1; otherwise the text at the bounds' origin.
    void drawContents(QPainter &painter, bool isBeingCreatedOrEdited);

    // A text view over the bounds (the caller places it in the view whose
    // bounds are `superviewBounds`) editing this text: undo on, no
    // background, all text selected, as wide as the bounds, growing down
    // with the text to the superview's bottom at most.
    QTextEdit *newEditingViewWithSuperviewBounds(const QRectF &superviewBounds);
    // The view edits this text no more; the caller may delete it.
    void finalizeEditingView(QTextEdit *view);
    QTextEdit *editingView() const { return m_editingView.data(); }

signals:
    void boundsChanged(const QRectF &bounds);
    void drawingBoundsChanged(const QRectF &newDrawingBounds, const QRectF &oldDrawingBounds);

private:
    void contentsEdited();
    void fitEditingViewHeight();

    QTextDocument *m_contents = nullptr;
    QRectF m_bounds;
    bool m_boundsBeingChangedToMatchContents = false;
    bool m_heightRequested = false;
    QPointer<QTextEdit> m_editingView;
    double m_editingMaxHeight = 0;
};
