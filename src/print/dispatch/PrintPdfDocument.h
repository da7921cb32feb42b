#pragma once

#include "print/dispatch/TextCommandJob.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class SerialQueue;

// A print document sent page by page: the PDF file read into memory, its
// pages taken `copies` times over (whole copies one after another).
//
// A document this program joined from page images (and that was not
// written again since) is drawn from those images, pixel for pixel: the
// same pictures its pages were made of, without drawing the PDF again.
//
// The desktop printers' jobs of its pages can be made ahead on a worker
// thread (the page after the one the printer prints), so the main thread
// never waits for a page to be drawn.
class PrintPdfDocument : public std::enable_shared_from_this<PrintPdfDocument> {
public:
    // Reads the file; a file that is missing or no PDF has no pages.
    PrintPdfDocument(const QString &path, int copies);
    ~PrintPdfDocument();
    PrintPdfDocument(const PrintPdfDocument &) = delete;
    PrintPdfDocument &operator=(const PrintPdfDocument &) = delete;

    int sourcePageCount() const;
    // All pages of all copies.
    int pageCount() const;
    // Page `index` of the whole run drawn on white, its longer side
    // `longerSide` pixels (or the page image it was joined from, at its own
    // size); null outside the run. Any thread.
    QImage pageImage(int index, double longerSide);

    // How the jobs are made: the page drawn with `longerSide`, brought to
    // `dots` and thresholded (PrintImageFiles::rasterAtDots), built with
    // `settings` and the copy count.
    struct JobPlan {
        double longerSide = 0;
        QSize dots;
        TextCommandJob::Settings settings;
        int printCount = 1;
    };
    // The job of one page: absent when the page could not be drawn
    // (`pageMissing`) or its raster not built.
    struct PageJob {
        bool pageMissing = false;
        std::optional<QByteArray> job;
    };
    using JobReady = std::function<void(const PageJob &)>;
    // Main thread. Hands the job of page `index` to `ready` on the main
    // thread once it is made (at once when it already is), and starts
    // making the page after it. One page is awaited at a time.
    void jobFor(int index, const JobPlan &plan, JobReady ready);

private:
    struct Source;
    void startJob(int index);
    void jobMade(int index, const PageJob &job);

    std::shared_ptr<Source> m_source;
    std::optional<JobPlan> m_plan;
    std::unique_ptr<SerialQueue> m_worker;
    QHash<int, PageJob> m_made;
    QList<int> m_started;
    int m_awaited = -1;
    JobReady m_ready;
};
