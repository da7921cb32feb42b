/*
 * Implements the label's constructor, its labelName setter, and an undo manager it creates on
 * first use.
 */
#include "document/WdLabel.h"

#include "platform/UndoManager.h"

WdLabel::WdLabel(QObject *parent)
    : WdObject(parent)
{
}

WdLabel::~WdLabel() = default;

void WdLabel::setLabelName(const std::optional<QString> &v)
{
    setAndNotify(m_labelName, v, QStringLiteral("labelName"));
}

UndoManager *WdLabel::undoManagerMain()
{
    // The label owns the manager, which is created on first request.
    if (!m_undoManagerMain)
        m_undoManagerMain = std::make_unique<UndoManager>();
    return m_undoManagerMain.get();
}
