/*
 * Provides the single application context. On its first use it installs a Bluetooth LE print hook
 * into the system print hooks, unless one is already set. The view options are read and written
 * through WdConfigHelper, so each change reaches the preferences file at once. Unit conversions
 * run at the fixed screen resolution of getDpi. The language tests compare prefixes of the stored
 * interface language.
 */
#include "context/MenuHelper.h"

#include "context/WdConfigHelper.h"
#include "context/SystemPrintHooks.h"

#include <QLocale>

MenuHelper &MenuHelper::shared()
{
    // Function-local statics are created exactly once, also under concurrent first calls.
    static MenuHelper instance;
    static const bool bleRoadWired = [] {
        // The system printing road hands a print to Bluetooth LE first.
        SystemPrintHooks &hooks = SystemPrintHooks::shared();
        if (!hooks.printWithBLE) {
            // Answers false without sending when bleRoadAvailable says no. Otherwise it hands the
            // job to printWithBLE, which returns at once, and answers true.
            hooks.printWithBLE = [](const QString &printImageName, int printCount) {
                if (!bleRoadAvailable())
                    return false;
                // Runs at print time, after both statics exist, so the nested shared() call only
                // returns the instance.
                shared().printWithBLE(printImageName, printCount);
                return true;
            };
        }
        return true;
    }();
    (void)bleRoadWired;
    return instance;
}

bool MenuHelper::isMmUnit() const
{
    return WdConfigHelper::isMmUnit();
}

void MenuHelper::setIsMmUnit(bool mm)
{
    WdConfigHelper::setIsMmUnit(mm);
}

bool MenuHelper::isDisplayIndictor() const
{
    return WdConfigHelper::isDisplayIndictor();
}

void MenuHelper::setIsDisplayIndictor(bool show)
{
    WdConfigHelper::setisDisplayIndictor(show);
}

bool MenuHelper::isDisplayGuideLine() const
{
    return WdConfigHelper::isDisplayGuideLine();
}

void MenuHelper::setIsDisplayGuideLine(bool show)
{
    WdConfigHelper::setIsDisplayGuideLine(show);
}

double MenuHelper::toPixelFromPoint(double x) const
{
    // A point is 1/72 inch: at 100 dpi, 36 points give 50 pixels.
    const double r = getDpi();
    return x * r / 72.0;
}

double MenuHelper::MMFromInches(double x)
{
    return x * kMMPerInch;
}

double MenuHelper::InchesFromMM(double x)
{
    return x / kMMPerInch;
}

double MenuHelper::ToMMFromPoint(double x) const
{
    const double r = getDpi();
    // The resolution cancels out: 72 points give 100 pixels, then 25.4 mm.
    return x * r / 72.0 * kMMPerInch / r;
}

double MenuHelper::ToPointFromMM(double x)
{
    // 25.4 mm gives 1 inch, then 72 points.
    return x / kMMPerInch * 72.0;
}

bool MenuHelper::languageBeginsWith(const char *code)
{
    const QString &lang = shared().m_appLanguage;
    // A plain prefix test, so "zh", "zh_CN" and "zh-Hans" all match "zh". An empty language
    // matches nothing.
    return !lang.isEmpty() && lang.startsWith(QLatin1String(code));
}

bool MenuHelper::isCNLanguage() { return languageBeginsWith("zh"); }
bool MenuHelper::isENGLanguage() { return languageBeginsWith("en"); }
bool MenuHelper::isDELanguage() { return languageBeginsWith("de"); }
bool MenuHelper::isSPLanguage() { return languageBeginsWith("es"); }
bool MenuHelper::isFRLanguage() { return languageBeginsWith("fr"); }
bool MenuHelper::isRULanguage() { return languageBeginsWith("ru"); }
bool MenuHelper::isPLLanguage() { return languageBeginsWith("pl"); }
bool MenuHelper::isRoLanguage() { return languageBeginsWith("ro"); }
bool MenuHelper::isJapaneseLanguage() { return languageBeginsWith("ja"); }
bool MenuHelper::isItalianoLanguage() { return languageBeginsWith("it"); }
bool MenuHelper::isPortugueseLanguage() { return languageBeginsWith("pt"); }
bool MenuHelper::isCzechLanguage() { return languageBeginsWith("cs"); }

bool MenuHelper::usesDecimalComma()
{
    const QString &lang = shared().m_appLanguage;
    if (lang.isEmpty())
        return false;
    // The locale is built from the stored language name: "de" gives a comma and true, "en" a point
    // and false.
    return QLocale(lang).decimalPoint() == QLatin1String(",");
}

bool MenuHelper::isDEOrSPLanguage()
{
    // Despite the name, it is true for German, Spanish, French, Russian, Romanian and Polish.
    return isDELanguage() || isSPLanguage() || isFRLanguage() || isRULanguage() || isRoLanguage()
           || isPLLanguage();
}
