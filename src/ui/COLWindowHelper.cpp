/*
 * A name-keyed registry of dialog factories. The key joins the interface-file name and identifier
 * with a slash. Both show variants create the dialog, parented to the main window, and run it
 * application-modally. One blocks in exec() and schedules the dialog's deletion, the other shows
 * it and returns it to delete itself on close.
 */
#include "ui/COLWindowHelper.h"

#include "context/MenuHelper.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWindows, "tabrino.windows", QtWarningMsg)

namespace {
QHash<QString, COLWindowHelper::Factory> &registry()
{
    // A function-local static, so it exists before any registration, whatever the start-up order.
    static QHash<QString, COLWindowHelper::Factory> factories;
    return factories;
}

QString keyOf(const QString &name, const QString &id)
{
    // For example, name A and identifier B give the key "A/B".
    return name + QLatin1Char('/') + id;
}

// A control that opens an unregistered window should have been disabled.
void warnUnregistered(const QString &name, const QString &id)
{
    qCWarning(lcWindows).noquote() << "no window registered as" << keyOf(name, id);
}
} // namespace

void COLWindowHelper::registerWindow(const QString &storyboardName, const QString &storyboardID,
                                     Factory factory)
{
    // A second registration under the same key replaces the earlier factory.
    registry().insert(keyOf(storyboardName, storyboardID), std::move(factory));
}

void COLWindowHelper::unregisterWindow(const QString &storyboardName, const QString &storyboardID)
{
    registry().remove(keyOf(storyboardName, storyboardID));
}

bool COLWindowHelper::hasWindow(const QString &storyboardName, const QString &storyboardID)
{
    const auto it = registry().constFind(keyOf(storyboardName, storyboardID));
    // A registered but empty factory counts as absent, the same as no entry.
    return it != registry().constEnd() && *it;
}

bool COLWindowHelper::col_showWindowByStoryboardName(const QString &storyboardName,
                                                     const QString &storyboardID)
{
    return col_showWindowByStoryboardName(storyboardName, storyboardID, {});
}

bool COLWindowHelper::col_showWindowByStoryboardName(const QString &storyboardName, const QString &storyboardID,
                                                     const std::function<void(QDialog *)> &prepare)
{
    const auto it = registry().constFind(keyOf(storyboardName, storyboardID));
    if (it == registry().constEnd() || !*it) {
        warnUnregistered(storyboardName, storyboardID);
        return false;
    }
    auto *parent = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    QDialog *dialog = (*it)(parent);
    // A factory that returns null gives false without the log warning.
    if (!dialog)
        return false;
    if (prepare)
        prepare(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    // Deletion is deferred to a later event-loop turn, after exec() has returned and any caller
    // code is finished with the dialog.
    dialog->deleteLater();
    return true;
}

QDialog *COLWindowHelper::col_openWindowByStoryboardName(const QString &storyboardName,
                                                         const QString &storyboardID)
{
    const auto it = registry().constFind(keyOf(storyboardName, storyboardID));
    if (it == registry().constEnd() || !*it) {
        warnUnregistered(storyboardName, storyboardID);
        return nullptr;
    }
    auto *parent = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    QDialog *dialog = (*it)(parent);
    if (!dialog)
        return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

void COLWindowHelper::col_dismissModelWindow()
{
    // Only a QDialog is closed, with the Rejected result; any other modal widget, or none, leaves
    // things as they are.
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
}
