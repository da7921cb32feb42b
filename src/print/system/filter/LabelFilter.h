#pragma once

#include "print/dispatch/TextCommandJob.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;

// The print server's filter for the desktop label printers: each page of a
// JPEG, PNG or PDF document becomes the text-command job the Bluetooth road
// sends, with the job's driver options in place of the preferences. Nothing
// reaches the printer unless every page was made.
namespace LabelFilter {

// Largest page the printers take, in points (the description's custom size range).
inline constexpr double kMinPoints = 36;
inline constexpr double kMaxWidthPoints = 864;
inline constexpr double kMaxHeightPoints = 2832;
// Documents larger than this are refused before they are read whole.
inline constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;
inline constexpr int kMaxCopies = 9999;

struct Settings {
    QSizeF pagePoints{100 * 72 / 25.4, 150 * 72 / 25.4}; // the description's default page, 100 x 150 mm
    // The job names its page; otherwise each page takes the document's own
    // size, and `pagePoints` only where the document has none the printers
    // take (a picture that states no resolution, or one of a size out of
    // their range). A PDF page out of their range is refused.
    bool pageNamed = false;
    int dpi = 203;
    qint64 gapType = 0;          // TextCommandJob's kinds: 0 gap, 1 continuous, 3 black line
    int darkness = TextCommandJob::kDefaultDensity;
    QString afterPrint = QStringLiteral("none");
    int copies = 1;
    bool collate = true;
    // A page size outside the printers' range: the job is refused.
    QString pageError;
    // Options whose values are not among their choices, for the log.
    QStringList ignored;
    // What the job's log must be told: a resolution that fell back to the
    // description's default.
    QStringList warnings;
};

// Reads the driver defaults ("*DefaultDarkness: 12", ...) of a printer
// description, then the job's option text ("Darkness=12 PageSize=Custom.144x72")
// over them. Values outside their choices are left at what they were. A job
// without a resolution of the printer's choices keeps the description's,
// with a warning.
void applyDescriptionDefaults(Settings &settings, const QByteArray &description);
void applyJobOptions(Settings &settings, const QByteArray &optionText);

// The printer dots of a page of `points`: 7.9 a millimetre at 203 dpi, else
// dpi / 25.4; a size a hair below a whole dot (from a size written in
// points with four decimals) counts as that dot.
QSize dotsOf(QSizeF points, int dpi);
// The dots of the settings' page.
QSize pageDots(const Settings &settings);
// The job fields the text-command job takes from the settings, for a page
// of `points` (the settings' page when empty): its size in whole
// millimetres, rounded to the nearest.
TextCommandJob::Settings jobSettings(const Settings &settings, QSizeF points = {});

// Where a document page of `natural` dots (its own size at the printer's
// dots) lies on the printer's page of `page` dots: as it is when it is
// within a point of the page's size (a page made at the printer's dots is
// never resampled), otherwise scaled to fit with its aspect ratio kept.
// Centred either way.
QRect placement(QSize natural, QSize page, int dpi);
// A picture laid on a white page of `page` dots by `placement`: pixel for
// pixel, by whole dots for a whole-number enlargement, else smoothly (the
// raster's threshold then puts every edge on a whole dot).
QImage pictureOnPage(const QImage &picture, QSize page, int dpi);

// The resolution a JPEG (JFIF) or PNG (pHYs) picture states, in dots an
// inch; none when it states none or an unlikely one.
std::optional<double> statedResolution(const QByteArray &document);

struct Result {
    bool ok = false;
    QString error; // plain words for the print server's log
    int pages = 0;
    // How many times the job made is written out: collated copies of a
    // document of several pages repeat the whole document.
    int rounds = 1;
};

// The print server's temporary folder for its filters: $TMPDIR, or /tmp
// when that is unset. Empty when it is not an existing folder, so that
// nothing is written anywhere else in its place.
QString temporaryFolder();
// The reason given when no temporary file can be made there.
QString temporaryFolderError();

// Told as the job is made: once with `made` 0 when the document is read and
// its `count` pages are known, then after each page made.
using Progress = std::function<void(int made, int count)>;

// Converts the whole document into `spool`, one page at a time: the job for
// one round of the document.
Result makeJob(const QByteArray &document, const Settings &settings, QIODevice &spool,
               const Progress &progress = {});
// Writes the job in `spool` to `output` `rounds` times; false when it
// cannot be read back or written.
bool writeJob(QIODevice &spool, int rounds, QIODevice &output);
// Converts the whole document and only then writes the job to `output`.
// Pages are made one at a time; their jobs wait in a temporary file of
// temporaryFolder().
Result run(const QByteArray &document, const Settings &settings, QIODevice &output);

} // namespace LabelFilter
