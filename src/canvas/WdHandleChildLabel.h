#pragma once

#include "datasource/WdDatabaseLabel.h"

// The label's element handling: adopting elements, the label-changed block
// the top layer runs after every observed change, and the checks the
// element layers ask of the canvas.
class WdHandleChildLabel : public WdDatabaseLabel {
    Q_OBJECT
public:
    explicit WdHandleChildLabel(QObject *parent = nullptr);
    ~WdHandleChildLabel() override;

    // Adopts an element: becomes its label, runs its set-up, installs its
    // life-cycle blocks, gives it its default rectangle when it has none, and
    // appends it (isFirstChild) or puts it first. A null element is ignored.
    void addChild(const std::shared_ptr<WdRectObject> &element, bool isFirstChild);
    void addChild(const std::shared_ptr<WdRectObject> &element) { addChild(element, false); }
    void deselectChild(WdRectObject *element);

    // The label-changed block, run with false after every observed change.
    void didChangedLabelHandler(std::function<void(bool)> block) { m_didChangedLabelBlock = std::move(block); }
    const std::function<void(bool)> &didChangedLabelBlock() const { return m_didChangedLabelBlock; }

    // The label's processing of an element change; here a redraw.
    virtual void handleChangedLabel(bool needChangeLabel, bool editContent);
    // Re-checks the live date/time refresh; the canvas fills this in.
    virtual void checkRefreshTime();
    // Whether the element's tranRect lies on the label; the canvas refines it
    // with its view.
    virtual bool isContainsRectByObj(const WdRectObject &element) const;
    // Rebuilds the group boxes from the group text (after reading a file).
    void makeGroup() { resetGroupRects(); }

private:
    std::function<void(bool)> m_didChangedLabelBlock;
};
