#pragma once

#include <QUrl>
#include <functional>

class QMessageBox;
class QWidget;

// The warning that asks the user to add the connected printer to the
// system's printers, with a button that opens the printer settings.
class AddPrinterWarning {
public:
    // Shows the warning as a window-modal sheet on `window` (the active main
    // window when null) and returns at once; the box deletes itself.
    static QMessageBox *showWaringTipsInWidows(QWidget *window);

    // Where "前往设置" leads: the print server's administration page.
    static QUrl settingsUrl();
    // Replaces the opening of the settings (tests).
    static void setOpener(std::function<void(const QUrl &)> opener);
};
