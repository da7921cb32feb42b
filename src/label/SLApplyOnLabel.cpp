// Counters may turn the edited label's page and attached borders take its size: defined with the label.
#include "document/settings/SLApply.h"

#include "context/MenuHelper.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLCounter.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "label/WdLabel.h"
#include "platform/NumberText.h"

namespace SLApply {

// Optional settings are copied only when present, so an unset prefix, suffix, start, increment or
// zero count leaves the element's value as it was. The show flags are always copied.
void counter(const SLCounter &s, WdCounter &e)
{
    textPart(s, e);
    if (s.prefix())
        e.setPrefix(s.prefix());
    if (s.suffix())
        e.setSuffix(s.suffix());
    if (s.leadingZerosCount())
        e.setLeadingZerosCount(s.leadingZerosCount());
    if (s.start())
        e.setStart(s.start());
    if (s.increment())
        e.setIncrement(s.increment());
    // A page count below the edited label's current page pulls the label back. For example,
    // current page 5 with a count of 3 jumps to page 3; counts below 1 never jump.
    if (s.page()) {
        e.setPage(s.page());
        WdLabel *edited = MenuHelper::shared().editLabel();
        const int pages = String::intValue(*s.page());
        if (edited && pages >= 1 && pages < edited->currentPageNumber())
            edited->jumpToPage(pages, {});
    }
    e.setShowPrefix(s.showPrefix());
    e.setShowSuffix(s.showSuffix());
    e.setShowLeadingZeros(s.showLeadingZeros());
    // Every counter this is applied to becomes a serial element.
    e.setContentType(WdContentObject::Serial);
}

void border(const SLBorder &s, WdBorderObject &e)
{
    e.setOrientation(float(s.orientation()));
    e.setIsAttachLabelEdge(s.isAttachLabelEdge());
    // An attached border covers the whole edited label at its true size, from origin 0,0; with no
    // edited label, the rect is left as it was.
    if (s.isAttachLabelEdge()) {
        if (const WdLabel *edited = MenuHelper::shared().editLabel()) {
            const WdRectPtr r = WdRect::rectWithX(0, 0, edited->trueLabelWidth(), edited->trueLabelHeight());
            e.setRect(r);
            e.setTranRect(r);
        }
    }
}

} // namespace SLApply
