// The interface language's start-up choice sets the app context's unit and
// language text, so it is defined with the context.
#include "context/MenuHelper.h"
#include "util/DzLanguage.h"

void DzLanguage::setUpLanguages()
{
    const StartChoice choice = chooseAtStartUp();
    if (choice.mmUnit)
        MenuHelper::shared().setIsMmUnit(*choice.mmUnit);
    MenuHelper::shared().setAppLanguage(choice.raw);
}
