#include "new_label/LaunchServices.h"

#include "new_label/EventTrack.h"

namespace {
std::unique_ptr<LaunchServices> &slot()
{
    static std::unique_ptr<LaunchServices> services = std::make_unique<LaunchServices>();
    return services;
}
} // namespace

LaunchServices &LaunchServices::shared()
{
    return *slot();
}

void LaunchServices::install(std::unique_ptr<LaunchServices> services)
{
    slot() = services ? std::move(services) : std::make_unique<LaunchServices>();
}

void LaunchServices::saveEventTrackArray()
{
    EventTrack::saveEventTrackArray();
}
