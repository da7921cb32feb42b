/*
 * Draws label pictures on one serial queue, away from the window's thread. Each request takes a
 * copy maker from the label on the calling thread. The queued task then makes a copy of the label
 * and draws it as a preview, cover or printed picture. `renderPages` posts each page, and then the
 * end, to the main queue; `renderOne` calls its callback on the queue's thread. Requests run one
 * at a time in the order they are made, and `waitUntilDrawn` blocks until the earlier ones are
 * done.
 */
#include "label/LabelRenderQueue.h"

#include "label/WdLabel.h"
#include "platform/SerialQueue.h"

LabelRenderQueue::LabelRenderQueue(const QString &queueLabel)
    : m_queue(std::make_unique<SerialQueue>(queueLabel))
{
}

LabelRenderQueue::~LabelRenderQueue() = default;

// Any kind other than Preview or Cover is drawn as the printed picture.
QImage LabelRenderQueue::imageOf(WdLabel &copy, ImageKind kind)
{
    switch (kind) {
    case ImageKind::Preview:
        return copy.previewImage();
    case ImageKind::Cover:
        return copy.coverImage();
    case ImageKind::Printed:
    default:
        return copy.printedImage();
    }
}

bool LabelRenderQueue::renderPages(const WdLabel &label, int count, ImageKind kind, Prepare prepare,
                                   PageDone done, Finished finished)
{
    // When the label gives no copy maker, nothing is queued and false is returned.
    WdDrawLabel::RenderCopyMaker make = label.renderCopyMaker();
    if (!make)
        return false;
    m_queue->async([make = std::move(make), count, kind, prepare = std::move(prepare), done = std::move(done),
                    finished = std::move(finished)]() mutable {
        // Made here: writing and reading a large label back takes a while.
        std::unique_ptr<WdLabel> copy = make();
        // If the copy cannot be made, no pages are drawn, but `finished` is still posted.
        for (int page = 0; copy && page < count; ++page) {
            // Lets the caller set up the same copy for each page before it is drawn.
            if (prepare)
                prepare(*copy, page);
            const QImage image = imageOf(*copy, kind);
            if (done)
                MainQueue::async([done, page, image] { done(page, image); });
        }
        if (finished)
            MainQueue::async(finished);
        // The copy ends with its queue task; nothing else holds it.
        copy.reset();
    });
    return true;
}

bool LabelRenderQueue::renderOne(const WdLabel &label, ImageKind kind, std::function<void(const QImage &)> use)
{
    WdDrawLabel::RenderCopyMaker make = label.renderCopyMaker();
    if (!make)
        return false;
    m_queue->async([make = std::move(make), kind, use = std::move(use)]() mutable {
        std::unique_ptr<WdLabel> copy = make();
        // A label whose text does not read back has no picture to give.
        if (!copy)
            return;
        const QImage image = imageOf(*copy, kind);
        copy.reset();
        // Called on the queue's thread, not the main one, and only when a copy was made.
        if (use)
            use(image);
    });
    return true;
}

void LabelRenderQueue::waitUntilDrawn()
{
    // An empty synchronous task returns only once every task queued before it has run.
    m_queue->sync([] {});
}
