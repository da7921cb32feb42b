#include "cloud/CloudStartup.h"

#include "cloud/CloudSettings.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/LoginNetWorkTool.h"
#include "cloud/TemplateNetWorkTool.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"

QString CloudStartup::languageCode() { return MenuHelper::shared().appLanguage().left(2); }

void CloudStartup::configureNetworking()
{
    GJNetworkingConfig::setDefaultBaseUrl(
        CloudSettings::tabrinoBaseUrl(),
        {QStringLiteral("application/json"), QStringLiteral("text/json"),
         QStringLiteral("text/javascript"), QStringLiteral("text/html")},
        true, false, 4, 10, {});
    GJNetworkingConfig::setCacheDirectory(QStringLiteral("apiCache"));
}

void CloudStartup::fetchLabelSizesAndManual(quint64 productId)
{
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        languageCode(), productId, [productId](const auto &) {
            TemplateNetWorkTool::shared().featchProductManualRequestDataByProductId(productId);
        });
}

void CloudStartup::featchLabelSizeList()
{
    auto &catalogue = TemplateNetWorkTool::shared();
    if (catalogue.productsArray().isEmpty())
        return;
    std::shared_ptr<Product> product = TemplateNetWorkTool::selectedDevice();
    if (!product)
        product = catalogue.productsArray().first();
    if (product)
        fetchLabelSizesAndManual(quint64(product->productId()));
}

void CloudStartup::setUpNetWork(const CloudStartupHooks &hooks)
{
    configureNetworking();
    auto delay = hooks.delay ? hooks.delay : [](int ms, std::function<void()> task) {
        MainQueue::after(ms, std::move(task));
    };
    LoginNetWorkTool::loginWithCompletion([hooks, delay] {
        NotificationCenter::shared().post(QStringLiteral("SLLoginSuccessNotic"));
        if (hooks.uploadInfo)
            hooks.uploadInfo();
        TemplateNetWorkTool::shared().fetchLanDataCallBack([hooks, delay] {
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
        delay(10000, [hooks] {
            if (hooks.handleCrashReport)
                hooks.handleCrashReport();
        });
    });
}
