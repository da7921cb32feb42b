#include "ui/ClickCatcher.h"

#include <QMouseEvent>

ClickCatcher::ClickCatcher(QWidget *parent, std::function<void()> onPress)
    : QWidget(parent)
    , m_onPress(std::move(onPress))
{
}

void ClickCatcher::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_onPress)
        m_onPress();
}
