#pragma once

#include "cloud/GJBaseRequest.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

// The start-up login: posts the account name and password to the service's
// "/login/token" and keeps the token in MenuHelper::access_token for the
// run. With no service address, no account name or no password the login
// is skipped and counts as failed; the block is called once in every case.
class QHttpMultiPart;

class LoginNetWorkTool {
public:
    using PostCompletion =
        std::function<void(int httpStatus, const QVariant &reply, const std::optional<GJError> &error)>;

    static void loginWithCompletion(std::function<void()> block);
    // One multipart form POST to the service base + `path` (plain
    // concatenation), one text part per field, no bearer header, 60 s.
    static void postWithJsonDict(const QVariantMap &fields, const QString &path,
                                 PostCompletion completion);
    // One multipart POST of `multi` (taken over) to the service base + `path`,
    // with the bearer header when `withToken`; 60 s, replies up to 1 MB,
    // decoded as JSON. The completion runs once, on the main thread.
    static void postMultipart(const QString &path, QHttpMultiPart *multi, bool withToken,
                              PostCompletion completion);
    // A text part of a multipart form.
    static void appendTextPart(QHttpMultiPart *multi, const QString &name, const QByteArray &value);
};
