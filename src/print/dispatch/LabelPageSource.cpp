#include "document/WdLabel.h"
#include "print/dispatch/PrintDispatchHooks.h"

namespace {

// Draws the records of a render copy of the label: the live document is
// never paged or drawn off the main thread.
class LabelPageSource : public PrintPageSource {
public:
    explicit LabelPageSource(std::unique_ptr<WdLabel> copy) : m_copy(std::move(copy)) {}

    QImage pageImage(int pageNumber) override
    {
        if (const auto &pager = PrintDispatchHooks::shared().recordPager)
            pager(*m_copy, pageNumber);
        else
            m_copy->setCurrentPageNumber(pageNumber);
        return m_copy->printedImage();
    }

private:
    std::unique_ptr<WdLabel> m_copy;
};

} // namespace

std::unique_ptr<PrintPageSource> makeLabelPageSource(WdLabel &label)
{
    std::unique_ptr<WdLabel> copy = label.copyForRendering();
    if (!copy)
        return nullptr;
    return std::make_unique<LabelPageSource>(std::move(copy));
}
