#pragma once

#include "pdf/PdfDoc.h"

#include <QString>
#include <atomic>

// Opens a PDF file the user chose, and draws its pages, where the PDF
// library can neither crash nor freeze the program. Qt Pdf never returns
// from some broken files (a page tree that holds itself) and overflows its
// stack on others, so a child process of our own (`tabrino-pdf-reader`)
// opens the bytes first, checks their pages and draws the first one; only
// bytes it finished with are opened in this process (for the page sizes).
// The reader then stays alive for the document: the labels, every page
// picture and every page text of it are read there, with a time limit per
// page. A page that crashes the reader or takes longer is unreadable (a null
// picture and no text, as any page that cannot be drawn); the next page gets
// a new reader. The window's thread never waits for a page longer than
// kWindowWaitMs: a slower picture or text is kept for its next request, and
// until the work given up on has ended, the document's further requests are
// not waited for (they are placeholders at once, their results kept).
//
// The work in flight is bounded: at most kMaxReaders reader processes live
// (busy or waiting for their document's next page; one more takes the place
// of the oldest waiting one, or waits for one to end), and the window's
// requests run on at most kMaxWindowJobs threads with at most
// kMaxWaitingWindowJobs waiting; asking again for what is waiting or running
// joins it.
class PdfIsolatedOpen {
public:
    static constexpr int kDefaultTimeLimitMs = 30000;
    static constexpr int kDefaultPageTimeLimitMs = 10000;
    static constexpr int kWindowWaitMs = 750;
    static constexpr int kMaxReaders = 8;
    static constexpr int kMaxWindowJobs = 2;
    static constexpr int kMaxWaitingWindowJobs = 8;

    // Blocks: run it on a worker. `progress` 0..100 on this thread; a set
    // `cancel` ends the child and gives a damaged-file error nobody needs.
    static PdfDoc::Opened open(const QString &path, const PdfDoc::Progress &progress = {},
                               const std::atomic<bool> *cancel = nullptr);
    // The same for bytes already read (`path` names them in errors).
    static PdfDoc::Opened openData(const QByteArray &data, const QString &path,
                                   const PdfDoc::Progress &progress = {}, const std::atomic<bool> *cancel = nullptr);

    // The reader program: beside this program's executable, else where the
    // install puts it.
    static QString program();
    static void setProgram(const QString &path);
    // The time the reader has to check a file, and to draw one page.
    static int timeLimitMs();
    static void setTimeLimitMs(int ms);
    static int pageTimeLimitMs();
    static void setPageTimeLimitMs(int ms);
    // Readers kept when their documents are gone, for the next file: none
    // by default (a reader then lives exactly as long as its document); a
    // run that opens thousands of files keeps one.
    static void setSpareReaders(int count);
    // The limits above count the reader's own processor time, up to
    // PdfReaderProcess::kClockStretch times as long on the clock (runs on a
    // loaded machine, such as fuzzing); off by default.
    static void setLimitsCountReaderTime(bool on);
    // How long the window's thread waits for a request (tests shorten it).
    static void setWindowWaitMs(int ms);

    // The work in flight now.
    struct InFlight {
        int windowJobsRunning = 0;
        int windowJobsWaiting = 0;
        int readers = 0;
        qint64 windowJobsTaken = 0; // since the start
        qint64 windowWaitsRunOut = 0; // since the start: waits of the window's thread that ran their whole time
    };
    static InFlight inFlight();

    // The conversation with the reader on its standard input and output
    // (numbers big-endian), each field checked by the side that reads it.
    // To the reader:
    //   'O' size(8) bytes                               open these bytes
    //   'D' page(4) width(4) height(4) flags(1)         draw a page (flags: 1 transparent,
    //                                                   2 nothing smoothed, 4 pictures not smoothed)
    //   'L'                                             the page labels
    //   'X' page(4) start(4) length(4)                  characters of a page's text (length -1:
    //                                                   all of it)
    //   'G' page(4) x y x y (IEEE doubles)              the characters between two points
    // From the reader:
    //   'P' percent(1)                                  progress of an open, 0..100
    //   'R' kind(1) pages(8) bytes(8) reasonLength(2) reason digest(32)   the open's result
    //   'I' width(4) height(4) pixels(width × height × 4)   a drawn page (RGB32, ARGB32 when
    //                                                       transparent); 0 × 0: not drawn
    //   'T' count(4), then per page length(2) UTF-8     the page labels (a page tree's own
    //                                                   number tree can crash the library too)
    //   'Y' length(4) UTF-8 count(4), then per rectangle x y width height (IEEE doubles)
    //                                                   the text and its rectangles (none when
    //                                                   too much)
    //   'H' start(4) length(4)                          those characters (length 0: none)
    static constexpr char kOpenTag = 'O';
    static constexpr char kDrawTag = 'D';
    static constexpr char kProgressTag = 'P';
    static constexpr char kResultTag = 'R';
    static constexpr char kImageTag = 'I';
    static constexpr char kLabelsTag = 'L';
    static constexpr char kLabelsAnswerTag = 'T';
    static constexpr char kTextTag = 'X';
    static constexpr char kTextAnswerTag = 'Y';
    static constexpr char kBetweenTag = 'G';
    static constexpr char kBetweenAnswerTag = 'H';
    static constexpr int kMaxLabelBytes = 1024;
    static constexpr int kMaxTextBytes = 16 * 1024 * 1024;
    static constexpr int kMaxTextRects = 1024 * 1024;
    static constexpr int kMaxReasonBytes = 1024;
    static QByteArray progressFrame(int percent);
    static QByteArray resultFrame(const PdfError &error, const QByteArray &digest);
    // The reader's whole work: answers the requests read from `in` on `out`
    // until `in` ends. Returns the program's exit status.
    static int runReader(int in, int out);

private:
    struct ReaderSession;
};
