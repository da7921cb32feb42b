/*
 * Reads the platform id from the user defaults, treating a JSON-null stored value as unset, and
 * platformId falls back to the text "4".
 */
#include "cloud/GJEndpoints.h"

#include "cloud/CloudJson.h"
#include "platform/UserDefaults.h"

namespace CloudParams {

QVariant storedPlatformId()
{
    const QVariant v = UserDefaults::standard().objectForKey(QStringLiteral("wdPlatformId"));
    return CloudJson::isNull(v) ? QVariant() : v;
}

QVariant platformId()
{
    const QVariant v = storedPlatformId();
    return v.isValid() ? v : QVariant(QStringLiteral("4"));
}

} // namespace CloudParams
