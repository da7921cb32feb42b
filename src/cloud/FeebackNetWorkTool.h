#pragma once

#include "cloud/LoginNetWorkTool.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The feedback form's two requests to the service's base area: the picture
// upload and the report post, both multipart, with the bearer token.
class FeebackNetWorkTool {
public:
    using Completion = LoginNetWorkTool::PostCompletion;

    static FeebackNetWorkTool &shared();

    // One file part "file" named "filenamexx.<extension>" (the extension as
    // given), typed "image/<extension in lower case>".
    void uploadTaskWithImage(const QByteArray &image, const QString &pathExtension, Completion completion);
    // One text part per field, no file part.
    void postWithJsonDict(const QVariantMap &fields, Completion completion);

private:
    FeebackNetWorkTool() = default;
};
