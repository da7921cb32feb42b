/*
 * Submits one print file to the print server and turns the outcome into warning texts. print works
 * out the MIME type and job options before anything else, so a Result carries them even when no
 * queue exists. It then asks the queue which formats it takes, stops on a type the queue does not
 * list, and only then submits. customPageSize and jobOptions only build text; fileNamedForItsType
 * writes a renamed copy of a PNG file beside the original.
 */
#include "print/system/SystemPrintRoad.h"

#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// A 1-bit page of the printers' largest size (3,600 x 11,800 dots at 300
// dpi) unpacked, with room to spare.
constexpr qint64 kMaxHandedPageBytes = 16 * 1024 * 1024;

} // namespace

QString SystemPrintRoad::mimeTypeForFile(const QString &path)
{
    // The suffix test is case-sensitive, so only a lowercase ".pdf" counts; other files are judged
    // by their first eight bytes, and anything unreadable or not PNG is called JPEG.
    if (path.endsWith(QLatin1String(".pdf")))
        return QStringLiteral("application/pdf");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return QStringLiteral("image/png");
    return QStringLiteral("image/jpeg");
}

QString SystemPrintRoad::fileNamedForItsType(const QString &path)
{
    const QFileInfo info(path);
    // Nothing to do when the suffix is already png in any case, or when the content is not PNG.
    if (info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0
        || mimeTypeForFile(path) != QLatin1String("image/png"))
        return path;
    QFile file(path);
    // Larger than any page at the dots: handed on as it is.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxHandedPageBytes)
        return path;
    const QByteArray bytes = file.readAll();
    // completeBaseName drops only the last suffix: "page.1.tmp" becomes "page.1.png" in the same
    // directory.
    const QString named = info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
    // A short read or a failed write gives back the original path.
    if (bytes.size() != file.size() || !AtomicFile::write(named, bytes))
        return path;
    return named;
}

QString SystemPrintRoad::customPageSize(const QSizeF &points)
{
    const double w = points.width();
    const double h = points.height();
    // A size from a failed render (0, infinite) must not reach the driver.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > 1e6 || h > 1e6)
        return {};
    // Trailing zeros, then a bare point, are cut from the four-decimal text: "144.0000" becomes
    // "144" and "72.5000" becomes "72.5", giving "Custom.144x72.5".
    auto text = [](double v) {
        QString s = Number::fixed(v, 4);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
        return s;
    };
    return QStringLiteral("Custom.%1x%2").arg(text(w), text(h));
}

JobOptions SystemPrintRoad::jobOptions(const Request &request)
{
    JobOptions options;
    // Copies below one are sent as one.
    options.append({QStringLiteral("copies"), QString::number(qMax(1, request.copies))});
    // Whole copies one after another for a document of several pages.
    options.append({QStringLiteral("collate"), QStringLiteral("true")});
    const QString paper = customPageSize(request.pageSize);
    if (!paper.isEmpty())
        options.append({QStringLiteral("PageSize"), paper});
    // A driver option with a name already present overwrites it in place, so a driver PageSize
    // replaces the custom size without changing option order; a repeated driver name ends with its
    // last value; new names are appended.
    for (const auto &option : request.driverOptions) {
        bool replaced = false;
        for (auto &existing : options) {
            if (existing.first == option.first) {
                existing.second = option.second;
                replaced = true;
            }
        }
        if (!replaced)
            options.append(option);
    }
    return options;
}

SystemPrintRoad::Result SystemPrintRoad::print(const CupsPrintSystem &server,
                                               const std::optional<PrinterInfo> &queue,
                                               const Request &request)
{
    Result result;
    result.mimeType = mimeTypeForFile(request.filePath);
    result.options = jobOptions(request);
    // Even without a queue, mimeType and options are already filled for the caller.
    if (!queue) {
        result.outcome = Outcome::NoQueue;
        return result;
    }
    result.queue = queue->printerID();

    QString error;
    // A failed format query counts as the queue being unavailable, with the server's error as
    // detail.
    const std::optional<QStringList> formats = server.documentFormats(result.queue, &error);
    if (!formats) {
        result.outcome = Outcome::QueueUnavailable;
        result.detail = error;
        return result;
    }
    if (!formats->contains(result.mimeType)) {
        result.outcome = Outcome::FormatRefused;
        result.detail = QStringLiteral("%1: %2").arg(result.queue, result.mimeType);
        return result;
    }

    const QString title =
        request.title.isEmpty() ? QFileInfo(request.filePath).fileName() : request.title;
    result.jobId = server.printFile(result.queue, request.filePath, title, result.mimeType,
                                    result.options, &error);
    // A job id of zero or less means the server did not take the job.
    if (result.jobId <= 0) {
        result.outcome = Outcome::SubmitFailed;
        result.detail = error;
        return result;
    }
    result.outcome = Outcome::Submitted;
    return result;
}

QString SystemPrintRoad::failureTitle()
{
    return DzLanguage::stringForKey("失败");
}

QString SystemPrintRoad::queueListText(const QStringList &queueNames, const QStringList &models)
{
    auto list = [](const QStringList &items) {
        return QStringLiteral("(") + items.join(QStringLiteral(", ")) + QStringLiteral(")");
    };
    return list(queueNames) + list(models);
}

QString SystemPrintRoad::failureMessage(const Result &result)
{
    // Submitted has no message; NoQueue appends detail right after the install prompt, while the
    // other failures put it on a line of its own.
    switch (result.outcome) {
    case Outcome::Submitted:
        return {};
    case Outcome::NoQueue:
        return DzLanguage::stringForKey("请安装驱动/连接打印机...") + result.detail;
    case Outcome::QueueUnavailable:
    case Outcome::FormatRefused:
    case Outcome::SubmitFailed:
        break;
    }
    return DzLanguage::stringForKey("打印失败") + QStringLiteral("\n") + result.detail;
}
