/*
 * Builds the two multipart bodies of the feedback form and hands each to
 * LoginNetWorkTool::postToService with the token flag set. The shared tool holds no state, so its
 * two calls may come in any order. The picture goes as one file part, and the report fields go as
 * text parts, each value turned to text by GJHTTPManager::parameterText.
 */
#include "cloud/FeebackNetWorkTool.h"

#include "cloud/GJHTTPManager.h"

#include <QHttpMultiPart>

FeebackNetWorkTool &FeebackNetWorkTool::shared()
{
    static FeebackNetWorkTool tool;
    return tool;
}

void FeebackNetWorkTool::uploadTaskWithImage(const QByteArray &image, const QString &pathExtension,
                                             Completion completion)
{
    QString fileName = QStringLiteral("filenamexx");
    if (!pathExtension.isEmpty())
        fileName += QLatin1Char('.') + pathExtension;
    // The extension comes from a file name the user picked: keep it to
    // characters that cannot break out of the part's headers.
    fileName.removeIf([](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20; });
    QString type = pathExtension.toLower();
    // The content type keeps only letters, digits, '+' and '-' of the lower-cased extension, so
    // "JPG " gives "image/jpg" and an empty extension gives "image/".
    type.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != QLatin1Char('+') && c != QLatin1Char('-'); });

    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/") + type);
    part.setBody(image);
    multi->append(part);
    LoginNetWorkTool::postToService(QStringLiteral("/feedback/uploadPicturesByTabrino"), multi, true,
                                    std::move(completion));
}

void FeebackNetWorkTool::postWithJsonDict(const QVariantMap &fields, Completion completion)
{
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Parts follow the map's key order; a bool is sent as "1" or "0" and a whole double as its
    // integer text.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        LoginNetWorkTool::appendTextPart(multi, it.key(), GJHTTPManager::parameterText(it.value()).toUtf8());
    LoginNetWorkTool::postToService(QStringLiteral("/feedback/saveFeedbackByPc"), multi, true, std::move(completion));
}
