#pragma once

#include "pdfext/page/PdfDoc.h"

#include <QString>
#include <atomic>

// Opens a PDF file the user chose. Qt Pdf never returns from some broken
// files (a page tree that holds itself), so a child process of our own
// (`tabrino-pdf-reader`) opens the file first, checks its pages and draws
// the first one; only a file it finishes with, byte for byte the one read
// here, is opened in this process. A child that takes longer than the time
// limit, or whose answer does not parse, is killed: no thread stays busy.
class PdfIsolatedOpen {
public:
    static constexpr int kDefaultTimeLimitMs = 30000;

    // Blocks: run it on a worker. `progress` 0..100 on this thread; a set
    // `cancel` ends the child and gives a damaged-file error nobody needs.
    static PdfDoc::Opened open(const QString &path, const PdfDoc::Progress &progress = {},
                               const std::atomic<bool> *cancel = nullptr);

    // The reader program: beside this program's executable, else where the
    // install puts it.
    static QString program();
    static void setProgram(const QString &path);
    static int timeLimitMs();
    static void setTimeLimitMs(int ms);

    // The child's answer on its standard output: frames of a tag byte and a
    // fixed layout, each field checked by the parent.
    //   'P' percent(1)                                  progress, 0..100
    //   'R' kind(1) pages(8) bytes(8) reasonLength(2) reason digest(32)
    static constexpr char kProgressTag = 'P';
    static constexpr char kResultTag = 'R';
    static constexpr int kMaxReasonBytes = 1024;
    static QByteArray progressFrame(int percent);
    static QByteArray resultFrame(const PdfError &error, const QByteArray &digest);
    // The reader's whole work on `path`, writing its frames through `send`.
    static int runReader(const QString &path, const std::function<void(const QByteArray &)> &send);
};
