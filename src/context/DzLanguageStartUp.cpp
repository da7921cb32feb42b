// The interface language's start-up choice sets the app context's unit and
// language text, so it is defined with the context.
#include "context/DzCache.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "util/DzLanguage.h"

void DzLanguage::setUpLanguages()
{
    const StartChoice choice = chooseAtStartUp();
    // The language gives the unit at the first start only: later starts keep
    // the unit stored then or chosen since.
    const bool unitStored =
        DzCache(WdConfigHelper::configPath()).documentValueForKey(QStringLiteral("isMmUnit"), QVariant()).isValid();
    if (choice.mmUnit && !unitStored)
        MenuHelper::shared().setIsMmUnit(*choice.mmUnit);
    MenuHelper::shared().setAppLanguage(choice.raw);
}
