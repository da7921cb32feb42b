// The default driver settings read the edited label, so they are defined with it.
#include "context/SystemPrintHooks.h"

#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "label/WdLabel.h"

// Builds driver settings from two sources. The edited label supplies the gap type, whether a
// consumable exists and the image-mode flag; the stored configuration supplies every other field
// set here.
DriverOptionSettings SystemPrintHooks::labelAndPreferenceSettings()
{
    DriverOptionSettings s;
    // Without an edited label, the three label fields keep their DriverOptionSettings defaults
    // while the configuration values are still read.
    if (const WdLabel *label = MenuHelper::shared().editLabel()) {
        s.gapType = int(label->gapType());
        // Only whether consumable info exists is passed on, not its contents.
        s.hasConsumable = label->consumableInfo() != nullptr;
        s.needsImageMode = label->shouldPrintImageMode();
    }
    s.printBlackGapHeight = WdConfigHelper::defaultPrintBlackGapHeight();
    s.printBlackOffset = WdConfigHelper::defaultPrintBlackOffset();
    s.printDarkness = WdConfigHelper::defaultPrintDarkness();
    s.printSpeed = WdConfigHelper::defaultPrintSpeed();
    s.colorMode = WdConfigHelper::defaultColorMode();
    s.horizontalOffset = WdConfigHelper::defaultHorizontalOffset();
    s.verticalOffset = WdConfigHelper::defaultVerticalOffset();
    s.printOrientation = WdConfigHelper::defaultPrintOrientation();
    s.isCircularTag = WdConfigHelper::defaultIsCircularTag();
    s.printMethod = WdConfigHelper::defaultPrintMethod();
    s.printQuality = WdConfigHelper::defaultPrintQuality();
    s.systemDarkness = WdConfigHelper::defaultSystemDarkness();
    s.feedOffset = WdConfigHelper::defaultFeedOffset();
    s.afterPrint = WdConfigHelper::defaultAfterPrint();
    return s;
}
