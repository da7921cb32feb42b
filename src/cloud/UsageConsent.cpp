#include "cloud/UsageConsent.h"

#include "context/WdConfigHelper.h"

namespace UsageConsent {

bool isAllowed()
{
    // Read without storing a default: an absent key stays absent (off).
    const QVariant value = WdConfigHelper::cache().cacheDt().value(QLatin1StringView(kConfigKey));
    return value.typeId() == QMetaType::Bool && value.toBool();
}

void setAllowed(bool allowed)
{
    WdConfigHelper::cache().setDocumentValue(allowed, QLatin1StringView(kConfigKey));
}

} // namespace UsageConsent
