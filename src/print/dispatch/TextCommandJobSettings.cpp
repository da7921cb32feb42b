// The text-command job's settings from the app context: kept out of the job
// itself, which the print server's filter builds without the program.
#include "print/dispatch/TextCommandJob.h"

#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "label/WdLabel.h"
#include "printer/Product.h"

TextCommandJob::Settings TextCommandJob::currentSettings()
{
    const MenuHelper &context = MenuHelper::shared();
    Settings settings;
    if (context.connectDevice()) {
        settings.productDpi = context.connectDevice()->productDpi();
        settings.getMode = context.connectDevice()->getMode().value_or(QString());
    }
    if (const WdLabel *label = context.editLabel()) {
        settings.labelWidth = label->labelWidth();
        settings.labelHeight = label->labelHeight();
        settings.gapType = label->gapType();
    }
    settings.darkness = WdConfigHelper::defaultSystemDarkness();
    return settings;
}
