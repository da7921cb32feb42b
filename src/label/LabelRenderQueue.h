#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class SerialQueue;
class WdLabel;

// Renders page images of a label off the main thread without touching the
// live document: what its render copy needs is taken on the main thread, the
// copy is made, prepared and drawn page after page on one serial queue, and
// each image is handed back on the main thread.
class LabelRenderQueue {
public:
    enum class ImageKind { Printed, Preview, Cover };
    // Runs on the queue before a page is drawn (e.g. to show record `page`);
    // it may touch the copy only.
    using Prepare = std::function<void(WdLabel &copy, int page)>;
    // Main thread: one page's image.
    using PageDone = std::function<void(int page, const QImage &image)>;
    // Main thread: after the last page.
    using Finished = std::function<void()>;

    explicit LabelRenderQueue(const QString &queueLabel = QStringLiteral("com.tabrino.labelRenderQueue"));
    // Waits for the pages already queued.
    ~LabelRenderQueue();
    LabelRenderQueue(const LabelRenderQueue &) = delete;
    LabelRenderQueue &operator=(const LabelRenderQueue &) = delete;

    // Takes what the copy of `label` needs now (main thread; the copy itself
    // is made on the queue) and queues pages 0 … count − 1. False, with
    // nothing queued, when the label has no copier; a copy that cannot be
    // made draws no page (`finished` still comes).
    bool renderPages(const WdLabel &label, int count, ImageKind kind, Prepare prepare, PageDone done,
                     Finished finished = {});
    // The same for one image, handed to `use` on the queue, so also what is
    // done with it stays off the main thread; never called when the copy
    // cannot be made.
    bool renderOne(const WdLabel &label, ImageKind kind, std::function<void(const QImage &image)> use);
    // Blocks until every queued page was drawn (the hand-backs may still be
    // waiting in the main thread's event loop).
    void waitUntilDrawn();

    // One image of a label copy (any thread that owns the copy).
    static QImage imageOf(WdLabel &copy, ImageKind kind);

private:
    std::unique_ptr<SerialQueue> m_queue;
};
