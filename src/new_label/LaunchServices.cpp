/*
 * Holds the one process-wide services object and the tips guide the program installs. The default
 * object does nothing and completes at once, and a guide call is skipped when no guide was set.
 */
#include "new_label/LaunchServices.h"

#include "new_label/EventTrack.h"

namespace {
std::unique_ptr<LaunchServices> &slot()
{
    // Created on first use, so shared() never returns a dangling reference before install().
    static std::unique_ptr<LaunchServices> services = std::make_unique<LaunchServices>();
    return services;
}

struct Guide {
    std::function<void(int)> show;
    std::function<bool()> shown;
};

Guide &guide()
{
    static Guide installed;
    return installed;
}
} // namespace

LaunchServices &LaunchServices::shared()
{
    return *slot();
}

void LaunchServices::install(std::unique_ptr<LaunchServices> services)
{
    // Installing a null pointer puts a fresh default object back instead of leaving the slot
    // empty.
    slot() = services ? std::move(services) : std::make_unique<LaunchServices>();
}

void LaunchServices::saveEventTrackArray()
{
    EventTrack::saveEventTrackArray();
}

void LaunchServices::setGuide(std::function<void(int step)> show, std::function<bool()> shown)
{
    guide() = Guide{std::move(show), std::move(shown)};
}

void LaunchServices::showGuideStep(int step)
{
    if (guide().show)
        guide().show(step);
}

bool LaunchServices::isGuideShown() const
{
    // False when no guide was installed; the callback is only called when one exists.
    return guide().shown && guide().shown();
}
