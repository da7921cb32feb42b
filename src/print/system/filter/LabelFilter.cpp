#include "print/system/filter/LabelFilter.h"

#include "pdfext/page/PdfDoc.h"
#include "print/dispatch/PrintImageFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <cmath>
#include <optional>

namespace LabelFilter {

namespace {

// Bigger pictures are refused before decoding: 256 MB as RGB32.
constexpr qint64 kMaxPicturePixels = qint64(1) << 26;
constexpr double kPointsPerMM = 72.0 / 25.4;
// Sizes from text a hair past the range still count as inside it.
constexpr double kSlack = 0.5;

QString mmText(double points)
{
    return QString::number(points / kPointsPerMM, 'f', 1);
}

std::optional<QSizeF> namedPage(const QString &name)
{
    if (name == QLatin1String("w144h72"))
        return QSizeF(144, 72);
    if (name == QLatin1String("w144h216"))
        return QSizeF(144, 216);
    if (name == QLatin1String("w288h432"))
        return QSizeF(288, 432);
    return std::nullopt;
}

std::optional<QSizeF> customPage(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^Custom\\.([0-9]{1,7}(?:\\.[0-9]{1,6})?)x([0-9]{1,7}(?:\\.[0-9]{1,6})?)(pt|mm|cm|in)?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString unit = m.captured(3);
    const double scale = unit == QLatin1String("mm")   ? kPointsPerMM
                         : unit == QLatin1String("cm") ? kPointsPerMM * 10
                         : unit == QLatin1String("in") ? 72.0
                                                       : 1.0;
    return QSizeF(m.captured(1).toDouble() * scale, m.captured(2).toDouble() * scale);
}

void setPage(Settings &s, const QString &key, const QString &value)
{
    std::optional<QSizeF> size = namedPage(value);
    if (!size)
        size = customPage(value);
    if (!size) {
        s.ignored << key + QLatin1Char('=') + value;
        return;
    }
    const double w = size->width(), h = size->height();
    if (w > kMaxWidthPoints + kSlack || h > kMaxHeightPoints + kSlack) {
        s.pageError = QStringLiteral("the page of %1 x %2 mm is larger than the printer's maximum of %3 x %4 mm")
                          .arg(mmText(w), mmText(h), mmText(kMaxWidthPoints), mmText(kMaxHeightPoints));
        return;
    }
    if (w < kMinPoints - kSlack || h < kMinPoints - kSlack) {
        s.pageError = QStringLiteral("the page of %1 x %2 mm is smaller than the printer's minimum of %3 x %3 mm")
                          .arg(mmText(w), mmText(h), mmText(kMinPoints));
        return;
    }
    s.pagePoints = *size;
    s.pageError.clear();
}

void setOption(Settings &s, const QString &key, const QString &value)
{
    bool valid = true;
    if (key == QLatin1String("PageSize") || key == QLatin1String("PageRegion") || key == QLatin1String("media")) {
        setPage(s, key, value);
        return;
    } else if (key == QLatin1String("zeMediaTracking")) {
        if (value == QLatin1String("Gap"))
            s.gapType = 0;
        else if (value == QLatin1String("Continuous"))
            s.gapType = 1;
        else if (value == QLatin1String("BLine"))
            s.gapType = 3;
        else
            valid = false;
    } else if (key == QLatin1String("Darkness")) {
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}$"));
        valid = number.match(value).hasMatch() && value.toInt() <= 30;
        if (valid)
            s.darkness = QString::number(value.toInt());
    } else if (key == QLatin1String("AfterPrint")) {
        valid = value == QLatin1String("none") || value == QLatin1String("tear") || value == QLatin1String("peel");
        if (valid)
            s.afterPrint = value;
    } else if (key == QLatin1String("Resolution")) {
        if (value == QLatin1String("203dpi"))
            s.dpi = 203;
        else if (value == QLatin1String("300dpi"))
            s.dpi = 300;
        else
            valid = false;
    } else if (key == QLatin1String("collate")) {
        valid = value == QLatin1String("true") || value == QLatin1String("false");
        if (valid)
            s.collate = value == QLatin1String("true");
    } else {
        return; // options the printers do not take here
    }
    if (!valid)
        s.ignored << key + QLatin1Char('=') + value;
}

int wholeDots(double v)
{
    // Products such as 30 x 7.9 land a hair below the whole number.
    if (!(v > 0) || v > 65535)
        return 0;
    return int(v + 1e-6);
}

QSize dotsOf(QSizeF points, int dpi)
{
    const double scale = dpi == 203 ? 7.9 : dpi / 25.4;
    return QSize(wholeDots(points.width() / kPointsPerMM * scale), wholeDots(points.height() / kPointsPerMM * scale));
}

TextCommandJob::Settings jobSettingsFor(const Settings &s, QSizeF points)
{
    TextCommandJob::Settings job;
    job.productDpi = s.dpi;
    job.getMode = QStringLiteral("4");
    job.labelWidth = points.width() / kPointsPerMM;
    job.labelHeight = points.height() / kPointsPerMM;
    job.gapType = s.gapType;
    job.darkness = s.darkness;
    return job;
}

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// A JPEG decoder fills a file cut short with grey and calls it a picture,
// so the markers are walked first: the file must reach its end marker.
bool jpegIsWhole(const QByteArray &data)
{
    const auto byte = [&](qsizetype i) { return uchar(data[i]); };
    qsizetype i = 2; // after the start marker
    const qsizetype n = data.size();
    while (i + 1 < n) {
        if (byte(i) != 0xFF)
            return false;
        const uchar marker = byte(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= n)
            return false;
        const qsizetype length = (qsizetype(byte(i + 2)) << 8) | byte(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        if (marker != 0xDA)
            continue;
        // Picture data up to the next marker that is neither a stuffed
        // byte nor a restart marker.
        while (i + 1 < n && !(byte(i) == 0xFF && byte(i + 1) != 0x00 && !(byte(i + 1) >= 0xD0 && byte(i + 1) <= 0xD7)))
            ++i;
    }
    return false;
}

bool pdfIsWhole(const QByteArray &data)
{
    return data.right(1024).contains("%%EOF");
}

const QString kNotReadable = QStringLiteral("the document is not a readable JPEG or PDF file");

} // namespace

void applyDescriptionDefaults(Settings &settings, const QByteArray &description)
{
    static const QRegularExpression line(QStringLiteral("^\\*Default([A-Za-z]+):\\s*(\\S+)\\s*$"));
    for (const QByteArray &raw : description.split('\n')) {
        if (!raw.startsWith("*Default"))
            continue;
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(raw).trimmed());
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1);
        // The printer's own defaults, as the description names them.
        if (key == QLatin1String("PageSize") || key == QLatin1String("zeMediaTracking")
            || key == QLatin1String("Darkness") || key == QLatin1String("AfterPrint")
            || key == QLatin1String("Resolution"))
            setOption(settings, key, m.captured(2));
    }
}

void applyJobOptions(Settings &settings, const QByteArray &optionText)
{
    cups_option_t *options = nullptr;
    const int count = cupsParseOptions(optionText.constData(), 0, &options);
    // A page size given twice (PageSize and media) takes PageSize.
    QString pageSize;
    for (int i = 0; i < count; ++i) {
        const QString key = QString::fromUtf8(options[i].name);
        const QString value = QString::fromUtf8(options[i].value);
        if (key == QLatin1String("PageSize"))
            pageSize = value;
        else if (key != QLatin1String("media") || !cupsGetOption("PageSize", count, options))
            setOption(settings, key, value);
    }
    if (!pageSize.isEmpty())
        setOption(settings, QStringLiteral("PageSize"), pageSize);
    cupsFreeOptions(count, options);
}

QSize pageDots(const Settings &settings)
{
    return dotsOf(settings.pagePoints, settings.dpi);
}

TextCommandJob::Settings jobSettings(const Settings &settings)
{
    return jobSettingsFor(settings, settings.pagePoints);
}

QString temporaryFolder()
{
    const QString given = qEnvironmentVariable("TMPDIR");
    const QFileInfo folder(given.isEmpty() ? QStringLiteral("/tmp") : given);
    // A folder that is not there must not turn into the root folder, which
    // is what the system's temporary path gives for it.
    if (!folder.isAbsolute() || !folder.isDir())
        return {};
    return folder.canonicalFilePath();
}

QString temporaryFolderError()
{
    const QString given = qEnvironmentVariable("TMPDIR");
    return QStringLiteral("no temporary file could be made in %1").arg(given.isEmpty() ? QStringLiteral("/tmp") : given);
}

Result run(const QByteArray &document, const Settings &settings, QIODevice &output)
{
    if (!settings.pageError.isEmpty())
        return failed(settings.pageError);
    if (document.size() > kMaxDocumentBytes)
        return failed(QStringLiteral("the document is larger than %1 MB").arg(kMaxDocumentBytes >> 20));
    if (settings.copies < 1 || settings.copies > kMaxCopies)
        return failed(QStringLiteral("the copy count %1 is outside 1 to %2").arg(settings.copies).arg(kMaxCopies));

    const bool jpeg = document.startsWith("\xFF\xD8\xFF");
    const bool pdf = !jpeg && document.left(1024).contains("%PDF-");
    if (!jpeg && !pdf)
        return failed(kNotReadable);

    if (jpeg && !jpegIsWhole(document))
        return failed(QStringLiteral("the document is not a readable JPEG file: the JPEG file is cut short"));

    std::shared_ptr<PdfDoc> pdfDocument;
    int pageCount = 1;
    if (pdf) {
        if (!pdfIsWhole(document))
            return failed(QStringLiteral("the document is not a readable PDF file: it is cut short"));
        pdfDocument = PdfDoc::openData(document).document;
        if (!pdfDocument || pdfDocument->pageCount() < 1)
            return failed(QStringLiteral("the document is not a readable PDF file"));
        pageCount = pdfDocument->pageCount();
    }

    // Collated copies of several pages repeat the whole document; otherwise
    // the printer repeats each page.
    const bool repeatDocument = settings.collate && pageCount > 1 && settings.copies > 1;
    const int printCount = repeatDocument ? 1 : settings.copies;

    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return failed(temporaryFolderError());
    QTemporaryFile spool(folder + QStringLiteral("/tabrino-label-XXXXXX"));
    if (!spool.open())
        return failed(temporaryFolderError());

    for (int index = 0; index < pageCount; ++index) {
        QImage page;
        TextCommandJob::Settings job = jobSettings(settings);
        if (jpeg) {
            QBuffer buffer;
            buffer.setData(document);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "jpeg");
            const QSize size = reader.size();
            if (!size.isValid())
                return failed(QStringLiteral("the document is not a readable JPEG file"));
            if (qint64(size.width()) * size.height() > kMaxPicturePixels)
                return failed(QStringLiteral("the picture of %1 x %2 pixels is larger than the printer's maximum")
                                  .arg(size.width())
                                  .arg(size.height()));
            const QImage picture = reader.read();
            if (picture.isNull())
                return failed(QStringLiteral("the document is not a readable JPEG file: %1").arg(reader.errorString()));
            page = PrintImageFiles::atDots(picture, pageDots(settings));
        } else {
            const QSizeF points = pdfDocument->pagePointSize(index);
            if (points.width() > kMaxWidthPoints + kSlack || points.height() > kMaxHeightPoints + kSlack)
                return failed(QStringLiteral("page %1 of %2 x %3 mm is larger than the printer's maximum of %4 x %5 mm")
                                  .arg(index + 1)
                                  .arg(mmText(points.width()), mmText(points.height()), mmText(kMaxWidthPoints),
                                       mmText(kMaxHeightPoints)));
            page = pdfDocument->render(index, pageDots(settings));
            if (page.isNull())
                return failed(QStringLiteral("page %1 of the PDF document could not be drawn").arg(index + 1));
        }
        if (page.isNull())
            return failed(QStringLiteral("the page could not be drawn at the printer's dots"));
        const std::optional<QByteArray> bytes = TextCommandJob::build(page, printCount, job);
        if (!bytes)
            return failed(QStringLiteral("the raster of page %1 could not be packed").arg(index + 1));
        if (spool.write(*bytes) != bytes->size())
            return failed(QStringLiteral("the temporary file in %1 could not be written").arg(folder));
    }

    // Every page was made: only now does the printer get anything.
    const int rounds = repeatDocument ? settings.copies : 1;
    for (int round = 0; round < rounds; ++round) {
        if (!spool.seek(0))
            return failed(QStringLiteral("the temporary file could not be read back"));
        while (!spool.atEnd()) {
            const QByteArray chunk = spool.read(64 * 1024);
            if (chunk.isEmpty() || output.write(chunk) != chunk.size())
                return failed(QStringLiteral("the job could not be handed to the printer"));
        }
    }
    Result r;
    r.ok = true;
    r.pages = pageCount;
    return r;
}

} // namespace LabelFilter
