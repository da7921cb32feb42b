#include "print/system/filter/LabelFilter.h"

#include "pdf/PdfDoc.h"
#include "printer/Product.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace LabelFilter {

namespace {

// Bigger pictures are refused before decoding: 256 MiB as RGB32, which
// the picture reader is allowed (its own default is half of it).
constexpr qint64 kMaxPicturePixels = qint64(1) << 26;
constexpr int kMaxPictureMiB = int((kMaxPicturePixels * 4) >> 20);
constexpr double kPointsPerMM = 72.0 / 25.4;
// Sizes from text a hair past the range still count as inside it.
constexpr double kSlack = 0.5;

QString mmText(double points)
{
    return QString::number(points / kPointsPerMM, 'f', 1);
}

struct NamedSize {
    const char *name;
    double width, height; // points
};

// The description's named sizes, at the millimetres their names say, and
// the inch sizes of its first edition (2 x 1, 2 x 3 and 4 x 6 in), which
// queues made with that edition still name.
const NamedSize kNamedSizes[] = {
    {"25x50mmRotated.Fullbleed", 50 * kPointsPerMM, 25 * kPointsPerMM},
    {"50x75mm.Fullbleed", 50 * kPointsPerMM, 75 * kPointsPerMM},
    {"100x150mm.Fullbleed", 100 * kPointsPerMM, 150 * kPointsPerMM},
    {"w144h72", 144, 72},
    {"w144h216", 144, 216},
    {"w288h432", 288, 432},
};

std::optional<QSizeF> namedPage(const QString &name)
{
    for (const NamedSize &size : kNamedSizes) {
        if (name == QLatin1String(size.name))
            return QSizeF(size.width, size.height);
    }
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

// Why a page of `points` cannot be printed, or nothing. `what` names it
// ("the page", "page 2").
QString rangeError(QSizeF points, const QString &what)
{
    const double w = points.width(), h = points.height();
    if (w > kMaxWidthPoints + kSlack || h > kMaxHeightPoints + kSlack)
        return QStringLiteral("%1 of %2 x %3 mm is larger than the printer's maximum of %4 x %5 mm")
            .arg(what, mmText(w), mmText(h), mmText(kMaxWidthPoints), mmText(kMaxHeightPoints));
    if (w < kMinPoints - kSlack || h < kMinPoints - kSlack)
        return QStringLiteral("%1 of %2 x %3 mm is smaller than the printer's minimum of %4 x %4 mm")
            .arg(what, mmText(w), mmText(h), mmText(kMinPoints));
    return {};
}

void setPage(Settings &s, const QString &key, const QString &value, bool fromJob)
{
    std::optional<QSizeF> size = namedPage(value);
    if (!size)
        size = customPage(value);
    if (!size) {
        s.ignored << key + QLatin1Char('=') + value;
        return;
    }
    s.pageError = rangeError(*size, QStringLiteral("the page"));
    if (!s.pageError.isEmpty())
        return;
    s.pagePoints = *size;
    s.pageNamed = s.pageNamed || fromJob;
}

void setOption(Settings &s, const QString &key, const QString &value, bool fromJob)
{
    bool valid = true;
    if (key == QLatin1String("PageSize") || key == QLatin1String("PageRegion") || key == QLatin1String("media")) {
        setPage(s, key, value, fromJob);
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
            s.darkness = value.toInt();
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

int labelFilterWholeDots(double v)
{
    // Products such as 30 x 7.9 land a hair below the whole number, and so do
    // sizes written in points with four decimals (0.0003 dots off at most).
    if (!(v > 0) || v > 65535)
        return 0;
    return int(v + 1e-3);
}

double dotsPerPoint(int dpi)
{
    return Product::dotsPerMM(dpi) / kPointsPerMM;
}

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

quint32 bigEndian32(const QByteArray &data, qsizetype at)
{
    return (quint32(uchar(data[at])) << 24) | (quint32(uchar(data[at + 1])) << 16) | (quint32(uchar(data[at + 2])) << 8)
           | quint32(uchar(data[at + 3]));
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

bool isPng(const QByteArray &data)
{
    return data.startsWith(QByteArray::fromRawData(kPngSignature, 8));
}

// Walks a PNG's chunks up to its end chunk, each inside the data. `visit`
// sees every chunk's type and data offset and length; false when the walk
// cannot reach the end.
template<typename Visit>
bool walkPng(const QByteArray &data, Visit visit)
{
    qsizetype i = 8;
    const qsizetype n = data.size();
    while (i + 12 <= n) {
        const quint32 length = bigEndian32(data, i);
        if (length > quint32(n - i - 12))
            return false;
        const QByteArray type = data.mid(i + 4, 4);
        if (!visit(type, i + 8, qsizetype(length)))
            return true; // the visitor has what it wants
        if (type == "IEND")
            return true;
        i += 12 + qsizetype(length);
    }
    return false;
}

bool pngIsWhole(const QByteArray &data)
{
    bool ended = false;
    const bool walked = walkPng(data, [&](const QByteArray &type, qsizetype, qsizetype) {
        ended = type == "IEND";
        return true;
    });
    return walked && ended;
}

// Walks a JPEG's segments from the start marker. `visit` sees each marker
// with the offset and length of its data; the walk stops at the picture
// data (false from `visit`) or at a marker it cannot read.
template<typename Visit>
void walkJpegHeaders(const QByteArray &data, Visit visit)
{
    qsizetype i = 2;
    const qsizetype n = data.size();
    while (i + 3 < n && uchar(data[i]) == 0xFF) {
        const uchar marker = uchar(data[i + 1]);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const qsizetype length = (qsizetype(uchar(data[i + 2])) << 8) | uchar(data[i + 3]);
        if (length < 2 || i + 2 + length > n || marker == 0xDA || marker == 0xD9)
            return;
        if (!visit(marker, i + 4, length - 2))
            return;
        i += 2 + length;
    }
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

std::optional<double> likelyResolution(double dpi)
{
    if (!(dpi >= 50 && dpi <= 2400))
        return std::nullopt;
    return dpi;
}

const QString kNotReadable = QStringLiteral("the document is not a readable JPEG, PNG or PDF file");

// Why the PDF library gave no document, in the log's plain words.
QString pdfError(const PdfError &error)
{
    switch (error.kind) {
    case PdfError::Kind::Protected:
        return QStringLiteral("the PDF document needs a password or is encrypted in a way that cannot be read");
    case PdfError::Kind::TooManyPages:
        return QStringLiteral("the PDF document has %1 pages, more than the %2 a job may have")
            .arg(error.pages)
            .arg(PdfDoc::kMaxPages);
    default:
        return QStringLiteral("the document is not a readable PDF file");
    }
}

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
            setOption(settings, key, m.captured(2), false);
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
            setOption(settings, key, value, true);
    }
    if (!pageSize.isEmpty())
        setOption(settings, QStringLiteral("PageSize"), pageSize, true);
    // The page is drawn at the printer's dots: a job that does not say which
    // ones prints at the description's, and its log says so (in words the
    // server's log keeps as they are: no quotes).
    const char *resolution = cupsGetOption("Resolution", count, options);
    if (!resolution)
        settings.warnings << QStringLiteral("the job names no resolution: %1 dpi, the default of the printer description, is used")
                                 .arg(settings.dpi);
    else if (settings.ignored.contains(QStringLiteral("Resolution=") + QString::fromUtf8(resolution)))
        settings.warnings << QStringLiteral("the resolution the job names is not one the printer has: %1 dpi, the default of the printer description, is used")
                                 .arg(settings.dpi);
    cupsFreeOptions(count, options);
}

QSize dotsOf(QSizeF points, int dpi)
{
    const double scale = Product::dotsPerMM(dpi);
    return QSize(labelFilterWholeDots(points.width() / kPointsPerMM * scale), labelFilterWholeDots(points.height() / kPointsPerMM * scale));
}

QSize pageDots(const Settings &settings)
{
    return dotsOf(settings.pagePoints, settings.dpi);
}

TextCommandJob::Settings jobSettings(const Settings &settings, QSizeF points)
{
    if (points.isEmpty())
        points = settings.pagePoints;
    TextCommandJob::Settings job;
    job.productDpi = settings.dpi;
    job.getMode = QStringLiteral("4");
    // Whole millimetres, so that a label of whole millimetres prints its own
    // size (its points are a hair below or above them).
    job.labelWidth = std::round(points.width() / kPointsPerMM);
    job.labelHeight = std::round(points.height() / kPointsPerMM);
    job.gapType = settings.gapType;
    job.chosenDensity = settings.darkness;
    return job;
}

QRect placement(QSize natural, QSize page, int dpi)
{
    if (natural.isEmpty() || page.isEmpty())
        return {};
    const int slack = int(std::ceil(dotsPerPoint(dpi)));
    QSize size = natural;
    if (std::abs(natural.width() - page.width()) > slack || std::abs(natural.height() - page.height()) > slack) {
        const double scale = std::min(double(page.width()) / natural.width(), double(page.height()) / natural.height());
        size = QSize(std::clamp(int(std::lround(natural.width() * scale)), 1, page.width()),
                     std::clamp(int(std::lround(natural.height() * scale)), 1, page.height()));
        // An enlargement close to a whole number is made by that number, so
        // every pixel becomes the same square of dots.
        const int whole = int(scale + 1e-9);
        if (whole >= 2 && size.width() - natural.width() * whole <= slack
            && size.height() - natural.height() * whole <= slack)
            size = natural * whole;
    }
    return QRect(QPoint((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
}

QImage pictureOnPage(const QImage &picture, QSize page, int dpi)
{
    const QRect where = placement(picture.size(), page, dpi);
    if (where.isEmpty())
        return {};
    QImage out(page, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    if (where.size() == picture.size()) {
        p.drawImage(where.topLeft(), picture);
    } else {
        const bool labelFilterWholeDots = where.width() % picture.width() == 0 && where.height() % picture.height() == 0
                               && where.width() / picture.width() == where.height() / picture.height();
        p.setRenderHint(QPainter::SmoothPixmapTransform, !labelFilterWholeDots);
        p.drawImage(where, picture);
    }
    p.end();
    return out;
}

std::optional<double> statedResolution(const QByteArray &document)
{
    std::optional<double> dpi;
    if (document.startsWith("\xFF\xD8\xFF")) {
        walkJpegHeaders(document, [&](uchar marker, qsizetype at, qsizetype length) {
            // JFIF: "JFIF\0", version, units (1 an inch, 2 a centimetre), x and y density.
            if (marker != 0xE0 || length < 12 || !document.mid(at, 5).startsWith(QByteArray("JFIF\0", 5)))
                return true;
            const uchar units = uchar(document[at + 7]);
            const int x = (int(uchar(document[at + 8])) << 8) | uchar(document[at + 9]);
            if (units == 1)
                dpi = likelyResolution(x);
            else if (units == 2)
                dpi = likelyResolution(x * 2.54);
            return false;
        });
    } else if (isPng(document)) {
        walkPng(document, [&](const QByteArray &type, qsizetype at, qsizetype length) {
            if (type == "IDAT")
                return false; // the physical size comes before the picture data
            // pHYs: dots a unit in x and y, unit 1 the metre.
            if (type == "pHYs" && length == 9 && uchar(document[at + 8]) == 1)
                dpi = likelyResolution(bigEndian32(document, at) * 0.0254);
            return true;
        });
    }
    return dpi;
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

namespace {

// One page of the document drawn on the printer's page, with that page's size.
struct DrawnPage {
    QImage image;
    QSizeF points;
    QString error;
};

DrawnPage pictureAsPage(const QByteArray &document, const char *format, const Settings &settings)
{
    DrawnPage out;
    const QString kind = QString::fromLatin1(format).toUpper();
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kMaxPictureMiB);
    const QSize size = reader.size();
    if (!size.isValid()) {
        out.error = QStringLiteral("the document is not a readable %1 file").arg(kind);
        return out;
    }
    if (qint64(size.width()) * size.height() > kMaxPicturePixels) {
        out.error = QStringLiteral("the picture of %1 x %2 pixels is larger than the printer's maximum of %3 pixels")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxPicturePixels);
        return out;
    }
    out.points = settings.pagePoints;
    if (!settings.pageNamed) {
        // The picture's own size, where it states its resolution and that
        // size is one the printers take (photographs often state 72 dpi
        // whatever they show); otherwise the description's page.
        if (const std::optional<double> dpi = statedResolution(document)) {
            const QSizeF own(size.width() * 72.0 / *dpi, size.height() * 72.0 / *dpi);
            if (rangeError(own, QString()).isEmpty())
                out.points = own;
        }
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        out.error = QStringLiteral("the document is not a readable %1 file: %2").arg(kind, reader.errorString());
        return out;
    }
    out.image = pictureOnPage(picture, dotsOf(out.points, settings.dpi), settings.dpi);
    return out;
}

DrawnPage pdfPageAsPage(const PdfDoc &document, int index, const Settings &settings)
{
    DrawnPage out;
    const QSizeF own = document.pagePointSize(index);
    const QString which = QStringLiteral("page %1").arg(index + 1);
    if (own.width() > kMaxWidthPoints + kSlack || own.height() > kMaxHeightPoints + kSlack
        || (!settings.pageNamed && !rangeError(own, which).isEmpty())) {
        out.error = rangeError(own, which);
        return out;
    }
    out.points = settings.pageNamed ? settings.pagePoints : own;
    const QSize page = dotsOf(out.points, settings.dpi);
    // The page at the printer's dots, to the nearest dot: a page of whole
    // points drawn from a picture at the dots keeps that picture's scale.
    const double scale = dotsPerPoint(settings.dpi);
    const QSize natural(int(std::lround(own.width() * scale)), int(std::lround(own.height() * scale)));
    const QRect where = placement(natural, page, settings.dpi);
    const QImage drawn = where.isEmpty() ? QImage() : document.render(index, where.size());
    if (drawn.isNull()) {
        out.error = QStringLiteral("page %1 of the PDF document could not be drawn").arg(index + 1);
        return out;
    }
    out.image = QImage(page, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter p(&out.image);
    p.drawImage(where.topLeft(), drawn);
    p.end();
    return out;
}

} // namespace

Result makeJob(const QByteArray &document, const Settings &settings, QIODevice &spool, const Progress &progress)
{
    if (!settings.pageError.isEmpty())
        return failed(settings.pageError);
    if (document.size() > kMaxDocumentBytes)
        return failed(QStringLiteral("the document is larger than %1 MB").arg(kMaxDocumentBytes >> 20));
    if (settings.copies < 1 || settings.copies > kMaxCopies)
        return failed(QStringLiteral("the copy count %1 is outside 1 to %2").arg(settings.copies).arg(kMaxCopies));

    const bool jpeg = document.startsWith("\xFF\xD8\xFF");
    const bool png = !jpeg && isPng(document);
    const bool pdf = !jpeg && !png && document.left(1024).contains("%PDF-");
    if (!jpeg && !png && !pdf)
        return failed(kNotReadable);

    if (jpeg && !jpegIsWhole(document))
        return failed(QStringLiteral("the document is not a readable JPEG file: the JPEG file is cut short"));
    if (png && !pngIsWhole(document))
        return failed(QStringLiteral("the document is not a readable PNG file: the PNG file is cut short"));

    std::shared_ptr<PdfDoc> pdfDocument;
    int pageCount = 1;
    if (pdf) {
        if (!pdfIsWhole(document))
            return failed(QStringLiteral("the document is not a readable PDF file: it is cut short"));
        const PdfDoc::Opened opened = PdfDoc::openData(document);
        if (!opened.document || opened.document->pageCount() < 1)
            return failed(pdfError(opened.error));
        pdfDocument = opened.document;
        pageCount = pdfDocument->pageCount();
    }

    // Collated copies of several pages repeat the whole document; otherwise
    // the printer repeats each page.
    const bool repeatDocument = settings.collate && pageCount > 1 && settings.copies > 1;
    const int printCount = repeatDocument ? 1 : settings.copies;

    if (progress)
        progress(0, pageCount);
    for (int index = 0; index < pageCount; ++index) {
        const DrawnPage page = pdf ? pdfPageAsPage(*pdfDocument, index, settings)
                                   : pictureAsPage(document, jpeg ? "jpeg" : "png", settings);
        if (!page.error.isEmpty())
            return failed(page.error);
        if (page.image.isNull())
            return failed(QStringLiteral("the page could not be drawn at the printer's dots"));
        const std::optional<QByteArray> bytes =
            TextCommandJob::build(page.image, printCount, jobSettings(settings, page.points));
        if (!bytes)
            return failed(QStringLiteral("the raster of page %1 could not be packed").arg(index + 1));
        if (spool.write(*bytes) != bytes->size())
            return failed(QStringLiteral("the temporary file in %1 could not be written").arg(temporaryFolder()));
        if (progress)
            progress(index + 1, pageCount);
    }
    Result r;
    r.ok = true;
    r.pages = pageCount;
    r.rounds = repeatDocument ? settings.copies : 1;
    return r;
}

bool writeJob(QIODevice &spool, int rounds, QIODevice &output)
{
    for (int round = 0; round < rounds; ++round) {
        if (!spool.seek(0))
            return false;
        // Read to the end the file has now (another process may have written it).
        for (QByteArray chunk = spool.read(64 * 1024); !chunk.isEmpty(); chunk = spool.read(64 * 1024)) {
            if (output.write(chunk) != chunk.size())
                return false;
        }
    }
    return true;
}

Result run(const QByteArray &document, const Settings &settings, QIODevice &output)
{
    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return failed(temporaryFolderError());
    QTemporaryFile spool(folder + QStringLiteral("/tabrino-label-XXXXXX"));
    if (!spool.open())
        return failed(temporaryFolderError());
    Result r = makeJob(document, settings, spool);
    // Every page was made: only now does the printer get anything.
    if (r.ok && !writeJob(spool, r.rounds, output))
        return failed(QStringLiteral("the job could not be handed to the printer"));
    return r;
}

} // namespace LabelFilter
