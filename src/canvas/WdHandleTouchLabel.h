#pragma once

#include "canvas/WdHandleChildLabel.h"

// The label's touch and drag handling on the canvas.
class WdHandleTouchLabel : public WdHandleChildLabel {
    Q_OBJECT
public:
    explicit WdHandleTouchLabel(QObject *parent = nullptr);
    ~WdHandleTouchLabel() override;

    // Fits a label of automatic height to its elements; the canvas fills this in.
    virtual void autoChangeLabel(bool changed);
    // Tells the document view around the label to follow a size change.
    void autoChangeLabelDocumentView();
    // Recomputes the group boxes of the grouped elements.
    void resetObjTranGroupRect() { resetGroupRects(); }
};
