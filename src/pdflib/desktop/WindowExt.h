#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QDialog;
class QObject;
class QWidget;

// Window placement and sheets.
namespace WindowController {

// The user default that keeps a window's frame under its name.
QString frameDefaultsKey(const QString &name);
// Restores the window's geometry stored under the name and keeps storing it
// there while the window lives. When another open window already has the
// name, this one is cascaded instead: placed down and to the right of the
// last window placed under the name (its geometry is then not stored).
void setWindowFrameAutosaveNameOrCascade(QWidget *window, const QString &name);

// Opens the dialog as a sheet on the parent's window (window-modal, owned by
// the parent); `completion` gets its result code once, when it is done.
void beginSheetModalForWindow(QDialog *sheet, QWidget *parent, std::function<void(int result)> completion);
// Ends the sheet with the sender's "tag" property as its result code.
void dismissSheet(QDialog *sheet, const QObject *sender);

} // namespace WindowController
