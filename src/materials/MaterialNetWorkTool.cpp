/*
 * Holds the three cloud group lists in one lazily created instance and sends the cloud requests
 * that fill them or hand results to a caller. Each request is built by requestMaterial with its
 * parameters and the reply size cap, then run with a completion block. The group fetchers store a
 * successful reply through refill and always call their block afterwards. The list fetchers store
 * nothing and call their block only with a successful reply.
 */
#include "materials/MaterialNetWorkTool.h"

#include "util/DzLanguage.h"
#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"

namespace {
std::unique_ptr<MaterialNetWorkTool> &materialToolInstance()
{
    // A function-local unique_ptr, so resetShared can drop the instance and the next shared() call
    // makes a new one.
    static std::unique_ptr<MaterialNetWorkTool> tool;
    return tool;
}

QVariant langValue(const QVariant &langId)
{
    // Whatever CloudJson::isNull counts as null is sent as an empty string; any other value is
    // sent as it is.
    return CloudJson::isNull(langId) ? QVariant(QString()) : langId;
}

template <class R>
std::shared_ptr<R> requestMaterial(const QVariantMap &params)
{
    auto r = std::make_shared<R>();
    r->setParam(params);
    // Sets 4 MiB, or 4,194,304 bytes, on every request made here.
    r->setMaxReplyBytes(MaterialNetWorkTool::kMaxReplyBytes);
    return r;
}

// Replaces `list` with the records of a successful reply; true on success.
template <class T>
bool refill(QList<std::shared_ptr<T>> &list, const QVariant &reply, int cap)
{
    if (!CloudJson::isSuccess(reply))
        return false;
    // The list is cleared only after the reply is known to be a success, so a failure keeps the
    // old list, while a successful reply with no records empties it.
    list.clear();
    list.append(CloudRecord::fromList<T>(CloudJson::dataList(reply, false, cap)));
    return true;
}
} // namespace

MaterialNetWorkTool &MaterialNetWorkTool::shared()
{
    auto &tool = materialToolInstance();
    if (!tool)
        tool.reset(new MaterialNetWorkTool());
    return *tool;
}

void MaterialNetWorkTool::resetShared() { materialToolInstance().reset(); }

bool MaterialNetWorkTool::isAvailable() { return CloudSettings::isConfigured(); }

QString MaterialNetWorkTool::unavailableNote()
{
    return DzLanguage::stringForKey(QStringLiteral("素材库需要配置云服务"));
}

void MaterialNetWorkTool::fetchPCMaterialGroupListDataWithLangId(const QVariant &langId,
                                                                 std::function<void()> callBack)
{
    // With no connected device, the product id is sent as 0.
    const auto device = MenuHelper::shared().connectDevice();
    auto r = requestMaterial<MaterialGroupListByPCRequest>(
        ParamMap{{"langId", langValue(langId)},
                 {"platformId", CloudParams::platformId()},
                 {"proudId", device ? device->productId() : qint64(0)}});
    r->startWithCompletedBlock([this, callBack](const auto &req) {
        // The block runs whether or not the reply succeeded; refill's result is not checked.
        refill(m_firstMaterialGroupArray, req->responseObject(), 1000);
        if (callBack)
            callBack();
    });
}

void MaterialNetWorkTool::fetchBorderGroupListDataWithLangId(const QVariant &langId,
                                                             std::function<void()> callBack)
{
    auto r = requestMaterial<GroupListRequest>(ParamMap{{"langId", langValue(langId)}});
    r->startWithCompletedBlock([this, callBack](const auto &req) {
        refill(m_borderGroupArray, req->responseObject(), 1000);
        if (callBack)
            callBack();
    });
}

void MaterialNetWorkTool::fetchMaterialGroupListDataWithLangId(const QVariant &langId,
                                                               std::function<void()> callBack)
{
    auto r = requestMaterial<MaterialGroupListRequest>(ParamMap{{"langId", langValue(langId)},
                                                        {"platformId", CloudParams::platformId()},
                                                        {"isWeb", QStringLiteral("1")}});
    r->startWithCompletedBlock([this, callBack](const auto &req) {
        refill(m_materialGroupArray, req->responseObject(), 1000);
        if (callBack)
            callBack();
    });
}

void MaterialNetWorkTool::fetchMaterialListWithLangMaterialGroupId(
    const QVariant &materialGroupId, const QVariant &productId,
    std::function<void(const QList<std::shared_ptr<MaterialList>> &)> callBack)
{
    // Asks for one page of up to 999 records; later pages are never requested.
    auto r = requestMaterial<MaterialDataListRequest>(ParamMap{{"productId", productId},
                                                       {"materialGroupId", materialGroupId},
                                                       {"limit", 999},
                                                       {"page", 1}});
    // Captures only the block: the records go to the caller and are not stored in any group list.
    r->startWithCompletedBlock([callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply) || !callBack)
            return;
        callBack(CloudRecord::fromList<MaterialList>(CloudJson::dataList(reply, true, 999)));
    });
}

void MaterialNetWorkTool::fetchGroupProductListDataMaterialGroupId(
    const QVariant &materialGroupId, std::function<void(const QList<std::shared_ptr<Product>> &)> callBack)
{
    auto r = requestMaterial<MaterialGroupIdRequest>(
        ParamMap{{"materialGroupId", materialGroupId}, {"limit", 999}, {"page", 1}});
    r->startWithCompletedBlock([callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply) || !callBack)
            return;
        QList<std::shared_ptr<Product>> products;
        // Entries that are not JSON objects are skipped. An entry is kept only when both "pid" and
        // "vid" give non-empty text, with numbers read as text, so an entry without a "vid" key is
        // dropped.
        for (const QVariant &v : CloudJson::dataList(reply, false, 999)) {
            if (v.metaType().id() != QMetaType::QVariantMap)
                continue;
            const QVariantMap entry = v.toMap();
            const auto text = [&](const char *key) {
                return CloudJson::textOrNumber(entry.value(QLatin1String(key))).value_or(QString());
            };
            if (!text("pid").isEmpty() && !text("vid").isEmpty())
                products.append(Product::initWithDictionary(entry));
        }
        // Called even when every entry was dropped, in which case it gets an empty list.
        callBack(products);
    });
}
