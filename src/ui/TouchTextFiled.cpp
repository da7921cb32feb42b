#include "ui/TouchTextFiled.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

TouchTextFiled::TouchTextFiled(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setCursor(Qt::PointingHandCursor);
}

void TouchTextFiled::mousePressEvent(QMouseEvent *event)
{
    // A plain press is click 1 of a possible series; Qt reports click 2 as a
    // double click and click 3 again as a press.
    m_pressCount = 1;
    event->accept();
    if (!m_isDobuleClick)
        emit clicked();
}

void TouchTextFiled::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressCount = 2;
    event->accept();
    emit clicked();
}

void TouchTextFiled::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TouchTextFiled::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TouchTextFiled::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
