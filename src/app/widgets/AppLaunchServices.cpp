/*
 * Connects the launch steps to the cloud, USB, notification and analytics singletons. Most methods
 * pass one call through. The others wire callbacks: the USB watcher reads the product catalogue
 * and records product ids; the label-size reply records which product was asked, so the manual
 * request can follow; desktop notices build their notifier at the first notice; and the usage
 * upload hands over the tracked events and removes those the service accepted. fetchProductManual
 * does nothing until a label-size reply has arrived.
 */
#include "app/widgets/AppLaunchServices.h"

#include "cloud/CloudStartup.h"
#include "cloud/CrashReportTool.h"
#include "cloud/LoginNetWorkTool.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/UserAnalysisTool.h"
#include "cloud/widgets/UpdateOffer.h"
#include "new_label/EventTrack.h"
#include "platform/DesktopNotifier.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"

#include <QCoreApplication>
#include <QPointer>

void AppLaunchServices::setUsbAttachedBlock(std::function<void()> attached)
{
    UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
    // The watcher reads the catalogue through this function each time, so products fetched later
    // are seen without re-wiring.
    watcher.services().productsArray = [] { return TemplateNetWorkTool::shared().productsArray(); };
    watcher.services().recordProductId = [](qint64 id) { UserAnalysisTool::shared().sizeRecordModel().productId = id; };
    // The caller's block runs first, if one is set, then the device is reported on each attach.
    watcher.setAttachedCallBack([attached] {
        if (attached)
            attached();
        UserAnalysisTool::shared().reportDevice();
    });
    // The recently used printers are found again now that the catalogue is known.
    watcher.setUpDataArray();
    // Catalogue code reaches the watcher's selected device on demand through this provider.
    TemplateNetWorkTool::setSelectedDeviceProvider([] { return UsbMonitoringTool::shareInstance().selectedDeviceObj(); });
}

void AppLaunchServices::configureHttp() { CloudStartup::configureNetworking(); }

void AppLaunchServices::login(std::function<void()> completion)
{
    LoginNetWorkTool::loginWithCompletion(std::move(completion));
}

void AppLaunchServices::fetchLanguageList(std::function<void()> done)
{
    TemplateNetWorkTool::shared().fetchLanDataCallBack(std::move(done));
}

void AppLaunchServices::fetchProductList(std::function<void(int products)> done)
{
    TemplateNetWorkTool::shared().fetchProductListDataCallBack(
        [done] { done(int(TemplateNetWorkTool::shared().productsArray().size())); });
}

void AppLaunchServices::fetchGroupList(const QString &language)
{
    // The empty callback means nothing follows the group reply.
    TemplateNetWorkTool::shared().fetchGroupListDataWithLang(language, [] {});
}

void AppLaunchServices::fetchLabelSizeList(const QString &language, std::function<void()> done)
{
    TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
    std::shared_ptr<Product> product = TemplateNetWorkTool::selectedDevice();
    // With no selected device the first catalogue product is used. With neither, no request is
    // sent and `done` is never called.
    if (!product && !catalogue.productsArray().isEmpty())
        product = catalogue.productsArray().first();
    if (!product)
        return;
    const auto id = quint64(product->productId());
    // The lambda captures the shared m_sizesProduct, not `this`. The id is stored only when the
    // reply comes, so fetchProductManual asks for the product whose sizes actually arrived.
    catalogue.fetchLabelSizeListDataWithLang(language, id, [asked = m_sizesProduct, id, done](const auto &) {
        *asked = id;
        done();
    });
}

void AppLaunchServices::fetchProductManual()
{
    // Empty until a size reply has arrived.
    if (*m_sizesProduct)
        TemplateNetWorkTool::shared().featchProductManualRequestDataByProductId(**m_sizesProduct);
}

void AppLaunchServices::installCrashReporter() { CrashReportTool::shared().handleCCrashReportWrap(); }

void AppLaunchServices::installDesktopNotices(const QString &busAddress)
{
    // Shared by every call of the callback. If the notifier object is destroyed, the QPointer
    // reads null and the next notice makes a new one.
    auto notifier = std::make_shared<QPointer<DesktopNotifier>>();
    FirmwareUpdateHelper::setUserNotifier([notifier, busAddress](const QString &title, const QString &text, int ms) {
        if (!*notifier) {
            // An empty busAddress is resolved to the session bus at the first notice, not at
            // install time.
            const QString address = busAddress.isEmpty() ? DesktopNotifier::sessionBusAddress() : busAddress;
            *notifier = new DesktopNotifier(address, QCoreApplication::instance());
        }
        (*notifier)->notify(title, text, ms);
    });
    // The serial link watches the ports from the launch on, so an adapter
    // plugged in or pulled is told without the firmware panel ever opening.
    FirmwareUpdateHelper::shared();
}

void AppLaunchServices::uploadInfo(const QString &versionId)
{
    UserAnalysisTool::EventSource events;
    // Events are read and encoded only when the upload runs.
    events.events = [] {
        QList<QVariantMap> out;
        for (const EventTrackModel &e : EventTrack::shared().events())
            out << e.encode();
        return out;
    };
    // What the service took leaves the list and the archive; the rest stays.
    events.accepted = [](const QList<QVariantMap> &sent) {
        QList<EventTrackModel> models;
        // The sent maps are decoded back into models so removeUploadedEvents can match them in the
        // tracked list. The archive is then rewritten.
        for (const QVariantMap &m : sent)
            models << EventTrackModel::decode(m);
        EventTrack::shared().removeUploadedEvents(models);
        EventTrack::saveEventTrackArray();
    };
    UserAnalysisTool::uploadInfoWithVersionID(versionId, events);
}

void AppLaunchServices::checkNewVersion() { UpdateOffer::checkNewVersion(); }

void AppLaunchServices::setStartTimeTrack() { UserAnalysisTool::setStartTimeTrack(); }

void AppLaunchServices::setEndTimeTrack() { UserAnalysisTool::setEndTimeTrack(); }
