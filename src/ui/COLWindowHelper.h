#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Modal windows by name: each window family registers a factory under its
// interface-file name and identifier; showing runs it application-modally.
class COLWindowHelper {
public:
    using Factory = std::function<QDialog *(QWidget *parent)>;

    static void registerWindow(const QString &storyboardName, const QString &storyboardID,
                               Factory factory);
    static void unregisterWindow(const QString &storyboardName, const QString &storyboardID);
    // Controls that open a window are enabled exactly while this holds.
    static bool hasWindow(const QString &storyboardName, const QString &storyboardID);
    // Runs the named window modally; returns when the modal run stops. False
    // (and a warning in the log) when no window of that name is registered.
    static bool col_showWindowByStoryboardName(const QString &storyboardName,
                                               const QString &storyboardID);
    // The same; `prepare` gets the window before it runs (to hand it what it edits).
    static bool col_showWindowByStoryboardName(const QString &storyboardName, const QString &storyboardID,
                                               const std::function<void(QDialog *)> &prepare);
    // Shows the named window application-modally and returns at once; it
    // deletes itself when closed. Null when no window of that name is registered.
    static QDialog *col_openWindowByStoryboardName(const QString &storyboardName, const QString &storyboardID);
    // Stops the application's current modal run.
    static void col_dismissModelWindow();
};
