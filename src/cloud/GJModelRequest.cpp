/*
 * Maps a completed reply through the configured model maker when a model class is named, and
 * serves that model as the response object.
 */
#include "cloud/GJModelRequest.h"

#include "cloud/GJNetworkingConfig.h"

void GJModelRequest::requestCompleted()
{
    GJAPICacheRequest::requestCompleted();
    // Type 1, a failed request or an empty model class keeps the plain decoded reply.
    if (responseType() == 1 || error() || modelClass().isEmpty())
        return;
    const GJNetworkingConfig::ModelMaker maker = GJNetworkingConfig::modelMaker();
    if (!maker)
        return;
    QVariant status;
    m_responseModel = maker(GJAPICacheRequest::responseObject(), modelClass(), modelKeysPath(), &status);
    m_status = status;
}

QVariant GJModelRequest::responseObject() const
{
    if (m_responseModel.isValid() && responseType() == 0)
        return m_responseModel;
    return GJAPICacheRequest::responseObject();
}
