#pragma once

#include "canvas/WdHandleTouchLabel.h"

#include <QPointer>

// The label's drawing layer: its hooks to the canvas views and the redraw
// request. The canvas sets the views; without them a redraw does nothing.
class WdDrawLabel : public WdHandleTouchLabel {
    Q_OBJECT
public:
    explicit WdDrawLabel(QObject *parent = nullptr);
    ~WdDrawLabel() override;

    // Run by the top layer after the element list was reordered from sortArray.
    const Block &changeSortArrCallBack() const { return m_changeSortArrCallBack; }
    void setChangeSortArrCallBack(Block block) { m_changeSortArrCallBack = std::move(block); }

    // The canvas overlay the label is drawn into (held weakly).
    QObject *labelContentView() const { return m_labelContentView.data(); }
    void setLabelContentView(QObject *view) { m_labelContentView = view; }
    // The label's background view of the canvas (its "scale" property is
    // the canvas's screen points per mm).
    QObject *labelView() const { return m_labelView.data(); }
    void setLabelView(QObject *view) override { m_labelView = view; }
    // The canvas editor; its "editMode" and "isMultiple" properties answer below.
    QObject *labelEditor() const { return m_labelEditor.data(); }
    void setLabelEditor(QObject *editor) { m_labelEditor = editor; }

    // Dots per millimetre.
    double DPIScale() const { return double(DPI()) / 25.4; }
    int editMode() const override;
    bool isMultiple() const override;

    // Asks the overlay view to redraw, then runs the completion; nothing at
    // all without an overlay view.
    void reloadDraw(std::function<void()> completion) override;
    void clean() override;

private:
    Block m_changeSortArrCallBack;
    QPointer<QObject> m_labelContentView;
    QPointer<QObject> m_labelView;
    QPointer<QObject> m_labelEditor;
};
