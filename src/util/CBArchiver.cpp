#include "util/CBArchiver.h"

#include "platform/AtomicFile.h"
#include "util/StringExt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <new>

namespace {

constexpr char kMagic[4] = {'T', 'B', 'A', 'R'};
constexpr int kStreamVersion = QDataStream::Qt_6_4;
// Archived lists are catalogues and histories: far below this.
constexpr qint64 kMaxFileSize = qint64(512) * 1024 * 1024;
const QString kVariantKind = QStringLiteral("QVariant");
// Stored lists nest a few levels (a list of maps of lists); Qt's own reader
// follows any depth on the stack.
constexpr int kMaxVariantDepth = 64;

// Reads one QVariant as Qt 6 streams it, but walks lists, maps and text
// lists itself: a count is checked against the bytes left before anything
// is made for it, and nesting stops at kMaxVariantDepth. Other types are
// leaves and go to their own stream operators.
class VariantReader {
public:
    explicit VariantReader(QDataStream &s) : m_s(s) {}

    bool read(QVariant &out, int depth = 0)
    {
        if (depth > kMaxVariantDepth)
            return fail(QStringLiteral("lists nested deeper than %1 levels").arg(kMaxVariantDepth));
        quint32 typeId = 0;
        qint8 isNull = 0;
        m_s >> typeId >> isNull;
        if (!ok())
            return false;
        if (typeId == QMetaType::User) {
            QByteArray name;
            m_s >> name;
            typeId = quint32(QMetaType::fromName(name).id());
            if (!ok() || typeId == QMetaType::UnknownType)
                return fail(QStringLiteral("a value of an unknown type"));
        }
        switch (typeId) {
        case QMetaType::UnknownType:
            out = QVariant();
            return true;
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
            if (!readLeaves(list))
                return false;
            out = std::move(list);
            return true;
        }
        case QMetaType::QByteArrayList: {
            QByteArrayList list;
            if (!readLeaves(list))
                return false;
            out = QVariant::fromValue(std::move(list));
            return true;
        }
        default:
            break;
        }
        const QMetaType type{int(typeId)};
        if (!type.isValid())
            return fail(QStringLiteral("a value of an unknown type"));
        QVariant value(type);
        if (!type.load(m_s, value.data()) || !ok())
            return fail(QStringLiteral("a value that does not read"));
        out = std::move(value);
        return true;
    }

    const QString &error() const { return m_error; }

private:
    bool ok() { return m_s.status() == QDataStream::Ok || fail(QStringLiteral("the data ends early")); }
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        m_s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // Every entry takes at least one byte.
    bool readCount(quint32 &count)
    {
        m_s >> count;
        if (!ok())
            return false;
        if (!m_s.device() || qint64(count) > m_s.device()->bytesAvailable())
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
    template <class Map>
    bool readPairs(Map &map, int depth)
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            m_s >> key;
            QVariant value;
            if (!ok() || !read(value, depth + 1))
                return false;
            map.insert(key, std::move(value));
        }
        return true;
    }
    template <class List>
    bool readLeaves(List &list)
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            typename List::value_type item;
            m_s >> item;
            if (!ok())
                return false;
            list.append(std::move(item));
        }
        return true;
    }

    QDataStream &m_s;
    QString m_error;
};

QByteArray digest(const QByteArray &payload)
{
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
    return String::fullDocumentPath(name + QStringLiteral(".bin"));
}

QString CBArchiver::bundlePath(const QString &name)
{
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
        if (s.status() != QDataStream::Ok)
            return false;
    }
    QByteArray file;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        QDataStream s(&buffer);
        s.setVersion(kStreamVersion);
        s.writeRawData(kMagic, sizeof kMagic);
        s << kFormatVersion << qint32(kStreamVersion) << kind << quint64(payload.size()) << digest(payload);
        s.writeRawData(payload.constData(), int(payload.size()));
        if (s.status() != QDataStream::Ok)
            return false;
    }
    return AtomicFile::write(getPathWithFileName(name), file);
}

bool CBArchiver::readPayloadFromFile(const QString &path, const QString &kind, const Reader &read) const
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() < qint64(sizeof kMagic) || f.size() > kMaxFileSize)
        return false;
    const QByteArray data = f.readAll();
    QDataStream header(data);
    header.setVersion(kStreamVersion);
    char magic[sizeof kMagic];
    if (header.readRawData(magic, sizeof magic) != int(sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return false;
    quint16 format = 0;
    qint32 streamVersion = 0;
    QString storedKind;
    quint64 length = 0;
    QByteArray storedDigest;
    header >> format >> streamVersion;
    if (header.status() != QDataStream::Ok || format != kFormatVersion || streamVersion <= 0
        || streamVersion > kStreamVersion)
        return false;
    header >> storedKind >> length >> storedDigest;
    if (header.status() != QDataStream::Ok || storedKind != kind)
        return false;
    const qint64 offset = header.device()->pos();
    if (length != quint64(data.size() - offset))
        return false;
    const QByteArray payload = data.mid(offset);
    if (digest(payload) != storedDigest)
        return false;
    QDataStream s(payload);
    s.setVersion(streamVersion);
    // A registered type's own stream operator may still reserve a count it
    // read; one no memory can hold is a broken file, not an end.
    try {
        if (!read(s))
            return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
    return s.status() == QDataStream::Ok && s.atEnd();
}

bool CBArchiver::writeObj(const QVariant &object, const QString &name) const
{
    return writePayload(name, kVariantKind, [&](QDataStream &s) { s << object; });
}

QVariant CBArchiver::readVariant(const QString &path, QString *error) const
{
    QVariant value;
    QString why;
    const bool read = readPayloadFromFile(path, kVariantKind, [&](QDataStream &s) {
        if (s.version() < QDataStream::Qt_6_0) {
            why = QStringLiteral("a stream version this program never wrote");
            return false;
        }
        VariantReader reader(s);
        const bool ok = reader.read(value);
        why = reader.error();
        return ok;
    });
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
    const bool deletable = QFileInfo(info.absolutePath()).isWritable();
    QFile::remove(path);
    return deletable;
}
