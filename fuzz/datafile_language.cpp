// The data-file fuzz target runs without the interface-language tables:
// every text is its own key.
#include "util/DzLanguage.h"

QString DzLanguage::stringForKey(const QString &key, const QString &)
{
    return key;
}
