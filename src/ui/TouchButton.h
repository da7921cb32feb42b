#pragma once

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

// The nearly invisible button behind the in-place text editor. A single
// press sends clicked(); a wheel runs the scroll block and still scrolls the
// canvas. While the editor has selected text, presses over the text-style
// controls go to those controls, so the selection can be styled.
class TouchButton : public QWidget {
    Q_OBJECT
public:
    explicit TouchButton(QWidget *parent = nullptr);

    void setDidScrollCallBack(std::function<void()> block) { m_didScroll = std::move(block); }
    // Whether the in-place editor has a selection (the text editor installs it).
    static void setEditorHasSelection(std::function<bool()> query);

    // Rectangles (in this button's coordinates) a press passes through.
    QList<QRect> passThroughRects() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::function<void()> m_didScroll;
};
