#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

// Why a cloud request failed. Codes: the HTTP status for a refused status,
// else one of the codes below.
struct GJError {
    enum Code {
        Cancelled = -999,
        TimedOut = -1001,
        BadAddress = -1000,
        NotConfigured = -1004,
        Transport = -1005,
        TooLarge = -1103,
        SecureConnection = -1200,
        BadContentType = -1011,
        NotJson = 3840,
    };
    int code = 0;
    QString message;
};

// Base of every cloud request: declarations, start, cancel, state, the
// completion blocks, reply and error. Requests are shared objects (make
// them with std::make_shared); a running request holds itself until its
// completion has run. Created, started and completed on the main thread.
class GJBaseRequest : public std::enable_shared_from_this<GJBaseRequest> {
public:
    enum State : quint32 { NotStarted = 0, Running = 1, Cancelled = 2, Finished = 3 };
    enum Method : quint32 { GET = 0, POST = 1, HEAD = 2, PUT = 3, PATCH = 4, DELETE_ = 5 };

    using CompletedBlock = std::function<void(const std::shared_ptr<GJBaseRequest> &)>;
    using SuccessBlock = std::function<void(const QVariant &reply, const QVariant &status)>;
    using FailedBlock = std::function<void(const QVariant &reply, const GJError &error)>;

    GJBaseRequest() = default;
    GJBaseRequest(const GJBaseRequest &) = delete;
    GJBaseRequest &operator=(const GJBaseRequest &) = delete;
    virtual ~GJBaseRequest() = default;

    // ---- declarations ----
    virtual quint32 method() const { return GET; }
    // Empty: the configured default base address.
    virtual QString baseUrl() const { return {}; }
    virtual QString path() const { return {}; }
    virtual std::optional<QVariantMap> parameters() const { return std::nullopt; }
    virtual double timeOutInterval() const { return 30; }
    // 0 JSON reply, 1 image reply.
    virtual int responseType() const { return 0; }
    virtual quint32 retryTimes() const { return 0; }
    // An "Authorization" value of the request's own, for a service other
    // than the cloud's; empty for none. It goes to the request's origin only.
    virtual QByteArray authorizationHeader() const { return {}; }
    // Largest reply body accepted; 0 means GJNetworkingConfig::maxReplyBytes().
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // Optional retry decision; none means the request does not answer it.
    virtual std::optional<bool> shouldRetryWithResponseObject(const QVariant &,
                                                              const std::optional<GJError> &) const
    {
        return std::nullopt;
    }

    // ---- running ----
    void startWithCompletedBlock(CompletedBlock block);
    void startWithSuccessBlock(SuccessBlock success, FailedBlock failed);
    virtual void start();
    void cancel();
    void retry();
    void requestTerminate();
    // Hook run in requestTerminate before the blocks; subclasses chain up.
    virtual void requestCompleted() {}

    bool isRequestSuccessed() const { return !error().has_value(); }
    bool isCanceled() const;
    bool isNetworking() const { return m_state == Running; }

    quint32 state() const { return m_state; }
    quint32 currentRetryTimes() const { return m_currentRetryTimes; }
    virtual std::optional<GJError> error() const { return m_error; }
    virtual QVariant responseObject() const { return m_responseObject; }
    virtual QVariant responseJson() const { return m_responseJson; }
    virtual QVariant status() const { return {}; }

    // ---- used by the manager ----
    QNetworkReply *task() const;
    void setTask(QNetworkReply *task);
    void setResult(const QVariant &reply, const std::optional<GJError> &error);

protected:
    void setState(quint32 state) { m_state = state; }

private:
    quint32 m_state = NotStarted;
    quint32 m_currentRetryTimes = 0;
    QPointer<QNetworkReply> m_task;
    std::optional<GJError> m_error;
    QVariant m_responseObject;
    QVariant m_responseJson;
    bool m_cancelRequested = false;
    qint64 m_maxReplyBytes = 0;
    CompletedBlock m_completedBlock;
    SuccessBlock m_successBlock;
    FailedBlock m_failedBlock;
};
