/*
 * Supplies the password dialog that CloudSecretStore calls when it needs the cloud account's
 * password. The dialog is a masked single-line input under the active window, with the account
 * name shown under the request text.
 */
#include "cloud/widgets/CloudPasswordPrompt.h"

#include "util/DzLanguage.h"
#include "cloud/CloudSecretStore.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace CloudPasswordPrompt {

std::optional<QString> ask(const QString &account)
{
    // QInputDialog sets ok to false when the user cancels.
    bool ok = false;
    const QString password = QInputDialog::getText(
        QApplication::activeWindow(), DzLanguage::stringForKey(QStringLiteral("云服务")),
        DzLanguage::stringForKey(QStringLiteral("请输入云服务账号的密码")) + QStringLiteral("\n") + account,
        QLineEdit::Password, QString(), &ok);
    // Cancel and an empty entry are both treated as no answer, so an empty password never reaches
    // the store.
    if (!ok || password.isEmpty())
        return std::nullopt;
    return password;
}

// Must run before the store first needs a password; until then it has no hook to call.
void install() { CloudSecretStore::setPasswordPrompt(&ask); }

} // namespace CloudPasswordPrompt
