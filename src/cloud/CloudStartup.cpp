/*
 * Starts the cloud side of the program. configureNetworking points the shared request layer at the
 * configured tabrino base and installs the roll-template lookup. setUpNetWork then logs in and,
 * from the login's completion, runs a chain of catalogue fetches on TemplateNetWorkTool's shared
 * instance: languages first, then products, then label sizes and the manual of one product. Timed
 * steps go through the hooks' delay, which falls back to MainQueue::after.
 */
#include "cloud/CloudStartup.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/CrashReportTool.h"
#include "cloud/GJEndpoints.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/LoginNetWorkTool.h"
#include "cloud/TemplateNetWorkTool.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/J27UsbTool.h"
#include "printer/Product.h"

// For example an interface language "de-DE" gives "de"; a text shorter than two characters comes
// back whole.
QString CloudStartup::languageCode() { return MenuHelper::shared().appLanguage().left(2); }

void CloudStartup::configureNetworking()
{
    // With no service configured the base is empty; the roll-template lookup tests this same base
    // to answer offline.
    GJNetworkingConfig::setDefaultBaseUrl(
        CloudSettings::tabrinoBaseUrl(),
        {QStringLiteral("application/json"), QStringLiteral("text/json"),
         QStringLiteral("text/javascript"), QStringLiteral("text/html")},
        true, false, 4, 10, {});
    GJNetworkingConfig::setCacheDirectory(QStringLiteral("apiCache"));
    installRollTemplateLookup();
}

void CloudStartup::installRollTemplateLookup()
{
    J27UsbTool::setTemplateRequest([](const QString &rfid,
                                      std::function<void(const std::optional<QVariantMap> &)> done) {
        // The base is checked when each lookup runs, not when the lookup is installed, so a lookup
        // made while no base is set ends here.
        if (GJNetworkingConfig::defaultBaseUrl().trimmed().isEmpty()) {
            // Offline: answered at once, nothing goes out.
            done(std::nullopt);
            return;
        }
        auto request = std::make_shared<GetTemplateListRequest>();
        request->setParam({{QStringLiteral("langId"), TemplateNetWorkTool::shared().langId()},
                           {QStringLiteral("rfid"), rfid}});
        // A failed request yields none; a successful one passes on whatever CloudJson::object
        // makes of the reply.
        request->startWithCompletedBlock([done](const std::shared_ptr<GJBaseRequest> &r) {
            if (!r->isRequestSuccessed()) {
                done(std::nullopt);
                return;
            }
            done(CloudJson::object(r->responseObject()));
        });
    });
}

void CloudStartup::fetchLabelSizesAndManual(quint64 productId)
{
    // The manual request waits for the label-size callback, whatever it delivered; productId is
    // captured by value because the callback runs later.
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        languageCode(), productId, [productId](const auto &) {
            TemplateNetWorkTool::shared().featchProductManualRequestDataByProductId(productId);
        });
}

void CloudStartup::featchLabelSizeList()
{
    auto &catalogue = TemplateNetWorkTool::shared();
    // With no products nothing is fetched; otherwise the USB-selected device is used, falling back
    // to the first product.
    if (catalogue.productsArray().isEmpty())
        return;
    std::shared_ptr<Product> product = TemplateNetWorkTool::selectedDevice();
    if (!product)
        product = catalogue.productsArray().first();
    // The first entry of the array can itself be null, hence the second check.
    if (product)
        fetchLabelSizesAndManual(quint64(product->productId()));
}

void CloudStartup::setUpNetWork(const CloudStartupHooks &hooks)
{
    configureNetworking();
    // hooks is captured by copy into the login callback, so the caller's struct need not outlive
    // this call.
    auto delay = hooks.delay ? hooks.delay : [](int ms, std::function<void()> task) {
        MainQueue::after(ms, std::move(task));
    };
    LoginNetWorkTool::loginWithCompletion([hooks, delay] {
        NotificationCenter::shared().post(QStringLiteral("SLLoginSuccessNotic"));
        if (hooks.uploadInfo)
            hooks.uploadInfo();
        TemplateNetWorkTool::shared().fetchLanDataCallBack([hooks, delay] {
            // Products, and then label sizes, are requested only after the languages callback
            // runs; the group list waits a further 2 s, and the update check starts right after
            // the product request.
            TemplateNetWorkTool::shared().fetchProductListDataCallBack([] {
                if (!TemplateNetWorkTool::shared().productsArray().isEmpty())
                    featchLabelSizeList();
            });
            delay(2000, [] {
                TemplateNetWorkTool::shared().fetchGroupListDataWithLang(languageCode(), [] {});
            });
            if (hooks.checkNewVersion)
                hooks.checkNewVersion();
        });
        // Crash reports are handled 10 s after the login, apart from the language chain; with no
        // hook set the shared CrashReportTool handles them.
        delay(10000, [hooks] {
            if (hooks.handleCrashReport)
                hooks.handleCrashReport();
            else
                CrashReportTool::shared().handleCCrashReportWrap();
        });
    });
}
