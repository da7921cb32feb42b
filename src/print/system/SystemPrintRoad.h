#pragma once

#include "print/system/CupsPrintSystem.h"
#include "print/system/DriverOptions.h"
#include "context/PrinterInfo.h"

#include <QSizeF>
#include <QString>
#include <optional>

// Hands a print file to the print server: the queue chosen for the
// connected printer, custom paper of the label's size, copies with
// collation, and the driver's options.
class SystemPrintRoad {
public:
    enum class Outcome {
        Submitted,         // the server took the job
        NoQueue,           // no queue belongs to the connected printer
        QueueUnavailable,  // the server cannot be reached or no longer has the queue
        FormatRefused,     // the queue does not take this kind of file
        SubmitFailed,      // the server refused the job, or the file is missing
    };

    struct Request {
        QString filePath;
        int copies = 1;
        QSizeF pageSize;   // points; an empty or invalid size sends no paper size
        JobOptions driverOptions;
        QString title;     // job name (the document's name); the file name when empty
    };

    struct Result {
        Outcome outcome = Outcome::SubmitFailed;
        int jobId = 0;
        QString queue;
        JobOptions options; // every option sent with the job
        QString mimeType;
        // For the warning: the server's message, or the queue and model lists.
        QString detail;
        bool printed() const { return outcome == Outcome::Submitted; }
    };

    // "application/pdf" for a ".pdf" file, otherwise "image/jpeg"; but
    // "image/png" for a file that holds a PNG picture (pages drawn at the
    // printer's dots, round labels), whatever its name.
    static QString mimeTypeForFile(const QString &path);
    // The print file under a name that says its type: a PNG picture named
    // otherwise (the page files keep the names the print dispatch gives
    // them) is handed on as a copy named ".png" beside it. `path` itself
    // when its name fits, or when no copy can be written.
    static QString fileNamedForItsType(const QString &path);
    // Copies, collation and paper size followed by the driver options.
    static JobOptions jobOptions(const Request &request);
    // "Custom.<w>x<h>" in points with up to four decimals (the driver finds
    // the page's dots again to well within a dot), or empty when the size
    // is unusable.
    static QString customPageSize(const QSizeF &points);

    // Submits the file to `queue` (the chosen queue, or none).
    static Result print(const CupsPrintSystem &server, const std::optional<PrinterInfo> &queue,
                        const Request &request);

    // Warning texts for a result that did not print.
    static QString failureTitle();
    static QString failureMessage(const Result &result);
    // The text of the "no queue" warning: the queues the server lists and
    // the models of the known queues.
    static QString queueListText(const QStringList &queueNames, const QStringList &models);
};
