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
    // Qt's list readers reserve the count a file states before reading a
    // single entry; a count no memory can hold is a broken file, not an end.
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

QVariant CBArchiver::readFromFileName(const QString &name) const
{
    QVariant value;
    if (!readPayloadFromFile(getPathWithFileName(name), kVariantKind, [&](QDataStream &s) {
            s >> value;
            return true;
        }))
        return QVariant();
    return value;
}

QVariant CBArchiver::readBundleFromFileName(const QString &name) const
{
    QVariant value;
    if (!readPayloadFromFile(bundlePath(name), kVariantKind, [&](QDataStream &s) {
            s >> value;
            return true;
        }))
        return QVariant();
    return value;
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
