#pragma once

#include "cloud/GJBaseRequest.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class QHttpMultiPart;
class QUrl;

// The start-up login: posts the account name and password to the service's
// "/login/token" and keeps the token in MenuHelper::access_token for the
// run. With no service address, no account name or no password the login
// is skipped and counts as failed; the block is called once in every case.
class LoginNetWorkTool {
public:
    using PostCompletion =
        std::function<void(int httpStatus, const QVariant &reply, const std::optional<GJError> &error)>;

    static void loginWithCompletion(std::function<void()> block);
    // One multipart form POST to the service base + `path` (plain
    // concatenation), one text part per field, no bearer header, 60 s.
    static void postWithJsonDict(const QVariantMap &fields, const QString &path,
                                 PostCompletion completion);
    // The same to `base` + `path`, with the bearer token when asked and held.
    static void postWithJsonDict(const QString &base, const QVariantMap &fields, const QString &path,
                                 bool withToken, PostCompletion completion);
    // Sends a built form (taking it over) with the reply checks of the
    // direct calls: 60 s, 1 MiB, whole, JSON. The bearer token goes along
    // when asked for and the address is the configured service.
    static void postMultiPart(QHttpMultiPart *multi, const QUrl &url, bool withToken,
                              PostCompletion completion);
    // The same to the service base + `path`; with no service configured the
    // form is dropped and the completion told so.
    static void postToService(const QString &path, QHttpMultiPart *multi, bool withToken,
                              PostCompletion completion);
    // A text part of a multipart form.
    static void appendTextPart(QHttpMultiPart *multi, const QString &name, const QByteArray &value);
};
