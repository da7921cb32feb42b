/*
 * Hands out the single hooks object of the process, built on the first call; every caller reads
 * and sets the same members.
 */
#include "context/SystemPrintHooks.h"

SystemPrintHooks &SystemPrintHooks::shared()
{
    static SystemPrintHooks hooks;
    return hooks;
}
