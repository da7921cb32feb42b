#pragma once

#include <QString>
#include <functional>
#include <memory>

class Product;

// The cloud half of the program's start: configure the request layer, log
// in, then fetch languages, products, the update check, video groups, the
// label sizes and manual of the current printer. Services of other
// subsystems come in as hooks and may stay unset. Offline (no service
// configured) every step ends at once on the archived and bundled lists,
// without messages.
struct CloudStartupHooks {
    // Uploads stored usage records (after the login).
    std::function<void()> uploadInfo;
    // The application update check (when the languages are in).
    std::function<void()> checkNewVersion;
    // Pending crash reports (10 s after the login); CrashReportTool when unset.
    std::function<void()> handleCrashReport;
    // Runs `task` after `ms` milliseconds on the main thread (time-scaled
    // in tests); MainQueue::after when unset.
    std::function<void(int ms, std::function<void()> task)> delay;
};

class CloudStartup {
public:
    // Configures the layer and starts the login and the fetch chain.
    static void setUpNetWork(const CloudStartupHooks &hooks);
    // Only the request layer's configuration (base address, accepted
    // content types, time-out, cache folder name) and the printer lookups
    // that go through it.
    static void configureNetworking();
    // Label sizes for the USB-selected printer, else the first product, and
    // then its manual; nothing when there are no products.
    static void featchLabelSizeList();
    // The same for one product (the USB watcher's attach block).
    static void fetchLabelSizesAndManual(quint64 productId);
    // Gives the roll-code reader of the small-label printers its catalogue
    // lookup through this layer (part of configureNetworking).
    static void installRollTemplateLookup();
    // The first two characters of the interface language.
    static QString languageCode();
};
