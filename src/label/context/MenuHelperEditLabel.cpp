#include "label/WdLabel.h"
#include "context/MenuHelper.h"
#include "contacts/ManagingContactsTool.h"
#include "elements/WdAddress.h"

#include <mutex>

WdLabel *MenuHelper::editLabel() const
{
    return static_cast<WdLabel *>(m_editLabel.data());
}

void MenuHelper::setEditLabel(WdLabel *label)
{
    // Changed contact lists rebuild the edited label's address records;
    // there is something to rebuild only once a label is edited.
    static std::once_flag binderInstalled;
    std::call_once(binderInstalled,
                   [] { ManagingContactsTool::setDefaultAddressBinder(&WdAddress::bindEditedLabel); });
    m_editLabel = label;
}
