#pragma once

#include "cloud/GJAPICacheRequest.h"

// Base of every endpoint: the caller's parameters and an optional mapping
// of the reply to model objects (no endpoint declares a model class, so
// callers read the decoded reply).
class GJModelRequest : public GJAPICacheRequest {
public:
    void setParam(const QVariantMap &param) { m_param = param; }
    const std::optional<QVariantMap> &param() const { return m_param; }

    std::optional<QVariantMap> parameters() const override { return m_param; }
    // Name of the class to map the reply to; empty for none.
    virtual QString modelClass() const { return {}; }
    virtual QString modelKeysPath() const { return {}; }

    void requestCompleted() override;
    QVariant responseObject() const override;
    QVariant status() const override { return m_status; }
    const QVariant &responseModel() const { return m_responseModel; }

private:
    std::optional<QVariantMap> m_param;
    QVariant m_responseModel;
    QVariant m_status;
};

// The six declarations every endpoint shares: no cache, 600 s validity.
class GJEndpointRequest : public GJModelRequest {
public:
    int cachePolicy() const override { return 0; }
    double cacheValidTime() const override { return 600; }
};
