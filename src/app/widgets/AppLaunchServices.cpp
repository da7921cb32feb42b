#include "app/widgets/AppLaunchServices.h"

#include "cloud/CloudStartup.h"
#include "cloud/LoginNetWorkTool.h"
#include "cloud/TemplateNetWorkTool.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"

void AppLaunchServices::setUsbAttachedBlock(std::function<void()> attached)
{
    UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
    watcher.services().productsArray = [] { return TemplateNetWorkTool::shared().productsArray(); };
    watcher.setAttachedCallBack(std::move(attached));
    // The recently used printers are found again now that the catalogue is known.
    watcher.setUpDataArray();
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
    TemplateNetWorkTool::shared().fetchGroupListDataWithLang(language, [] {});
}

void AppLaunchServices::fetchLabelSizeList(const QString &language, std::function<void()> done)
{
    TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
    std::shared_ptr<Product> product = TemplateNetWorkTool::selectedDevice();
    if (!product && !catalogue.productsArray().isEmpty())
        product = catalogue.productsArray().first();
    if (!product)
        return;
    const auto id = quint64(product->productId());
    catalogue.fetchLabelSizeListDataWithLang(language, id, [asked = m_sizesProduct, id, done](const auto &) {
        *asked = id;
        done();
    });
}

void AppLaunchServices::fetchProductManual()
{
    if (*m_sizesProduct)
        TemplateNetWorkTool::shared().featchProductManualRequestDataByProductId(**m_sizesProduct);
}
