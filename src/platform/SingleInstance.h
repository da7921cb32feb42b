#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>

class QLocalServer;
class QLocalSocket;

// One running Tabrino per user and documents folder. The first start listens
// on a local socket in the user's private runtime folder; a later start
// hands its file paths to it and ends. Only peers of the same user are
// heard, and every message is length-checked before it is read. What the
// server holds is bounded: one message per peer, a few peers at a time;
// others are dropped.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket path: runtime folder + a digest of the user and the documents folder.
    static QString serverName();
    // $XDG_RUNTIME_DIR when it is a private folder of this user, else the
    // program's private temporary folder.
    static QString runtimeFolder();

    // Hands the paths to a running instance. An instance that is busy (its
    // window frozen a while, or its places taken by silent peers) is still
    // the one instance: it is given up to `patienceMs` to answer, and the
    // paths are sent again when it dropped them unread.
    enum class HandOver {
        Taken,        // the running instance has the paths
        NoInstance,   // nobody listens on the socket: this start is the instance
        NotAnswering, // an instance listens but did not take them in time
    };
    static constexpr int kPatienceMs = 60000;
    HandOver handOver(const QStringList &paths, int patienceMs = kPatienceMs);
    // Starts listening (a stale socket of a dead instance is replaced; a
    // socket someone listens on never is).
    bool listen();
    bool isListening() const;
    // Stops listening and drops every peer, so that a new start listens itself.
    void close();

    // Limits of one message.
    static constexpr int kMaxPaths = 256;
    static constexpr int kMaxPathBytes = 4096;
    static constexpr quint32 kMaxMessageBytes = 64 * 1024;
    // Peers heard at once; a further one is dropped at once.
    static constexpr int kMaxPeers = 16;

    // What the server holds now (tests).
    int peerCount() const { return int(m_peers.size()); }
    // The listening socket, -1 when not listening (tests: a waiting
    // connection shows there without running the event loop).
    qintptr listeningSocket() const;
    qint64 bufferedBytes() const;

    // Encodes paths as one message; decodes one, nothing when it breaks a limit.
    static QByteArray encode(const QStringList &paths);
    static std::optional<QStringList> decode(const QByteArray &message);

signals:
    // Paths from another start (possibly none: the window is to come forward).
    void filesReceived(const QStringList &paths);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    void drop(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QSet<QLocalSocket *> m_peers;
};
