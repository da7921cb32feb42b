// WdCounter's text on the current record and its page count; defined with the label so that elements stay below it.
#include "elements/WdCounter.h"

#include "label/WdLabel.h"
#include "context/MenuHelper.h"

namespace {

// The record whose counter text is shown: its own label's current one, so
// that a copy drawn for printing shows the record it prints; an element on
// no label follows the edited label.
int currentRecord(const WdPrintedObject &element)
{
    if (const WdLabel *own = element.label())
        return own->currentPageNumber();
    if (const WdLabel *edited = MenuHelper::shared().editLabel())
        return edited->currentPageNumber();
    return 1;
}

} // namespace

// ---- the counter text ----

std::optional<QString> WdCounter::content() const
{
    return contentOnRecord(currentRecord(*this));
}

QString WdCounter::drawContent() const
{
    return contentOnRecord(currentRecord(*this));
}

// ---- page count ----

void WdCounter::applyPageCount()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return;
    label->setIsCotainCounterObj(true);
    label->checkMaxPage();
    const int n = label->currentPageNumber();
    // A copy: setting isHidden may run handlers that change the list.
    const auto children = label->children_();
    for (const auto &child : children) {
        if (auto *counter = qobject_cast<WdCounter *>(child.get()))
            counter->setIsHidden(isHiddenOnRecord(counter->page(), n));
    }
}
