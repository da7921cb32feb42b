/*
 * Sorts logo names into web addresses, local files, built-in pictures or refused names, and marks
 * one logo of a list as the only selected one.
 */
#include "materials/LogoModel.h"

#include "cloud/CloudSettings.h"

#include <QUrl>

LogoModel::ImageKind LogoModel::imageKindOf(const QString &name)
{
    if (name.isEmpty())
        return ImageKind::Refused;
    if (name.startsWith(QLatin1String("https://")) || name.startsWith(QLatin1String("http://"))) {
        const QUrl url(name, QUrl::StrictMode);
        return CloudSettings::isAcceptableUrl(url) ? ImageKind::WebAddress : ImageKind::Refused;
    }
    // Outside web addresses, any slash, backslash, ".." or colon refuses the name. Of the rest,
    // "logo.png" counts as a local file and "star" as built in.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name.contains(QLatin1Char(':')))
        return ImageKind::Refused;
    return name.contains(QLatin1Char('.')) ? ImageKind::LocalFile : ImageKind::BuiltIn;
}

std::shared_ptr<LogoModel> LogoModel::selectOnly(const QList<std::shared_ptr<LogoModel>> &list, qsizetype row)
{
    // An out-of-range row returns null and leaves every flag as it was. Otherwise every model is
    // cleared first, so each model in the list must be non-null.
    if (row < 0 || row >= list.size())
        return nullptr;
    for (const auto &model : list)
        model->setIsSelected(false);
    list.at(row)->setIsSelected(true);
    return list.at(row);
}
