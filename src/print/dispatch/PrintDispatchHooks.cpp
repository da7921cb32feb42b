/*
 * Gives one process-wide PrintDispatchHooks, built on its first use.
 */
#include "print/dispatch/PrintDispatchHooks.h"

PrintDispatchHooks &PrintDispatchHooks::shared()
{
    // Initialized once, even when the first calls come from several threads.
    static PrintDispatchHooks hooks;
    return hooks;
}
