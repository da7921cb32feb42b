/*
 * Holds the process-wide hooks instance and builds driver option defaults from the label being
 * edited and the saved preferences.
 */
#include "print/system/SystemPrintHooks.h"

#include "document/WdLabel.h"
#include "document/settings/WdConfigHelper.h"
#include "context/MenuHelper.h"

SystemPrintHooks &SystemPrintHooks::shared()
{
    // A function-local static, created on the first call and shared by every caller afterwards.
    static SystemPrintHooks hooks;
    return hooks;
}

DriverOptionSettings SystemPrintHooks::labelAndPreferenceSettings()
{
    DriverOptionSettings s;
    // With no label in edit, gapType, hasConsumable and needsImageMode keep DriverOptionSettings'
    // own defaults; the preference fields below are filled either way.
    if (const WdLabel *label = MenuHelper::shared().editLabel()) {
        s.gapType = int(label->gapType());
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
