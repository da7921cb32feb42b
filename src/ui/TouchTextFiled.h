#pragma once

#include <QLineEdit>

// A text that acts as a button: a press sends clicked() (only the second
// press of a double click in double-click mode); it never starts editing.
class TouchTextFiled : public QLineEdit {
    Q_OBJECT
public:
    explicit TouchTextFiled(QWidget *parent = nullptr);

    bool isDobuleClick() const { return m_isDobuleClick; }
    void setIsDobuleClick(bool v) { m_isDobuleClick = v; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_isDobuleClick = false;
    int m_pressCount = 0;
};
