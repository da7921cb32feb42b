/*
 * Asks the version helper for a newer version and, when one is reported, puts a two-button
 * question sheet on the main window. Its first button opens the download page stored under
 * kDownloadPageKey. The reported version string itself is never read.
 */
#include "cloud/widgets/UpdateOffer.h"

#include "cloud/CloudSettings.h"
#include "cloud/WdVersionHelper.h"
#include "context/MenuHelper.h"
#include "platform/UserDefaults.h"
#include "ui/COLUIHelper.h"
#include "util/DzLanguage.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

void UpdateOffer::checkNewVersion()
{
    WdVersionHelper::checkNewVersion([](const QString &online) { offerUpdate(online); });
}

bool UpdateOffer::offerUpdate(const QString &online)
{
    (void)online;
    // Only the page the installation names; never an address from a reply.
    const QUrl page(UserDefaults::standard().stringForKey(kDownloadPageKey).trimmed(), QUrl::StrictMode);
    // An unparseable page, one without a host or one CloudSettings refuses stops here: the caller
    // gets false and no sheet is shown.
    if (!page.isValid() || page.host().isEmpty() || !CloudSettings::isAcceptableUrl(page))
        return false;
    auto *window = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    COLUIHelper::col_askSheetForWindow(
        window, DzLanguage::stringForKey(QStringLiteral("更新")),
        DzLanguage::stringForKey(QStringLiteral("有新版本等待您的更新，是否现在更新")),
        {DzLanguage::stringForKey(QStringLiteral("更新")), DzLanguage::stringForKey(QStringLiteral("取消"))},
        [page](int answer) {
            // Answer 0 is the first button in the list above; any other answer does nothing.
            if (answer == 0)
                QDesktopServices::openUrl(page);
        });
    return true;
}
