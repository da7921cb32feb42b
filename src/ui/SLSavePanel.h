#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The save and open panels of the program. A panel is described by a
// request and run through one runner, which tests replace to answer it.
class SLSavePanel {
public:
    struct Request {
        bool isSave = true;
        QString titleMessage;
        QString prompt;
        QString title;
        QString nameFieldValue;          // save: proposed name
        bool createDirectories = true;
        bool showsHiddenExtension = false;
        QString directory;               // empty: the panel's own choice
        QStringList allowedFileTypes;    // extensions without the point
        bool multipleSelection = false;  // open
    };
    struct Result {
        QStringList paths;               // chosen files (one for a save)
        QString typedName;               // the name as typed in the name field
    };
    using Runner = std::function<std::optional<Result>(const Request &, QWidget *parent)>;

    static Request savePanelWithTitleMessage(const QString &titleMessage, const QString &prompt,
                                             const QString &title, const QString &nameFieldValue,
                                             bool createDirectories, bool showsHiddenExtension,
                                             const QString &directory, const QStringList &allowedFileTypes);
    static Request openPanelWithTitleMessage(const QString &titleMessage, const QString &prompt,
                                             bool chooseFiles, bool multipleSelection, bool chooseDirectories,
                                             bool createDirectories, const QString &directory,
                                             const QStringList &allowedFileTypes);

    // Runs the panel; nothing when cancelled.
    static std::optional<Result> run(const Request &request, QWidget *parent = nullptr);
    // Empty runner: the real file dialog.
    static void setRunner(Runner runner);

    // Where a save panel starts: the folder of the file a document was
    // last saved to while it still exists, else the user's documents folder.
    static QString startFolder(const QString &savedPath = QString());

    // A typed name without an extension gets the chosen filter's.
    static QString withExtension(const QString &path, const QString &filterExtension);
    // Asks whether the existing file at `path` is to be replaced (cancel is
    // the default); true for yes.
    static bool askToReplace(const QString &path, QWidget *parent = nullptr);
};
