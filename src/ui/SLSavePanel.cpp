/*
 * Describes save and open panels as plain Request values and runs them, either through an
 * installed runner or through a window-modal QFileDialog. The two builder functions only fill a
 * Request. run() checks the shared runner slot on each call, so an installed runner answers every
 * panel until an empty one is set. For a save, the result is finished after the dialog closes: an
 * extensionless name gets the selected filter's extension, and the user is asked before replacing
 * a different file that this produces.
 */
#include "ui/SLSavePanel.h"

#include "context/MenuHelper.h"
#include "ui/COLUIHelper.h"
#include "util/DzLanguage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// There is one runner per process, shared by run() and setRunner(), and it is created on first
// use.
SLSavePanel::Runner &runnerSlot()
{
    static SLSavePanel::Runner runner;
    return runner;
}

// For "kvl" this gives "KVL (*.kvl)", the form that saveExtensionOf() reads back.
QString filterFor(const QString &ext)
{
    return QStringLiteral("%1 (*.%2)").arg(ext.toUpper(), ext);
}

// "KVL (*.kvl)" → "kvl".
QString saveExtensionOf(const QString &filter)
{
    // The first "*." wins. For a combined filter ending in (*.kvl *.png), the text after it is cut
    // at ')' and then at the space, giving "kvl". A filter with no "*." yields an empty string,
    // which callers treat as no extension.
    const qsizetype star = filter.indexOf(QLatin1StringView("*."));
    return star >= 0 ? filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0)
                     : QString();
}

std::optional<SLSavePanel::Result> runDialog(const SLSavePanel::Request &request, QWidget *parent)
{
    // With no parent given, the main window is used so the dialog is modal to it.
    if (!parent)
        parent = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    // Without a folder the dialog would start in the process's working folder.
    const QString directory = request.directory.isEmpty() ? SLSavePanel::startFolder() : request.directory;
    // An explicit title takes precedence over the title message.
    QFileDialog dialog(parent, request.title.isEmpty() ? request.titleMessage : request.title, directory);
    dialog.setObjectName(QStringLiteral("SLSavePanel"));
    dialog.setWindowModality(Qt::WindowModal);
    QStringList filters;
    for (const QString &ext : request.allowedFileTypes)
        filters << filterFor(ext);
    // Only open panels with two or more types get a combined filter, placed first. For example,
    // kvl and png give the localized label followed by (*.kvl *.png), so all supported files show
    // at once.
    if (!request.isSave && request.allowedFileTypes.size() > 1)
        filters.prepend(QStringLiteral("%1 (*.%2)")
                            .arg(DzLanguage::stringForKey(QStringLiteral("所有支持的文件")),
                                 request.allowedFileTypes.join(QStringLiteral(" *."))));
    dialog.setNameFilters(filters);
    if (request.isSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets the chosen kind's before
        // the dialog looks for a file to replace, so it asks about that one.
        dialog.setDefaultSuffix(request.allowedFileTypes.value(0));
        // Switching the filter switches the suffix added to bare names; a filter with no extension
        // keeps the previous suffix.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            if (const QString ext = saveExtensionOf(filter); !ext.isEmpty())
                dialog.setDefaultSuffix(ext);
        });
        dialog.selectFile(request.nameFieldValue);
        if (!request.createDirectories)
            dialog.setOption(QFileDialog::ReadOnly, false);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    // The panel takes the keyboard once it is up, whatever window had it
    // before (a question that just closed, a window behind).
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            // Because the call is queued, it runs only once exec() has started its event loop and
            // shown the dialog.
            dialog.raise();
            dialog.activateWindow();
        },
        Qt::QueuedConnection);
    // Cancel, and an accepted dialog with no selection, both give no result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SLSavePanel::Result result;
    result.paths = dialog.selectedFiles();
    if (request.isSave) {
        // typedName keeps the name as the dialog returned it, before withExtension() may add the
        // filter's extension.
        const QString typed = result.paths.first();
        result.typedName = QFileInfo(typed).fileName();
        result.paths[0] = SLSavePanel::withExtension(typed, saveExtensionOf(dialog.selectedNameFilter()));
        // The dialog asked about the name as typed, not this one.
        if (result.paths[0] != typed && QFileInfo::exists(result.paths[0])
            && !SLSavePanel::askToReplace(result.paths[0], parent))
            return std::nullopt;
    }
    return result;
}
} // namespace

SLSavePanel::Request SLSavePanel::savePanelWithTitleMessage(const QString &titleMessage, const QString &prompt,
                                                            const QString &title, const QString &nameFieldValue,
                                                            bool createDirectories, bool showsHiddenExtension,
                                                            const QString &directory,
                                                            const QStringList &allowedFileTypes)
{
    Request r;
    r.isSave = true;
    r.titleMessage = titleMessage;
    r.prompt = prompt;
    r.title = title;
    r.nameFieldValue = nameFieldValue;
    r.createDirectories = createDirectories;
    r.showsHiddenExtension = showsHiddenExtension;
    r.directory = directory;
    r.allowedFileTypes = allowedFileTypes;
    return r;
}

SLSavePanel::Request SLSavePanel::openPanelWithTitleMessage(const QString &titleMessage, const QString &prompt,
                                                            bool, bool multipleSelection, bool, bool createDirectories,
                                                            const QString &directory,
                                                            const QStringList &allowedFileTypes)
{
    Request r;
    r.isSave = false;
    r.titleMessage = titleMessage;
    r.prompt = prompt;
    r.multipleSelection = multipleSelection;
    r.createDirectories = createDirectories;
    r.directory = directory;
    r.allowedFileTypes = allowedFileTypes; // folders are never chosen
    return r;
}

std::optional<SLSavePanel::Result> SLSavePanel::run(const Request &request, QWidget *parent)
{
    // While a runner is installed the file dialog is never opened.
    if (runnerSlot())
        return runnerSlot()(request, parent);
    return runDialog(request, parent);
}

void SLSavePanel::setRunner(Runner runner)
{
    runnerSlot() = std::move(runner);
}

QString SLSavePanel::startFolder(const QString &savedPath)
{
    // The saved file itself may be gone; only its folder has to exist.
    if (!savedPath.isEmpty()) {
        const QFileInfo saved(savedPath);
        if (saved.absoluteDir().exists())
            return saved.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used when the platform reports one that exists; otherwise the home
    // folder.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool SLSavePanel::askToReplace(const QString &path, QWidget *parent)
{
    // The buttons are passed as cancel, then replace, so only an answer of index 1 counts as
    // replace.
    return COLUIHelper::col_askForWindow(
               parent, QString(),
               DzLanguage::stringForKey(QStringLiteral("“%1”已存在。要替换它吗？")).arg(QFileInfo(path).fileName()),
               {DzLanguage::stringForKey(QStringLiteral("取消")), DzLanguage::stringForKey(QStringLiteral("替换"))})
        == 1;
}

QString SLSavePanel::withExtension(const QString &path, const QString &filterExtension)
{
    // Examples: ("/x/label", "kvl") gives "/x/label.kvl"; "/x/label.txt" keeps its own suffix; an
    // empty filter extension leaves any path unchanged.
    if (filterExtension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + filterExtension;
}
