#include "datasource/XlsReader.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <freexl.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr quint64 kMaxCellPositions = 20000000;

QString openError(int rc)
{
    switch (rc) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("the workbook cannot be opened");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("the workbook is too large to read");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("the workbook is damaged in a way that suggests a crafted file");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return QStringLiteral("the file is not an xls workbook");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("the file holds no workbook");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return QStringLiteral("the workbook's text encoding cannot be read");
    default:
        return QStringLiteral("the workbook is damaged (error %1)").arg(rc);
    }
}

} // namespace

QByteArray XlsReader::numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return {};
    QByteArray text(buffer, end - buffer);
    if (text == "-0")
        text = "0";
    return text;
}

bool XlsReader::readInThisProcess(const QString &path, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error)
{
    sheets->clear();
    sheetArray->clear();
    const QByteArray nativePath = QFile::encodeName(path);
    const void *handle = nullptr;
    const int rc = freexl_open(nativePath.constData(), &handle);
    if (rc != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        *error = openError(rc);
        return false;
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        *error = QStringLiteral("the workbook is protected by a password");
        return false;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
        *error = QStringLiteral("the workbook is damaged");
        return false;
    }
    if (sheetCount == 0) {
        *error = QStringLiteral("the workbook has no sheets");
        return false;
    }
    quint64 positions = 0;
    QList<ZSheet> read;
    QList<QVariantMap> names;
    for (unsigned int s = 0; s < sheetCount && s < 65536; ++s) {
        const char *name = nullptr;
        ZSheet sheet;
        if (freexl_get_worksheet_name(handle, (unsigned short)s, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        names.append(QVariantMap{{QStringLiteral("sheetName"), sheet.name}});
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
            read.append(std::move(sheet));
            continue;
        }
        positions += quint64(rows) * cols;
        if (positions > kMaxCellPositions) {
            *error = QStringLiteral("the workbook has too many cells");
            return false;
        }
        for (unsigned int r = 0; r < rows && r < ZSheet::kMaxRow; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                    continue;
                QByteArray text;
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    text = QByteArray::number(cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(cell.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (cell.value.text_value)
                        text = QByteArray(cell.value.text_value);
                    break;
                default:
                    break;
                }
                if (text.isEmpty() || text == "(null)")
                    continue;
                sheet.append(r + 1, uint32_t(c) + 1, text);
            }
        }
        read.append(std::move(sheet));
    }
    *sheets = std::move(read);
    *sheetArray = std::move(names);
    return true;
}

namespace {

constexpr qint64 kMaxReplyBytes = 1LL << 30;
constexpr int kChildSeconds = 30;

QByteArray encodeResult(bool ok, const QList<ZSheet> &sheets, const QList<QVariantMap> &names, const QString &error)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << ok << error << qint32(sheets.size());
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const ZSheet &s = sheets.at(i);
        stream << s.name << names.value(i).value(QStringLiteral("sheetName")).toString()
               << QByteArray::fromRawData(reinterpret_cast<const char *>(s.cells().data()), qsizetype(s.cells().size() * sizeof(ZCell)))
               << s.text();
    }
    return out;
}

bool decodeResult(const QByteArray &bytes, QList<ZSheet> *sheets, QList<QVariantMap> *names, QString *error)
{
    QDataStream stream(bytes);
    bool ok = false;
    qint32 count = 0;
    stream >> ok >> *error >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > 65536)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        ZSheet sheet;
        QString listed;
        QByteArray cells;
        stream >> sheet.name >> listed >> cells >> sheet.text();
        if (stream.status() != QDataStream::Ok || cells.size() % qsizetype(sizeof(ZCell)) != 0)
            return false;
        sheet.cells().resize(size_t(cells.size()) / sizeof(ZCell));
        if (!cells.isEmpty())
            memcpy(sheet.cells().data(), cells.constData(), size_t(cells.size()));
        for (const ZCell &c : sheet.cells()) {
            if (c.length != ZCell::kAbsent && quint64(c.offset) + c.length > quint64(sheet.text().size()))
                return false;
        }
        sheets->append(std::move(sheet));
        names->append(QVariantMap{{QStringLiteral("sheetName"), listed}});
    }
    return ok;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool XlsReader::read(const QString &path, QList<ZSheet> *sheets, QList<QVariantMap> *sheetArray, QString *error)
{
    sheets->clear();
    sheetArray->clear();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("the workbook cannot be read (no pipe)");
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        *error = QStringLiteral("the workbook cannot be read (no process)");
        return false;
    }
    if (child == 0) {
        // FreeXL leaks and may misbehave on damaged workbooks: it runs in a
        // short-lived child that takes any of that with it.
        ::close(fds[0]);
        QList<ZSheet> read;
        QList<QVariantMap> names;
        QString reason;
        const bool ok = readInThisProcess(path, &read, &names, &reason);
        const QByteArray reply = encodeResult(ok, read, names, reason);
        const qint64 size = reply.size();
        const bool written = writeAll(fds[1], reinterpret_cast<const char *>(&size), sizeof size)
            && writeAll(fds[1], reply.constData(), reply.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray reply;
    qint64 expected = -1;
    bool timedOut = false;
    QElapsedTimer timer;
    timer.start();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 left = qint64(kChildSeconds) * 1000 - timer.elapsed();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::min<qint64>(left, 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        reply.append(buffer, n);
        if (expected < 0 && reply.size() >= qsizetype(sizeof expected)) {
            memcpy(&expected, reply.constData(), sizeof expected);
            if (expected < 0 || expected > kMaxReplyBytes)
                break;
        }
        if (expected >= 0 && reply.size() >= qsizetype(sizeof expected) + expected)
            break;
    }
    ::close(fds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        *error = QStringLiteral("reading the workbook took too long");
        return false;
    }
    if (expected < 0 || reply.size() != qsizetype(sizeof expected) + expected) {
        *error = QStringLiteral("the workbook is damaged (the reader stopped)");
        return false;
    }
    if (!decodeResult(reply.mid(sizeof expected), sheets, sheetArray, error)) {
        sheets->clear();
        sheetArray->clear();
        if (error->isEmpty())
            *error = QStringLiteral("the workbook is damaged");
        return false;
    }
    return true;
}
