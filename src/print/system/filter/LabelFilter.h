#pragma once

#include "print/dispatch/TextCommandJob.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QIODevice;

// The print server's filter for the desktop label printers: each page of a
// JPEG or PDF document becomes the text-command job the Bluetooth road sends,
// with the job's driver options in place of the preferences. Nothing reaches
// the printer unless every page was made.
namespace LabelFilter {

// Largest page the printers take, in points (the description's custom size range).
inline constexpr double kMinPoints = 36;
inline constexpr double kMaxWidthPoints = 864;
inline constexpr double kMaxHeightPoints = 2832;
// Documents larger than this are refused before they are read whole.
inline constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;
inline constexpr int kMaxCopies = 9999;

struct Settings {
    QSizeF pagePoints{288, 432}; // the description's default page, 100 x 150 mm
    int dpi = 203;
    qint64 gapType = 0;          // TextCommandJob's kinds: 0 gap, 1 continuous, 3 black line
    QString darkness = QStringLiteral("8");
    QString afterPrint = QStringLiteral("none");
    int copies = 1;
    bool collate = true;
    // A page size outside the printers' range: the job is refused.
    QString pageError;
    // Options whose values are not among their choices, for the log.
    QStringList ignored;
};

// Reads the driver defaults ("*DefaultDarkness: 12", ...) of a printer
// description, then the job's option text ("Darkness=12 PageSize=Custom.144x72")
// over them. Values outside their choices are left at what they were.
void applyDescriptionDefaults(Settings &settings, const QByteArray &description);
void applyJobOptions(Settings &settings, const QByteArray &optionText);

// The printer dots of the page: 7.9 a millimetre at 203 dpi, else dpi / 25.4.
QSize pageDots(const Settings &settings);
// The job fields the text-command job takes from the settings.
TextCommandJob::Settings jobSettings(const Settings &settings);

struct Result {
    bool ok = false;
    QString error; // plain words for the print server's log
    int pages = 0;
};

// The print server's temporary folder for its filters: $TMPDIR, or /tmp
// when that is unset. Empty when it is not an existing folder, so that
// nothing is written anywhere else in its place.
QString temporaryFolder();
// The reason given when no temporary file can be made there.
QString temporaryFolderError();

// Converts the whole document and only then writes the job to `output`.
// Pages are made one at a time; their jobs wait in a temporary file of
// temporaryFolder().
Result run(const QByteArray &document, const Settings &settings, QIODevice &output);

} // namespace LabelFilter
