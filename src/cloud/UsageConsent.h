#pragma once

// Whether the user allowed usage statistics to be kept and sent. Off until
// the user agrees; stored in "config.plist".
namespace UsageConsent {

bool isAllowed();
void setAllowed(bool allowed);

inline constexpr const char *kConfigKey = "usageStatisticsAllowed";

} // namespace UsageConsent
