#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QMessageBox;
class QWidget;

// The warning that asks the user to add the connected printer to the print
// server with the label printers' driver, with a button that opens the
// server's administration page.
class AddPrinterWarning {
public:
    // Shows the warning as a window-modal sheet on `window` (the active main
    // window when null) and returns at once; the box deletes itself.
    static QMessageBox *showWaringTipsInWidows(QWidget *window);

    // Where "前往设置" leads: the print server's administration page.
    static QUrl settingsUrl();
    // The driver (model name) to choose for the connected printer, so that
    // its queue is found again.
    static QString driverName();
    // How to add the printer: the desktop's printer settings or the server's
    // page, "Add Printer", that driver; or replugging the printer. Each
    // queue at the printer's own address made with another maker's
    // description is named, with why it is not used.
    static QString informativeText();
    // Replaces the opening of the settings (tests).
    static void setOpener(std::function<void(const QUrl &)> opener);
};
