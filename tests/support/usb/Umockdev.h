#pragma once

// umockdev's header through glib, which names a struct member "signals",
// a keyword under Qt.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")
