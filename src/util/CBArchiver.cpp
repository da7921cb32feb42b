/*
 * Saves QVariant values as files under the documents folder and reads them back, wrapping each
 * payload in a header of magic bytes, format version, stream version, kind label, payload length
 * and SHA-256 digest. writePayload streams the payload into memory first so the header can carry
 * its length and digest, then passes the whole file to AtomicFile::write. readPayload checks every
 * header field and the digest before a caller's reader sees any byte, and stored variants are
 * parsed by VariantReader instead of Qt's QVariant operator. A file that opens but fails is
 * renamed aside, queued under a mutex for takeSetAside, and announced.
 */
#include "util/CBArchiver.h"

#include "platform/AtomicFile.h"
#include "platform/NotificationCenter.h"
#include "util/StringExt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr char kArchiverMagic[4] = {'T', 'B', 'A', 'R'};
// Files are written in this stream version; readPayload accepts anything from Qt 6.0 up to it.
constexpr int kStreamVersion = QDataStream::Qt_6_4;
// Archived lists are catalogues and histories: far below this.
constexpr qint64 kMaxFileSize = qint64(512) * 1024 * 1024;
// The kind label of variant files; readPayload rejects a file whose stored kind differs.
const QString kVariantKind = QStringLiteral("QVariant");
// Stored lists nest a few levels (a list of maps of lists); Qt's own reader
// follows any depth on the stack.
constexpr int kMaxVariantDepth = 64;

// Reads one QVariant as Qt 6 streams it, but only of the kinds the program
// stores (texts, numbers, booleans, byte arrays, dates, and lists and maps of
// them), every one by our own walk: a count or a length is checked against
// the bytes left before anything is made for it, and nesting stops at
// kMaxVariantDepth. Any other type is a damaged file, never handed to Qt's
// stream operators (some reserve whatever a forged count asks for).
class VariantReader {
public:
    explicit VariantReader(QDataStream &s) : m_s(s) {}

    bool read(QVariant &out, int depth = 0)
    {
        // The top value is at depth 0 and each element of a list, map or hash is one deeper, so a
        // value at depth 65 fails.
        if (depth > kMaxVariantDepth)
            return fail(QStringLiteral("lists nested deeper than %1 levels").arg(kMaxVariantDepth));
        quint32 typeId = 0;
        qint8 isNull = 0;
        // Every value is preceded by a 32-bit type id and an 8-bit null flag; the flag is consumed
        // and the value is read regardless.
        m_s >> typeId >> isNull;
        if (!ok())
            return false;
        switch (typeId) {
        // An invalid variant is read as taking no bytes beyond its header.
        case QMetaType::UnknownType:
            out = QVariant();
            return true;
        case QMetaType::Nullptr:
            out = QVariant::fromValue(nullptr);
            return true;
        case QMetaType::Bool:
            // For fixed-size values, a stream that runs short changes its status, and ok() turns
            // that into failure.
            return fixed<bool>(out);
        case QMetaType::Int:
            return fixed<qint32>(out);
        case QMetaType::UInt:
            return fixed<quint32>(out);
        case QMetaType::LongLong:
            return fixed<qint64>(out);
        case QMetaType::ULongLong:
            return fixed<quint64>(out);
        case QMetaType::Double:
            return fixed<double>(out);
        case QMetaType::Float:
            return fixed<float>(out);
        case QMetaType::QDate:
            return fixed<QDate>(out);
        case QMetaType::QTime:
            return fixed<QTime>(out);
        case QMetaType::QDateTime:
            // Handled apart so that only the zone forms listed below are accepted.
            return readDateTime(out);
        case QMetaType::QString: {
            QString text;
            if (!readText(text))
                return false;
            out = std::move(text);
            return true;
        }
        case QMetaType::QByteArray: {
            QByteArray bytes;
            if (!readBytes(bytes))
                return false;
            out = std::move(bytes);
            return true;
        }
        case QMetaType::QVariantList: {
            QVariantList list;
            if (!readList(list, depth))
                return false;
            out = std::move(list);
            return true;
        }
        case QMetaType::QVariantMap: {
            QVariantMap map;
            if (!readPairs(map, depth))
                return false;
            out = std::move(map);
            return true;
        }
        case QMetaType::QVariantHash: {
            QVariantHash hash;
            if (!readPairs(hash, depth))
                return false;
            out = std::move(hash);
            return true;
        }
        case QMetaType::QStringList: {
            QStringList list;
            // Leaf lists hold plain texts or byte arrays, not nested variants, so depth does not
            // grow.
            if (!readLeaves(list, &VariantReader::readText))
                return false;
            out = std::move(list);
            return true;
        }
        case QMetaType::QByteArrayList: {
            QByteArrayList list;
            if (!readLeaves(list, &VariantReader::readBytes))
                return false;
            out = QVariant::fromValue(std::move(list));
            return true;
        }
        default:
            // Any other type id fails the whole read instead of being passed to Qt.
            return fail(QStringLiteral("a value of a type this program never stores (%1)").arg(typeId));
        }
    }

    // Public so that readStoredMap can read a bare map. Keys are always texts, and a repeated key
    // replaces the earlier value in both QMap and QHash.
    template <class Map>
    bool readPairs(Map &map, int depth)
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!readText(key) || !read(value, depth + 1))
                return false;
            map.insert(key, std::move(value));
        }
        return true;
    }

    const QString &error() const { return m_error; }

private:
    // A short read records "the data ends early" unless a message is already kept.
    bool ok() { return m_s.status() == QDataStream::Ok || fail(QStringLiteral("the data ends early")); }
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        // Marking the stream corrupt makes every later read in it fail too, and only the first
        // message is kept.
        m_s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // The bytes still unread on the device; with no device it is 0, so any nonzero count or length
    // fails.
    qint64 left() const { return m_s.device() ? m_s.device()->bytesAvailable() : 0; }
    template <class T>
    bool fixed(QVariant &out)
    {
        T value{};
        m_s >> value;
        if (!ok())
            return false;
        out = QVariant::fromValue(value);
        return true;
    }
    // Date, time and a zone of one of the fixed forms; a named time zone is
    // never stored by the program.
    bool readDateTime(QVariant &out)
    {
        QDate date;
        QTime time;
        qint8 spec = 0;
        m_s >> date >> time >> spec;
        if (!ok())
            return false;
        QDateTime value;
        switch (Qt::TimeSpec(spec)) {
        case Qt::LocalTime:
        case Qt::UTC:
            // Local time and UTC need nothing more; only the offset form carries a 32-bit offset
            // after the spec byte.
            value = QDateTime(date, time, Qt::TimeSpec(spec));
            break;
        case Qt::OffsetFromUTC: {
            qint32 offset = 0;
            m_s >> offset;
            if (!ok())
                return false;
            value = QDateTime(date, time, Qt::OffsetFromUTC, offset);
            break;
        }
        default:
            return fail(QStringLiteral("a date in a form this program never stores"));
        }
        out = std::move(value);
        return true;
    }
    // A length, then that many bytes: checked against what is left first.
    bool readLength(quint32 &length, bool &isNull)
    {
        m_s >> length;
        if (!ok())
            return false;
        // A length of 0xFFFFFFFF is Qt's mark for a null text or byte array, and no bytes follow
        // it.
        isNull = length == 0xFFFFFFFFu;
        // For example, a length of 1000 with 10 bytes left fails here, before 1000 bytes are
        // allocated.
        if (!isNull && qint64(length) > left())
            return fail(QStringLiteral("a text of %1 bytes in fewer bytes").arg(length));
        return true;
    }
    bool readBytes(QByteArray &bytes)
    {
        quint32 length = 0;
        bool isNull = false;
        if (!readLength(length, isNull))
            return false;
        if (isNull) {
            bytes = QByteArray();
            return true;
        }
        bytes.resize(qsizetype(length));
        if (m_s.readRawData(bytes.data(), int(length)) != int(length))
            return fail(QStringLiteral("the data ends early"));
        return true;
    }
    // UTF-16 in the stream's byte order.
    bool readText(QString &text)
    {
        quint32 length = 0;
        bool isNull = false;
        if (!readLength(length, isNull))
            return false;
        if (isNull) {
            text = QString();
            return true;
        }
        // UTF-16 uses two bytes per unit, so an odd length cannot be a text.
        if (length % 2 != 0)
            return fail(QStringLiteral("a text of an odd number of bytes"));
        text.resize(qsizetype(length / 2));
        if (m_s.readRawData(reinterpret_cast<char *>(text.data()), int(length)) != int(length))
            return fail(QStringLiteral("the data ends early"));
        const bool big = m_s.byteOrder() == QDataStream::BigEndian;
        // QDataStream is big-endian by default, so on a little-endian host each unit is swapped:
        // raw bytes 0x00 0x41 load as 0x4100 and become 0x0041.
        if (big != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
            char16_t *at = reinterpret_cast<char16_t *>(text.data());
            for (qsizetype i = 0; i < text.size(); ++i)
                at[i] = char16_t(qbswap(quint16(at[i])));
        }
        return true;
    }
    // Every entry takes at least one byte.
    bool readCount(quint32 &count)
    {
        m_s >> count;
        if (!ok())
            return false;
        // For example, a count of 3000000 with 200 bytes left is refused before anything is
        // reserved.
        if (qint64(count) > left())
            return fail(QStringLiteral("a list of %1 entries in fewer bytes").arg(count));
        return true;
    }
    bool readList(QVariantList &list, int depth)
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QVariant item;
            if (!read(item, depth + 1))
                return false;
            list.append(std::move(item));
        }
        return true;
    }
    // readOne is readText or readBytes, chosen by the caller through a member-function pointer.
    template <class List, class Leaf>
    bool readLeaves(List &list, bool (VariantReader::*readOne)(Leaf &))
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            Leaf item;
            if (!(this->*readOne)(item))
                return false;
            list.append(std::move(item));
        }
        return true;
    }

    QDataStream &m_s;
    QString m_error;
};

// Where a damaged file goes: beside it, under a name no reader opens.
// A few earlier damaged copies are kept; the last place is reused.
QString asidePath(const QString &path)
{
    // For x.bin the names tried are x.bin.damaged, then x.bin.damaged-2 through -9; when all of
    // them exist, -9 is returned and its old copy is removed before the rename.
    const QString first = path + QStringLiteral(".damaged");
    if (!QFileInfo::exists(first))
        return first;
    QString candidate;
    for (int n = 2; n <= 9; ++n) {
        candidate = first + QStringLiteral("-%1").arg(n);
        if (!QFileInfo::exists(candidate))
            break;
    }
    return candidate;
}

QMutex &setAsideLock()
{
    // Function-local statics are created on first use with thread-safe initialization.
    static QMutex lock;
    return lock;
}

QList<CBArchiver::SetAside> &setAsideList()
{
    static QList<CBArchiver::SetAside> list;
    return list;
}

QByteArray archiveDigest(const QByteArray &payload)
{
    // A 32-byte SHA-256 of the payload alone; the header is not covered.
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

} // namespace

CBArchiver &CBArchiver::shared()
{
    static CBArchiver instance;
    return instance;
}

QString CBArchiver::getPathWithFileName(const QString &name) const
{
    // Stored lists live in the documents folder as name.bin.
    return String::fullDocumentPath(name + QStringLiteral(".bin"));
}

QString CBArchiver::bundlePath(const QString &name)
{
    // The Qt resource path of lists shipped with the program; these are never renamed when
    // damaged.
    return QStringLiteral(":/data/") + name + QStringLiteral(".bin");
}

bool CBArchiver::writePayload(const QString &name, const QString &kind, const Writer &write) const
{
    QByteArray payload;
    {
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        QDataStream s(&buffer);
        s.setVersion(kStreamVersion);
        write(s);
        // Any stream error leaves the disk untouched and returns false.
        if (s.status() != QDataStream::Ok)
            return false;
    }
    QByteArray file;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        QDataStream s(&buffer);
        s.setVersion(kStreamVersion);
        s.writeRawData(kArchiverMagic, sizeof kArchiverMagic);
        // The field order must match what readPayload reads: format version, stream version, kind,
        // payload length, digest.
        s << kFormatVersion << qint32(kStreamVersion) << kind << quint64(payload.size()) << archiveDigest(payload);
        // Raw bytes without a length prefix, since the length already stands in the header.
        s.writeRawData(payload.constData(), int(payload.size()));
        if (s.status() != QDataStream::Ok)
            return false;
    }
    return AtomicFile::write(getPathWithFileName(name), file);
}

bool CBArchiver::readPayloadFromFile(const QString &path, const QString &kind, const Reader &read) const
{
    QFile f(path);
    // A file that cannot be opened, a missing one for instance, is simply not read and never set
    // aside.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (readPayload(f, kind, read))
        return true;
    f.close();
    // A damaged file is kept for whoever wants to look at it, and the list
    // starts again empty: the next write does not silently replace it.
    if (!path.startsWith(QLatin1StringView(":/"))) {
        const QString aside = asidePath(path);
        // QFile::rename does not overwrite, so a reused aside name is cleared first.
        QFile::remove(aside);
        if (QFile::rename(path, aside)) {
            qWarning("Stored list %s is damaged; kept as %s", qPrintable(path), qPrintable(aside));
            // Told to the user once, by whoever listens.
            QString name = QFileInfo(path).fileName();
            // The name without .bin, as readFromFileName receives it.
            if (name.endsWith(QLatin1StringView(".bin")))
                name.chop(4);
            {
                QMutexLocker lock(&setAsideLock());
                setAsideList().append({name, aside});
            }
            NotificationCenter::shared().post(kSetAsideNotification);
        }
    }
    return false;
}

QList<CBArchiver::SetAside> CBArchiver::takeSetAside()
{
    QMutexLocker lock(&setAsideLock());
    // Hands over every entry and leaves the list empty, so each damaged file is reported once.
    return std::exchange(setAsideList(), {});
}

bool CBArchiver::readPayload(QFile &f, const QString &kind, const Reader &read) const
{
    // The size is checked before readAll, so at most 512 MiB is loaded; fewer than four bytes
    // cannot hold the magic.
    if (f.size() < qint64(sizeof kArchiverMagic) || f.size() > kMaxFileSize)
        return false;
    const QByteArray data = f.readAll();
    QDataStream header(data);
    header.setVersion(kStreamVersion);
    char magic[sizeof kArchiverMagic];
    if (header.readRawData(magic, sizeof magic) != int(sizeof magic) || std::memcmp(magic, kArchiverMagic, sizeof kArchiverMagic) != 0)
        return false;
    quint16 format = 0;
    qint32 streamVersion = 0;
    QString storedKind;
    quint64 length = 0;
    QByteArray storedDigest;
    header >> format >> streamVersion;
    // The format must match exactly; stream versions from Qt 6.0 up to the written one are
    // accepted.
    if (header.status() != QDataStream::Ok || format != kFormatVersion || streamVersion < QDataStream::Qt_6_0
        || streamVersion > kStreamVersion)
        return false;
    header >> storedKind >> length >> storedDigest;
    if (header.status() != QDataStream::Ok || storedKind != kind)
        return false;
    const qint64 offset = header.device()->pos();
    // The stored length must equal the bytes after the header exactly, so both a truncated file
    // and trailing bytes fail.
    if (length != quint64(data.size() - offset))
        return false;
    const QByteArray payload = data.mid(offset);
    if (archiveDigest(payload) != storedDigest)
        return false;
    QDataStream s(payload);
    s.setVersion(streamVersion);
    // A caller's own reader may still reserve a count it read; one no
    // memory can hold is a broken file, not an end.
    try {
        if (!read(s))
            return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
    // The reader must consume the whole payload; any bytes left over count as failure.
    return s.status() == QDataStream::Ok && s.atEnd();
}

bool CBArchiver::readStoredValue(QDataStream &s, QVariant &out, QString *error)
{
    VariantReader reader(s);
    const bool ok = reader.read(out);
    if (error)
        *error = reader.error();
    // On failure, the partly read value is replaced by an invalid one.
    if (!ok)
        out = QVariant();
    return ok;
}

bool CBArchiver::readStoredMap(QDataStream &s, QVariantMap &out, QString *error)
{
    VariantReader reader(s);
    // The map is read without a leading type id: a count, then text keys and variant values.
    out.clear();
    const bool ok = reader.readPairs(out, 0);
    if (error)
        *error = reader.error();
    if (!ok)
        out.clear();
    return ok;
}

bool CBArchiver::writeObj(const QVariant &object, const QString &name) const
{
    // Written with Qt's own QVariant operator but read back only through VariantReader, so only
    // the kinds it accepts survive a round trip.
    return writePayload(name, kVariantKind, [&](QDataStream &s) { s << object; });
}

QVariant CBArchiver::readVariant(const QString &path, QString *error) const
{
    QVariant value;
    QString why;
    const bool read = readPayloadFromFile(path, kVariantKind, [&](QDataStream &s) {
        return readStoredValue(s, value, &why);
    });
    // why is set only by VariantReader; a failed header or digest check leaves it empty, so no
    // reason is logged here although the file is still set aside.
    if (!why.isEmpty())
        qWarning("Stored list %s not read: %s", qPrintable(path), qPrintable(why));
    if (error)
        *error = why;
    return read ? value : QVariant();
}

QVariant CBArchiver::readFromFileName(const QString &name, QString *error) const
{
    return readVariant(getPathWithFileName(name), error);
}

QVariant CBArchiver::readBundleFromFileName(const QString &name) const
{
    return readVariant(bundlePath(name), nullptr);
}

bool CBArchiver::deleteFromFileName(const QString &name) const
{
    const QString path = getPathWithFileName(name);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // The result reports whether the folder is writable, checked before the removal; a missing
    // file gives false.
    const bool deletable = QFileInfo(info.absolutePath()).isWritable();
    QFile::remove(path);
    return deletable;
}
