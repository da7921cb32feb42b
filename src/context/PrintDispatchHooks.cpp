/*
 * One process-wide hooks instance, a function-local static built on first call.
 */
#include "context/PrintDispatchHooks.h"

PrintDispatchHooks &PrintDispatchHooks::shared()
{
    static PrintDispatchHooks hooks;
    return hooks;
}
