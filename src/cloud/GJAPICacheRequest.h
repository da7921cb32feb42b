#pragma once

#include "cloud/GJBaseRequest.h"

// A request with an optional on-disk cache of its decoded reply.
// Policies: 0 none, 1 the cached reply when the network fails, 2 the cached
// reply instead of the network while it is younger than cacheValidTime().
// Every endpoint of the program declares policy 0.
class GJAPICacheRequest : public GJBaseRequest {
public:
    virtual int cachePolicy() const { return 0; }
    virtual double cacheValidTime() const { return -1; }
    // Full folder path; empty for the shared folder named by
    // GJNetworkingConfig::getCacheDirectory() in the caches folder.
    virtual QString cacheDirectory() const { return {}; }

    void start() override;
    void requestCompleted() override;

    std::optional<GJError> error() const override;
    QVariant responseObject() const override;
    QVariant responseJson() const override;

    const QVariant &cacheObject() const { return m_cacheObject; }
    void setCacheObject(const QVariant &v) { m_cacheObject = v; }

    // The cache file of this request and its age in seconds (-1 unreadable).
    QString cacheFilePath() const;
    double cacheAge() const;
    // "<method>_<baseUrl>_<path>_<parameters as compact JSON, or (null)>".
    QString cacheKeyText() const;

private:
    QVariant readCache() const;
    bool writeCache(const QVariant &reply) const;

    QVariant m_cacheObject;
};
