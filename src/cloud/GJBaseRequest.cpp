/*
 * Runs a request's life cycle. The start methods store the blocks, mark the request running and
 * hand it to GJHTTPManager as a shared pointer. The manager later calls setResult and
 * requestTerminate. requestTerminate fixes the final state, runs the requestCompleted hook, then
 * runs the success or failure block and finally the completed block.
 */
#include "cloud/GJBaseRequest.h"

#include "cloud/GJHTTPManager.h"

#include <QNetworkReply>

QNetworkReply *GJBaseRequest::task() const { return m_task.data(); }
void GJBaseRequest::setTask(QNetworkReply *task) { m_task = task; }

void GJBaseRequest::startWithCompletedBlock(CompletedBlock block)
{
    m_completedBlock = std::move(block);
    start();
}

void GJBaseRequest::startWithSuccessBlock(SuccessBlock success, FailedBlock failed)
{
    m_successBlock = std::move(success);
    m_failedBlock = std::move(failed);
    start();
}

void GJBaseRequest::start()
{
    m_state = Running;
    m_cancelRequested = false;
    // shared_from_this requires the request to be owned by a shared_ptr; the manager's handlers
    // keep that pointer, so the request lives until it completes.
    GJHTTPManager::sharedManager().startRequest(shared_from_this());
}

void GJBaseRequest::cancel()
{
    // Only a request with an unfinished network task can be cancelled; otherwise the state and the
    // flag stay unchanged.
    if (GJHTTPManager::sharedManager().cancelRequest(*this)) {
        m_cancelRequested = true;
        m_state = Cancelled;
    }
}

void GJBaseRequest::retry()
{
    // The count rises before start so the manager's comparison with retryTimes() sees this
    // attempt; start itself never resets it.
    ++m_currentRetryTimes;
    start();
}

bool GJBaseRequest::isCanceled() const
{
    return m_cancelRequested || (m_error && m_error->code == GJError::Cancelled);
}

void GJBaseRequest::setResult(const QVariant &reply, const std::optional<GJError> &error)
{
    m_error = error;
    m_responseObject = reply;
    m_responseJson = reply;
}

void GJBaseRequest::requestTerminate()
{
    // A cancelled request keeps its Cancelled state instead of becoming Finished.
    if (!isCanceled())
        m_state = Finished;
    requestCompleted();
    // Blocks run at most once per start, even if one starts the request again.
    auto completed = std::move(m_completedBlock);
    auto success = std::move(m_successBlock);
    auto failed = std::move(m_failedBlock);
    m_completedBlock = nullptr;
    m_successBlock = nullptr;
    m_failedBlock = nullptr;
    // error() and responseObject() are virtual, so a subclass's cached value decides between the
    // success and failure blocks.
    const std::optional<GJError> err = error();
    if (err) {
        if (failed)
            failed(responseObject(), *err);
    } else if (success) {
        success(responseObject(), status());
    }
    if (completed)
        completed(shared_from_this());
}
