// The print server runs this for each job on a label printer queue:
//   tabrino-label-filter job-id user title copies options [file]
// The document is the file, or standard input without one; the printer's
// job goes to standard output, messages to standard error as the print
// server reads them ("ERROR: ...", "PAGE: ...").
#include "print/system/filter/LabelFilter.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;

// The print server reads our messages line by line, and some lines change
// the queue ("PPD: ...", "ATTR: ..."): text from the job never starts one.
QByteArray oneLine(const QString &text)
{
    QByteArray line = text.toUtf8();
    for (char &c : line) {
        if (uchar(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return line;
}

int fail(const QString &reason)
{
    std::fprintf(stderr, "ERROR: %s\n", oneLine(reason).constData());
    return 1;
}

std::optional<QByteArray> readBounded(QFile &file, qint64 limit)
{
    QByteArray data;
    while (true) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > limit)
            return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", argc > 0 ? argv[0] : "filter");
        return 1;
    }
    // Everything written goes to the print server's temporary folder: Qt
    // makes a runtime folder of its own when none is given, so it gets one
    // there that ends with the filter.
    const QString temporary = LabelFilter::temporaryFolder();
    if (temporary.isEmpty())
        return fail(LabelFilter::temporaryFolderError());
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace(temporary + QStringLiteral("/tabrino-label-run-XXXXXX"));
        if (!runtime->isValid())
            return fail(LabelFilter::temporaryFolderError());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    // No display under the print server; the job's title and options stay
    // out of Qt's own argument parsing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    LabelFilter::Settings settings;
    const QByteArray descriptionPath = qgetenv("PPD");
    if (!descriptionPath.isEmpty()) {
        QFile description(QString::fromLocal8Bit(descriptionPath));
        if (description.open(QIODevice::ReadOnly)) {
            if (const auto text = readBounded(description, kMaxDescriptionBytes))
                LabelFilter::applyDescriptionDefaults(settings, *text);
        }
    }
    LabelFilter::applyJobOptions(settings, QByteArray(argv[5]));
    for (const QString &ignored : settings.ignored)
        std::fprintf(stderr, "INFO: Option %s is not one of its choices and is ignored\n", oneLine(ignored).constData());
    for (const QString &warning : settings.warnings)
        std::fprintf(stderr, "WARNING: %s\n", oneLine(warning).constData());

    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,4}$"));
    const QString copies = QString::fromLocal8Bit(argv[4]);
    if (!whole.match(copies).hasMatch())
        return fail(QStringLiteral("the copy count \"%1\" is not a whole number from 1 to %2")
                        .arg(copies.left(20))
                        .arg(LabelFilter::kMaxCopies));
    settings.copies = copies.toInt();

    QFile input;
    const bool opened = argc == 7 ? (input.setFileName(QString::fromLocal8Bit(argv[6])), input.open(QIODevice::ReadOnly))
                                  : input.open(stdin, QIODevice::ReadOnly);
    if (!opened)
        return fail(QStringLiteral("the document could not be opened"));
    const std::optional<QByteArray> document = readBounded(input, LabelFilter::kMaxDocumentBytes);
    if (!document)
        return fail(QStringLiteral("the document could not be read or is larger than %1 MB")
                        .arg(LabelFilter::kMaxDocumentBytes >> 20));

    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("the printer's output could not be opened"));
    const LabelFilter::Result result = LabelFilter::run(*document, settings, output);
    if (!result.ok)
        return fail(result.error);
    for (int page = 1; page <= result.pages; ++page)
        std::fprintf(stderr, "PAGE: %d %d\n", page, settings.copies);
    return 0;
}
