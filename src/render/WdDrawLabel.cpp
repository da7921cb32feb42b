/*
 * Passes the label's edit state through to properties of the canvas editor object, and turns a
 * redraw request into an update() call on the overlay view.
 */
#include "render/WdDrawLabel.h"

#include <QMetaObject>
#include <QVariant>

WdDrawLabel::WdDrawLabel(QObject *parent)
    : WdHandleTouchLabel(parent)
{
}

WdDrawLabel::~WdDrawLabel() = default;

int WdDrawLabel::editMode() const
{
    return m_labelEditor ? m_labelEditor->property("editMode").toInt() : 0;
}

bool WdDrawLabel::isMultiple() const
{
    return m_labelEditor && m_labelEditor->property("isMultiple").toBool();
}

void WdDrawLabel::reloadDraw(std::function<void()> completion)
{
    if (!m_labelContentView)
        return;
    // update() is a slot of every widget; the view repaints on the next pass.
    QMetaObject::invokeMethod(m_labelContentView.data(), "update");
    // The completion runs as soon as the request is made, not after the view has repainted.
    if (completion)
        completion();
}

void WdDrawLabel::clean()
{
    m_changeSortArrCallBack = nullptr;
}
