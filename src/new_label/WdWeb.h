#pragma once

#include "cloud/DzWeb.h"

#include <QVariant>

// Downloads for the template picker, and small calls on the service base.
class WdWeb {
public:
    using Completion = std::function<void(const QString &name, const QVariant &object, bool ok)>;

    // Downloads `serverPath` to `filePath`; the completion gets the last
    // path component of `name` without its extension, the object and
    // whether the file was replaced. A label template must read as one.
    static void slDownloadAsync(const QString &name, const QString &serverPath,
                                const QString &filePath, const QVariant &object,
                                bool isDownloadCouldKvl, DzWeb::Progress progress,
                                Completion completion);
    // The service base address ("/api-v1.0/tabrino"); empty offline.
    static QString myHttpHostAPI();
    // Base address + `path`, not a label template.
    static void downloadAsync(const QString &path, const QString &filePath, const QVariant &object,
                              DzWeb::Progress progress, Completion completion);
    static void getAsync(const QString &path, std::function<void(const QVariant &)> completion);
    static void slgetAsync(const QString &path, std::function<void(const QVariant &)> completion);
    static void postAsync(const QString &path, const QString &body,
                          std::function<void(const QVariant &)> completion);
    // The JSON value of the data (a top-level text or number too); none
    // when it is missing or not JSON.
    static QVariant parseData(const QByteArray &data);

    // The name handed to completions: last component, no extension.
    static QString completionName(const QString &name);
};
