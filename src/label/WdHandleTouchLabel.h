#pragma once

#include "label/WdHandleChildLabel.h"
#include "document/WdTableLine.h"

#include <QPointF>
#include <QRectF>
#include <optional>

class QTimer;
class WdText;

// The label's pointer layer: which element, handle or table grid line lies
// under a point (label mm), what a press, click, double click and release
// select, the cursor over the label, the automatic label length, dynamic
// line spacing and the row and column sizes of a dragged grid line.
class WdHandleTouchLabel : public WdHandleChildLabel {
    Q_OBJECT
    // Read by name by the screen pass of the renderer.
    Q_PROPERTY(QRectF reSetRect READ reSetRect WRITE setReSetRect)
    Q_PROPERTY(bool isHidingHandles READ isHidingHandles WRITE setIsHidingHandles)
    Q_PROPERTY(qint64 extendedPostionType READ extendedPostionType WRITE setExtendedPostionType)
public:
    explicit WdHandleTouchLabel(QObject *parent = nullptr);
    ~WdHandleTouchLabel() override;

    // ---- pointer state ----
    // The element picked by the last drag start.
    const std::shared_ptr<WdRectObject> &selectedChild() const { return m_selectedChild; }
    void setSelectedChild(std::shared_ptr<WdRectObject> e) { m_selectedChild = std::move(e); }
    // The element whose handle lies under the pointer, and the handle code
    // (WdRectObject::Handle; 10 none).
    const std::shared_ptr<WdRectObject> &extendedChild() const { return m_extendedChild; }
    qint64 extendedPostionType() const { return m_extendedPostionType; }
    void setExtendedPostionType(qint64 v) { m_extendedPostionType = v; }
    const WdTableLine &extendedTableLine() const { return m_extendedTableLine; }
    void setExtendedTableLine(const WdTableLine &line) { m_extendedTableLine = line; }
    QPointF startPoint() const { return m_startPoint; }
    void setStartPoint(QPointF p) { m_startPoint = p; }
    // The table selected through a press on one of its cells.
    const std::shared_ptr<WdRectObject> &oldTable() const { return m_oldTable; }
    bool isHidingHandles() const { return m_isHidingHandles; }
    void setIsHidingHandles(bool v) { m_isHidingHandles = v; }
    // The label's rectangle in overlay coordinates (points).
    QRectF reSetRect() const { return m_reSetRect; }
    void setReSetRect(const QRectF &r) { m_reSetRect = r; }
    void setDeselectCallBack(std::function<void()> block) { m_deselectCallBack = std::move(block); }
    void setClickExcelCallBack(std::function<void(WdRectObject *)> block) { m_clickExcelCallBack = std::move(block); }

    // ---- hit tests (points in mm) ----
    // The topmost element hit; in the document page a table gives way to its
    // cell under the point (unless a grid line is under it).
    std::shared_ptr<WdRectObject> selectedChild(QPointF point);
    // The topmost created element whose group box (grown by 1 mm) holds the point.
    std::shared_ptr<WdRectObject> selectedGroupChild(QPointF point) const;
    // Whether a press there hits an element or a handle that may be dragged.
    bool clickedGraphicIsSelectedBy(QPointF point);
    // The element whose handle lies under the point (the last in list order
    // wins); sets extendedPostionType.
    std::shared_ptr<WdRectObject> extendedChild(QPointF point);
    // The bottom-right cell of the merged block holding the cell, or the cell.
    std::shared_ptr<WdText> getGroupLastTextByFirstText(const std::shared_ptr<WdText> &cell) const;

    // ---- handlers of the overlay ----
    // Pointer moved: the cursor to show, or none to leave it.
    std::optional<Qt::CursorShape> handleResizeWithPoint(QPointF point);
    void handleTouchDownWithPoint(QPointF point);
    void handleClickOnceWithPoint(QPointF point);
    void handleClickTwiceWithPoint(QPointF point);
    void handleClickOnceUpWithPoint(QPointF point);
    // Selects the other members of the element's group unless it was singled out.
    void selectedOtherGroupObjBy(const std::shared_ptr<WdRectObject> &element);
    void clickExcelAction(WdRectObject *element);
    // Delay of the data-column button (ms); one restartable timer per label.
    static constexpr int kClickExcelDelayMs = 250;

    // ---- drags (points in mm) ----
    // Drag start (a press with Shift or Ctrl, or the first move of a drag):
    // picks the handle or element under the point and arranges the selection.
    void handleBeginDragWithPoint(QPointF point, Qt::KeyboardModifiers modifiers);
    // One drag step: a table grid line, a handle (resize or rotate) or a move;
    // only live geometry changes.
    void handleDragingWithPoint(QPointF point, bool shiftDown);
    // Drag end: the committed geometry as one undo step, then the automatic length.
    void handleEndDragWithPoint(QPointF point);

    // ---- sizes ----
    // Fits a label of automatic length to its content (10 … 999 mm); then
    // the canvas's will- (during an edit) or did-change block.
    virtual void autoChangeLabel(bool changed);
    // Tells the document view around the label the bounds of the elements.
    void autoChangeLabelDocumentView();
    // Bounds of the created, unlocked elements.
    QRectF getChildRect() const override;
    // Dynamic line spacing of the selected texts and table cells.
    void setUpTextDynamicLineSpace();
    void setUpTextDynamicLineSpaceByText(WdText &text);
    // A row (column) line of the selected table dragged: the row above
    // (column left of) it takes the height (width), its neighbour the rest,
    // neither below the printer's minimum; a step that cannot keep both at
    // the minimum is refused.
    void editTableRowHeight(float height);
    void editTableColWidth(float width);
    // Smallest row height or column width (mm) for the connected printer.
    static double minimumCellSize();
    // Moves the selected unlocked elements by the pointer's offset from startPoint.
    void dealSingleAction(QPointF point);
    // Recomputes the live group boxes of the selected grouped elements.
    void resetObjTranGroupRect();

    // Keeps the size of the element's rotated outline and moves its centre
    // onto the centre of the element's tranRect.
    void dealTranRotateByObj(WdRectObject &element);
    // Snaps a proposed origin (mm) onto the guide lines drawn last, inside
    // the printable area, and puts the element's live container (multi) or
    // live rectangle there. Nothing while no guide line is drawn.
    void updateGuideLineWith(WdRectObject &element, double *mX, double *mY, bool isMutilp);

private:
    void handleStep(QPointF point, bool shiftDown);
    void groupResizeStep(QPointF point, bool shiftDown);
    void moveStep(QPointF point);
    void tableLineStep(QPointF point);
    void setContainer();
    void editTableLineSize(float size, bool rows);
    WdRectObject *selectedTable() const;

    std::shared_ptr<WdRectObject> m_selectedChild;
    std::shared_ptr<WdRectObject> m_extendedChild;
    qint64 m_extendedPostionType = 10;
    WdTableLine m_extendedTableLine;
    QPointF m_startPoint;
    std::shared_ptr<WdRectObject> m_oldTable;
    bool m_isHidingHandles = false;
    QRectF m_reSetRect;
    std::function<void()> m_deselectCallBack;
    std::function<void(WdRectObject *)> m_clickExcelCallBack;
    QTimer *m_clickExcelTimer = nullptr;
    QPointer<WdRectObject> m_pendingExcelElement;
};
