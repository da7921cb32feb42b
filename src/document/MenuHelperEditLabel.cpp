/*
 * Keeps the edited label pointer and hands it back typed as WdLabel.
 */
#include "document/WdLabel.h"
#include "context/MenuHelper.h"

WdLabel *MenuHelper::editLabel() const
{
    return static_cast<WdLabel *>(m_editLabel.data());
}

void MenuHelper::setEditLabel(WdLabel *label)
{
    m_editLabel = label;
}
