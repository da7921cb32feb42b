/*
 * Wraps DzWeb for the template picker's downloads and for small HTTP calls on the service base.
 * Each public call makes its own DzWeb and hands the result to the caller's completion. The two
 * downloads report the shortened name from completionName, the caller's object and an ok flag. The
 * GET and POST calls share the file-local call helper, which joins the base address and the path
 * and passes the reply through parseData.
 */
#include "new_label/WdWeb.h"

#include "cloud/CloudSettings.h"
#include "label/WdLabel.h"
#include "label/LabelFileReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QString WdWeb::completionName(const QString &name)
{
    // completeBaseName drops the folder and only the last suffix, so "dir/price.kvl" gives "price"
    // and "dir/a.b.kvl" gives "a.b".
    return QFileInfo(name).completeBaseName();
}

void WdWeb::slDownloadAsync(const QString &name, const QString &serverPath,
                            const QString &filePath, const QVariant &object,
                            bool isDownloadCouldKvl, DzWeb::Progress progress,
                            Completion completion)
{
    auto *web = new DzWeb();
    web->setIsDownloadCouldKvl(isDownloadCouldKvl);
    // Only cloud label downloads get a content check: the bytes must parse through
    // LabelFileReader::labelWithData under the target file's base name, or the check returns
    // false.
    if (isDownloadCouldKvl) {
        const QString fileName = QFileInfo(filePath).completeBaseName();
        web->setCheck([fileName](const QByteArray &content) {
            return LabelFileReader::labelWithData(content, fileName) != nullptr;
        });
    }
    // The name is shortened once here, so the completion lambda captures only the short form.
    const QString shortName = completionName(name);
    web->downloadFromURL(serverPath, filePath, std::move(progress),
                         [completion, shortName, object](bool ok) {
                             // An empty completion is skipped, so callers may pass none.
                             if (completion)
                                 completion(shortName, object, ok);
                         });
}

QString WdWeb::myHttpHostAPI() { return CloudSettings::tabrinoBaseUrl(); }

void WdWeb::downloadAsync(const QString &path, const QString &filePath, const QVariant &object,
                          DzWeb::Progress progress, Completion completion)
{
    const QString base = myHttpHostAPI();
    auto *web = new DzWeb();
    const QString shortName = completionName(path);
    // An empty base address gives an empty URL rather than the bare path.
    web->downloadFromURL(base.isEmpty() ? QString() : base + path, filePath, std::move(progress),
                         [completion, shortName, object](bool ok) {
                             if (completion)
                                 completion(shortName, object, ok);
                         });
}

// Shared by getAsync, slgetAsync and postAsync. The status code and message from connectURL are
// ignored; the completion sees only the parsed body.
static void call(const QString &path, const QString &body, const QString &method,
                 std::function<void(const QVariant &)> completion)
{
    const QString base = WdWeb::myHttpHostAPI();
    auto *web = new DzWeb();
    web->connectURL(base.isEmpty() ? QString() : base + path, body, method,
                    [completion](const QByteArray &data, int, const QString &) {
                        if (completion)
                            completion(WdWeb::parseData(data));
                    });
}

void WdWeb::getAsync(const QString &path, std::function<void(const QVariant &)> completion)
{
    call(path, {}, QStringLiteral("GET"), std::move(completion));
}

void WdWeb::slgetAsync(const QString &path, std::function<void(const QVariant &)> completion)
{
    call(path, {}, QStringLiteral("GET"), std::move(completion));
}

void WdWeb::postAsync(const QString &path, const QString &body,
                      std::function<void(const QVariant &)> completion)
{
    call(path, body, QStringLiteral("POST"), std::move(completion));
}

QVariant WdWeb::parseData(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    // Wrapping lets a top-level text or number through the object parser.
    QJsonParseError error{};
    // For example, the data "ok" becomes ["ok"], an array of one, and the result is the text ok.
    // The data 42 gives the number 42.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + data + "]", &error);
    // Data such as 1,2 parses as a two-element array and is rejected by the size check, as is
    // anything that is not JSON.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return {};
    return doc.array().at(0).toVariant();
}
