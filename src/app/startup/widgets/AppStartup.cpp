#include "app/startup/widgets/AppStartup.h"

#include "app/widgets/AppLaunchServices.h"
#include "cloud/widgets/CloudPasswordPrompt.h"
#include "cloud/widgets/FeebackVC.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "devices/widgets/BLEConnectVC.h"
#include "devices/widgets/SLFirmwareUpdatePanelView.h"
#include "materials/widgets/BorderTabVC.h"
#include "materials/widgets/LogoTabVC.h"
#include "pdfimport/widgets/PDFEditClipVC.h"
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "print/widgets/PrintVC.h"
#include "sheetlayout/widgets/MultiLineColumnWindowVC.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "ui/Theme.h"

#include <QApplication>

void AppStartup::prepare(QApplication &app)
{
    Theme::apply(app);
    // Sheet labels opened from files get their sheet view.
    WdPaperView::install();
    // The wizard's sheet-layout page, and the sheet-layout window the label bar opens by name.
    MultiLineColumnWindowVC::install();
    // The print dialog opens by its window name (menu, bottom bar) and owns the Return key.
    PrintVC::install();
    // The bottom bar's Bluetooth button opens the connect dialog by its window name.
    BLEConnectVC::install();
    PDFEditFormatVC::install();
    PDFEditClipVC::install();
    // The firmware menu command opens the update panel over the main window.
    SLFirmwareUpdatePanelView::install();
    // The address panel's "Manage contacts" opens the contacts manager by its window name.
    ManagingContactsTabVC::install();

    // The USB watcher and the cloud start with the launch; offline (no cloud
    // service set up) the cloud steps end at once on the bundled lists.
    LaunchServices::install(std::make_unique<AppLaunchServices>());
    AppLaunchServices::installDesktopNotices();
    CloudPasswordPrompt::install();
    LogoTabVC::install();
    FeebackVC::install();
    BorderTabVC::install();
}
