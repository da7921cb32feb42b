#include "platform/SingleInstance.h"

#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr char kSingleInstanceMagic[4] = {'T', 'B', 'R', '1'};
constexpr char kAck = 'K';

// The peer is a process of this user.
bool samePeerUser(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (fd < 0 || ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    return cred.uid == ::getuid();
}
} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
    // Only a folder that is ours and closed to others; never a fixed name in
    // the shared temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && Paths::makePrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    return Paths::temporaryFolder();
}

QString SingleInstance::serverName()
{
    const QByteArray key = QByteArray::number(::getuid()) + '\n' + QFile::encodeName(Paths::documentsFolder());
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    return runtimeFolder() + QStringLiteral("/tabrino-") + QString::fromLatin1(digest);
}

QByteArray SingleInstance::encode(const QStringList &paths)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(paths.size());
    for (const QString &p : paths)
        out << p.toUtf8();
    QByteArray message(kSingleInstanceMagic, 4);
    quint32 size = qToBigEndian(quint32(body.size()));
    message.append(reinterpret_cast<const char *>(&size), 4);
    message.append(body);
    return message;
}

std::optional<QStringList> SingleInstance::decode(const QByteArray &message)
{
    if (message.size() < 8 || !message.startsWith(QByteArray(kSingleInstanceMagic, 4)))
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(message.constData() + 4);
    if (size > kMaxMessageBytes || qsizetype(size) != message.size() - 8)
        return std::nullopt;
    QDataStream in(message.mid(8));
    in.setVersion(QDataStream::Qt_6_4);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(kMaxPaths))
        return std::nullopt;
    QStringList paths;
    for (quint32 i = 0; i < count; ++i) {
        // Each entry's length is checked before its bytes are taken.
        quint32 len = 0;
        in >> len;
        if (in.status() != QDataStream::Ok || len == 0xFFFFFFFFu || len > quint32(kMaxPathBytes))
            return std::nullopt;
        QByteArray bytes(qsizetype(len), Qt::Uninitialized);
        if (in.readRawData(bytes.data(), int(len)) != int(len))
            return std::nullopt;
        const QString path = QString::fromUtf8(bytes);
        if (path.isEmpty() || path.contains(QChar(0)))
            return std::nullopt;
        paths << path;
    }
    if (!in.atEnd())
        return std::nullopt;
    return paths;
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList &paths, int patienceMs)
{
    QStringList absolute;
    for (const QString &p : paths)
        absolute << QFileInfo(p).absoluteFilePath();
    const QByteArray message = encode(absolute);
    const QDeadlineTimer deadline(patienceMs);
    const auto left = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (!socket.waitForConnected(std::min(left(), 3000))) {
            // No socket, or one nobody listens on: no instance runs. A
            // connection that takes long waits in a full queue of a busy one.
            if (socket.error() != QLocalSocket::SocketTimeoutError)
                return HandOver::NoInstance;
        } else if (!samePeerUser(socket.socketDescriptor())) {
            // A server of another user sitting on our name is not talked to.
            return HandOver::NoInstance;
        } else {
            socket.write(message);
            // The instance answers once its window's thread is back: wait
            // for it, as long as it keeps the connection.
            while (socket.state() == QLocalSocket::ConnectedState && socket.bytesAvailable() < 1
                   && !deadline.hasExpired())
                socket.waitForReadyRead(std::min(left(), 1000));
            char ack = 0;
            if (socket.bytesAvailable() > 0 && socket.getChar(&ack) && ack == kAck)
                return HandOver::Taken;
        }
        if (deadline.hasExpired())
            return HandOver::NotAnswering;
        // Dropped unread (its places were taken): ask again in a moment.
        QThread::msleep(100);
    }
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    const QString name = serverName();
    // With access options Qt binds the socket beside its name and renames
    // it over whatever is there: asked first, so that the socket of a
    // running instance, busy or not, is never taken. A socket nobody
    // listens on is stale and replaced.
    {
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(1000))
            return false;
        const QLocalSocket::LocalSocketError why = probe.error();
        if (why != QLocalSocket::ServerNotFoundError && why != QLocalSocket::ConnectionRefusedError)
            return false;
    }
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::close()
{
    const auto peers = m_peers;
    for (QLocalSocket *peer : peers)
        drop(peer);
    delete m_server;
    m_server = nullptr;
}

qintptr SingleInstance::listeningSocket() const
{
    return m_server ? m_server->socketDescriptor() : -1;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

qint64 SingleInstance::bufferedBytes() const
{
    qint64 total = 0;
    for (const QLocalSocket *peer : m_peers)
        total += peer->bytesAvailable();
    return total;
}

void SingleInstance::drop(QLocalSocket *socket)
{
    m_peers.remove(socket);
    socket->abort();
    socket->deleteLater();
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_peers.size() >= kMaxPeers || !samePeerUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Qt reads no more than one message ahead from the system.
        socket->setReadBufferSize(qint64(kMaxMessageBytes) + 8);
        m_peers.insert(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_peers.remove(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never completes its message is dropped.
        QPointer<QLocalSocket> guard(socket);
        QTimer::singleShot(5000, socket, [this, guard] {
            if (guard)
                drop(guard);
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    if (!m_peers.contains(socket))
        return;
    const QByteArray head = socket->peek(8);
    if (head.size() < 8)
        return;
    const quint32 size = qFromBigEndian<quint32>(head.constData() + 4);
    if (!head.startsWith(QByteArray(kSingleInstanceMagic, 4)) || size > kMaxMessageBytes) {
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < qint64(size) + 8)
        return;
    const std::optional<QStringList> paths = decode(socket->read(qint64(size) + 8));
    if (!paths) {
        drop(socket);
        return;
    }
    // Answered once; whatever else the peer sends is not read.
    m_peers.remove(socket);
    socket->setReadBufferSize(1);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->putChar(kAck);
    socket->flush();
    socket->disconnectFromServer();
    emit filesReceived(*paths);
}
