/*
 * Keeps the cloud catalogue lists in one lazily created instance. Each fetch replaces a list and
 * writes it to an archive under a fixed name. shared() loads the archives and the bundled JSON
 * before any fetch. whileAlive wraps each completion, so completions that arrive after resetShared
 * are dropped. The language list sets m_langId, which the size, group, video and manual requests
 * send. The product list gives the product names: a "J27" name switches the template list to
 * another request and reply shape. The size menus are built from the label sizes held in memory.
 */
#include "cloud/TemplateNetWorkTool.h"

#include "cloud/CloudFiles.h"
#include "cloud/CloudJson.h"
#include "cloud/DzWeb.h"
#include "cloud/GJCrashLog.h"
#include "cloud/GJEndpoints.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "util/CBArchiver.h"
#include "util/SizeModel.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
// Archive names. The group and product names are also the names of the bundled fallback files.
const QString kLangArchive = QStringLiteral("templateLangArray");
const QString kProductsArchive = QStringLiteral("productsArray");
const QString kSizesArchive = QStringLiteral("LabelSizeArray");
const QString kGroupsArchive = QStringLiteral("templateTypeListArray");
const QString kVideoArchive = QStringLiteral("videoGroupListArray");
const QString kTemplateDataArchive = QStringLiteral("templateData");
const QString kLangIdKey = QStringLiteral("klangId");

// A function-local static owner, so resetShared can destroy the instance and the next shared() can
// build it again.
std::unique_ptr<TemplateNetWorkTool> &templateToolInstance()
{
    static std::unique_ptr<TemplateNetWorkTool> tool;
    return tool;
}

std::function<std::shared_ptr<Product>()> &deviceProvider()
{
    static std::function<std::shared_ptr<Product>()> provider;
    return provider;
}

// A bundled JSON list (":/data/<name>.json").
QVariantList bundledList(const QString &name)
{
    QFile file(QStringLiteral(":/data/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing resource gives an empty list. Otherwise the decoded value, or an empty QVariant
    // when decoding fails, goes through CloudJson::listValue.
    return CloudJson::listValue(CloudJson::decode(file.readAll()).value_or(QVariant()));
}

template <class T>
QList<std::shared_ptr<T>> readList(const QString &name)
{
    QList<std::shared_ptr<T>> list =
        CBArchiver::shared().readObject<QList<std::shared_ptr<T>>>(name).value_or(QList<std::shared_ptr<T>>());
    // Nulls are removed, so every entry loaded from an archive can be dereferenced.
    list.removeAll(nullptr);
    return list;
}

template <class T>
void writeList(const QList<std::shared_ptr<T>> &list, const QString &name)
{
    CBArchiver::shared().writeObject(list, name);
}

template <class R>
std::shared_ptr<R> start(const QVariantMap &params = {})
{
    auto request = std::make_shared<R>();
    // An empty map leaves the request's parameters as created instead of setting an empty one.
    if (!params.isEmpty())
        request->setParam(params);
    return request;
}
} // namespace

TemplateNetWorkTool &TemplateNetWorkTool::shared()
{
    auto &tool = templateToolInstance();
    if (!tool) {
        tool.reset(new TemplateNetWorkTool());
        // Loading runs once, right after construction, so the first caller already sees the cached
        // lists.
        tool->featchCacheData();
    }
    return *tool;
}

void TemplateNetWorkTool::resetShared() { templateToolInstance().reset(); }

TemplateNetWorkTool::TemplateNetWorkTool() = default;

void TemplateNetWorkTool::setSelectedDeviceProvider(std::function<std::shared_ptr<Product>()> provider)
{
    deviceProvider() = std::move(provider);
}

std::shared_ptr<Product> TemplateNetWorkTool::selectedDevice()
{
    // Null when no provider has been set.
    return deviceProvider() ? deviceProvider()() : nullptr;
}

void TemplateNetWorkTool::featchCacheData()
{
    m_templateTypeListArray = readList<TemplateTypeList>(kGroupsArchive);
    m_productsArray = readList<Product>(kProductsArchive);
    // Sizes stay none when nothing is archived, while the other lists become empty; the size menus
    // are then empty.
    if (auto sizes = CBArchiver::shared().readObject<LabelSizes>(kSizesArchive)) {
        sizes->removeAll(nullptr);
        m_LabelSizeArray = *sizes;
    }
    m_videoGroupListArray = readList<VideoGroupList>(kVideoArchive);
    m_templateLangArray = readList<TemplateLang>(kLangArchive);
    // Only groups and products have bundled fallbacks; languages, sizes and videos start empty
    // when nothing is archived.
    if (m_templateTypeListArray.isEmpty())
        m_templateTypeListArray = CloudRecord::fromList<TemplateTypeList>(bundledList(kGroupsArchive));
    if (m_productsArray.isEmpty()) {
        // Entries that are not maps are skipped.
        for (const QVariant &v : bundledList(kProductsArchive))
            if (v.metaType().id() == QMetaType::QVariantMap)
                m_productsArray.append(Product::initWithDictionary(v.toMap()));
    }
}

qint64 TemplateNetWorkTool::langId()
{
    // Read once; later calls return the cached value until chooseLangId or setLangId replaces it.
    if (!m_langId)
        m_langId = UserDefaults::standard().integerForKey(kLangIdKey);
    return *m_langId;
}

qint64 TemplateNetWorkTool::chooseLangId(const QString &code, bool last) const
{
    std::shared_ptr<TemplateLang> found;
    // With codes "zh-CN" then "zh-TW" and code "zh", the first match gives zh-CN's id and the last
    // gives zh-TW's. An empty code matches any language with a code. No match gives 0.
    for (const auto &lang : m_templateLangArray) {
        if (lang && lang->langCode && lang->langCode->contains(code)) {
            found = lang;
            if (!last)
                break;
        }
    }
    return found ? found->langId : 0;
}

void TemplateNetWorkTool::fetchLanDataCallBack(std::function<void()> callBack)
{
    start<LangListRequest>()->startWithCompletedBlock(whileAlive([this, callBack](const auto &request) {
        const QVariant reply = request->responseObject();
        // On success the cache is replaced only by a non-empty list. On failure memory is reloaded
        // from the archive.
        if (CloudJson::isSuccess(reply)) {
            const auto langs = CloudRecord::fromList<TemplateLang>(CloudJson::dataList(reply, false));
            if (!langs.isEmpty()) {
                m_templateLangArray = langs;
                writeList(langs, kLangArchive);
            }
        } else {
            m_templateLangArray = readList<TemplateLang>(kLangArchive);
        }
        if (callBack)
            callBack();
    }));
}

void TemplateNetWorkTool::fetchProductListDataCallBack(std::function<void()> callBack)
{
    // The products held before the request; matching below compares against this copy, not against
    // the list growing as entries are appended.
    const Products snapshot = m_productsArray;
    start<ProductListRequest>()->startWithCompletedBlock(whileAlive([this, snapshot, callBack](const auto &request) {
        const QVariant reply = request->responseObject();
        if (CloudJson::isSuccess(reply)) {
            Products fresh;
            for (const QVariant &v : CloudJson::dataList(reply, false)) {
                if (v.metaType().id() != QMetaType::QVariantMap)
                    continue;
                const QVariantMap entry = v.toMap();
                auto product = Product::initWithDictionary(entry);
                fresh.append(product);
                // A product counts as having USB ids only when both pid and vid are present as
                // text or number.
                const bool hasUsbIds = !CloudJson::textOrNumber(entry.value(QStringLiteral("pid"))).value_or(QString()).isEmpty()
                    && !CloudJson::textOrNumber(entry.value(QStringLiteral("vid"))).value_or(QString()).isEmpty();
                bool known = false;
                // Every held product with the same id learns the driver, not just the first.
                for (const auto &held : snapshot) {
                    if (!held || held->productId() != product->productId())
                        continue;
                    known = true;
                    // The record in use (perhaps the connected printer) learns
                    // its driver now, so its print queue is found in this run.
                    const QString driver = product->driverName().value_or(QString());
                    if (!driver.isEmpty())
                        held->setDriverName(driver);
                }
                // A new product joins memory only when it carries both USB ids. A known one is not
                // replaced; only its driver name changes.
                if (hasUsbIds && !known)
                    m_productsArray.append(product);
            }
            // The archive gets the whole fresh list, including products without USB ids, so the
            // next start loads them all. On failure neither memory nor archive changes.
            writeList(fresh, kProductsArchive);
        }
        if (callBack)
            callBack();
    }));
}

void TemplateNetWorkTool::fetchLabelSizeListDataWithLang(
    const QString &lang, quint64 productId, std::function<void(std::optional<LabelSizes>)> callBack)
{
    // Uses the first language whose code matches.
    m_langId = chooseLangId(lang, false);
    if (*m_langId == 0) {
        // Ask for the languages again, and still answer (with nothing), so
        // no caller waits for ever.
        fetchLanDataCallBack({});
        if (callBack)
            MainQueue::async([callBack] { callBack(std::nullopt); });
        return;
    }
    // Stored before the request, so langId() in a later run starts from this choice.
    UserDefaults::standard().setObject(*m_langId, kLangIdKey);
    // An unknown product has no name and is treated as not J27. The flag also steers later
    // template list fetches.
    m_isFetchJ27 = getProductNameByProductID(productId) == QStringLiteral("J27");
    // The limit of 10000 asks for all sizes in one reply.
    const QVariantMap params = ParamMap{{QStringLiteral("langId"), *m_langId},
                                        {QStringLiteral("productId"), qint64(productId)},
                                        {QStringLiteral("limit"), 10000}};
    std::shared_ptr<GJBaseRequest> request;
    if (m_isFetchJ27)
        request = start<GetAllPaperGroupRequest>(params);
    else
        request = start<LabelSizeListRequest>(params);
    request->startWithCompletedBlock(whileAlive([this, callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply)) {
            // The last good list stays, so the size menus keep working offline.
            if (callBack)
                callBack(std::nullopt);
            return;
        }
        const LabelSizes sizes = CloudRecord::fromList<LabelSizeList>(CloudJson::dataList(reply, true));
        m_LabelSizeArray = sizes;
        // The current size resets to the first fetched size, or null for an empty list.
        m_currentLabelSize = sizes.isEmpty() ? nullptr : sizes.first();
        writeList(sizes, kSizesArchive);
        if (callBack)
            callBack(sizes);
    }));
}

void TemplateNetWorkTool::fetchTemplateTypeListDataWithProductId(qint64 productId, qint64 sizeId,
                                                                 std::function<void()> callBack)
{
    // langId() may load the id from the user defaults first; either way the id is written back
    // before the request.
    UserDefaults::standard().setObject(langId(), kLangIdKey);
    // The archived groups are loaded before the request, so they are shown while it runs.
    if (auto archived = CBArchiver::shared().readObject<QList<std::shared_ptr<TemplateTypeList>>>(kGroupsArchive)) {
        archived->removeAll(nullptr);
        m_templateTypeListArray = *archived;
    }
    auto request = start<TemplateTypeListRequest>(ParamMap{{QStringLiteral("langId"), langId()},
                                                           {QStringLiteral("productId"), productId},
                                                           {QStringLiteral("sizeId"), sizeId}});
    request->startWithCompletedBlock(whileAlive([this, callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        // On failure the archive is reloaded and the callback is not called.
        if (!CloudJson::isSuccess(reply)) {
            if (auto archived = CBArchiver::shared().readObject<QList<std::shared_ptr<TemplateTypeList>>>(kGroupsArchive)) {
                archived->removeAll(nullptr);
                m_templateTypeListArray = *archived;
            }
            return;
        }
        m_templateTypeListArray = CloudRecord::fromList<TemplateTypeList>(CloudJson::dataList(reply, false));
        writeList(m_templateTypeListArray, kGroupsArchive);
        if (callBack)
            callBack();
    }));
}

void TemplateNetWorkTool::fetchTemplateListDataWithTemplateGroupId(
    qint64 groupId, std::function<void(std::shared_ptr<TemplateData>)> callBack)
{
    std::shared_ptr<GJBaseRequest> request;
    if (m_isFetchJ27) {
        // The J27 request sends the connected device's product id (0 with none) and passes groupId
        // as sizeId.
        const auto device = MenuHelper::shared().connectDevice();
        request = start<GetTemplateGroupListRequest>(
            ParamMap{{QStringLiteral("langId"), langId()},
                     {QStringLiteral("productId"), device ? device->productId() : qint64(0)},
                     {QStringLiteral("sizeId"), groupId}});
    } else {
        request = start<TemplateListRequest>(ParamMap{{QStringLiteral("templateGroupId"), groupId},
                                                      {QStringLiteral("sortType"), 1},
                                                      {QStringLiteral("limit"), 10000}});
    }
    // The archive holds the last fetched page of any group, so this early callback can carry
    // another group's templates.
    if (auto archived = CBArchiver::shared().readObject<std::shared_ptr<TemplateData>>(kTemplateDataArchive);
        archived && *archived && callBack)
        callBack(*archived);
    request->startWithCompletedBlock(whileAlive([this, callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        if (!CloudJson::isSuccess(reply)) {
            // On failure the callback gets the archived page, or null when there is none.
            auto archived = CBArchiver::shared().readObject<std::shared_ptr<TemplateData>>(kTemplateDataArchive);
            if (callBack)
                callBack(archived ? *archived : nullptr);
            return;
        }
        std::shared_ptr<TemplateData> data;
        if (m_isFetchJ27) {
            data = std::make_shared<TemplateData>();
            // The J27 reply's data is a plain list, so only the records are filled and the paging
            // fields stay 0.
            data->templateRecords = CloudRecord::fromList<TemplateRecord>(CloudJson::dataList(reply, false));
        } else {
            data = TemplateData::initWithDictionary(CloudJson::object(CloudJson::data(reply)));
        }
        if (callBack)
            callBack(data);
        // The page is archived after the callback, so the next call's early answer shows it.
        CBArchiver::shared().writeObject(data, kTemplateDataArchive);
    }));
}

void TemplateNetWorkTool::fetchGroupListDataWithLang(const QString &lang, std::function<void()> callBack)
{
    // Uses the last matching language, unlike the size fetch. With no match, 0 is sent. The choice
    // is kept in memory but not written to the user defaults.
    m_langId = chooseLangId(lang, true);
    auto request = start<VideoGroupListRequest>(ParamMap{{QStringLiteral("langId"), *m_langId},
                                                         {QStringLiteral("platformId"), CloudParams::platformId()},
                                                         {QStringLiteral("isWeb"), QStringLiteral("1")}});
    request->startWithCompletedBlock(whileAlive([this, callBack](const auto &req) {
        const QVariant reply = req->responseObject();
        if (CloudJson::isSuccess(reply)) {
            m_videoGroupListArray = CloudRecord::fromList<VideoGroupList>(CloudJson::dataList(reply, false));
            writeList(m_videoGroupListArray, kVideoArchive);
        }
        if (callBack)
            callBack();
    }));
}

void TemplateNetWorkTool::featchProductManualRequestDataByProductId(quint64 productId)
{
    auto request = start<ProductManualRequest>(ParamMap{{QStringLiteral("langId"), langId()},
                                                        {QStringLiteral("productId"), qint64(productId)},
                                                        {QStringLiteral("limit"), 10000}});
    request->startWithCompletedBlock(whileAlive([this](const auto &req) {
        const QVariant data = CloudJson::data(req->responseObject());
        // Only a string under "data" is taken as the manual's address.
        if (data.metaType().id() == QMetaType::QString)
            downLoadPdfByPath(data.toString());
    }));
}

void TemplateNetWorkTool::downLoadPdfByPath(const QString &url)
{
    if (url.isEmpty())
        return;
    // The target is the selected device, or else the first known product; without a name nothing
    // is fetched.
    std::shared_ptr<Product> target = selectedDevice();
    if (!target && !m_productsArray.isEmpty())
        target = m_productsArray.first();
    if (!target || !target->productName())
        return;
    // Only PDF manuals are fetched and opened.
    const QUrl address = DzWeb::urlFromText(url);
    // Only the path's suffix counts, case-insensitively, so an address whose path ends in ".PDF"
    // passes whatever its query.
    if (QFileInfo(address.path()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return;
    const QString path = CloudFiles::manualFilePath(*target->productName());
    if (path.isEmpty())
        return;
    // A PDF already at the target path is reused without downloading.
    if (CloudFiles::isPdfFile(path)) {
        target->setProductManualPath(path);
        return;
    }
    auto *web = new DzWeb();
    web->setIsDownloadCouldKvl(false);
    // The download is accepted only when its content starts with "%PDF-".
    web->setCheck([](const QByteArray &content) { return content.startsWith("%PDF-"); });
    // A weak pointer, so the download does not keep the product alive and skips a product that is
    // gone.
    std::weak_ptr<Product> weak = target;
    web->downloadFromURL(url, path, {}, [weak, path](bool ok) {
        if (auto product = weak.lock(); product && ok)
            product->setProductManualPath(path);
    });
}

std::optional<QString> TemplateNetWorkTool::getProductNameByProductID(quint64 productId) const
{
    for (const auto &p : m_productsArray) {
        // The first product with this id decides; its name may itself be none.
        if (p && quint64(p->productId()) == productId)
            return p->productName();
    }
    return std::nullopt;
}

TemplateNetWorkTool::SizeMenu TemplateNetWorkTool::menu(bool width, std::optional<double> filter) const
{
    SizeMenu out;
    // With no stored sizes the menu is empty.
    if (!m_LabelSizeArray)
        return out;
    const bool mm = MenuHelper::shared().isMmUnit();
    QList<double> values;
    QSet<double> seen;
    for (const auto &s : *m_LabelSizeArray) {
        if (!s)
            continue;
        const double w = mm ? double(s->mmWideSize) : s->inWideSize;
        const double h = mm ? double(s->mmHighSize) : s->inHighSize;
        // The filter tests the other dimension by exact equality: widths are kept only from sizes
        // whose height equals the filter.
        if (filter && (width ? h : w) != *filter)
            continue;
        const double v = width ? w : h;
        // Duplicates are dropped, keeping the first-seen order for the sort.
        if (!seen.contains(v)) {
            seen.insert(v);
            values.append(v);
        }
    }
    // Values come out ascending: 50, 40.5, 40 become 40, 40.5, 50.
    std::stable_sort(values.begin(), values.end(), [](double a, double b) {
        const double ia = std::trunc(a), ib = std::trunc(b);
        return ia != ib ? ia < ib : a < b;
    });
    for (double v : values) {
        auto row = std::make_shared<SizeModel>();
        // The value is rounded through float and shown with two decimals, so 40.5 gives "40.50";
        // no row starts selected.
        row->setTitleStr(QString::asprintf("%.2f", double(float(v))));
        row->setIsSelected(false);
        out.append(row);
    }
    return out;
}

// Whole menus take no filter; getHeightWithW and getWidthWithH filter by the dimension they are
// given.
TemplateNetWorkTool::SizeMenu TemplateNetWorkTool::getAllWidthMenuOption() const { return menu(true, {}); }
TemplateNetWorkTool::SizeMenu TemplateNetWorkTool::getAllHeightMenuOption() const { return menu(false, {}); }
TemplateNetWorkTool::SizeMenu TemplateNetWorkTool::getHeightWithW(double width) const { return menu(false, width); }
TemplateNetWorkTool::SizeMenu TemplateNetWorkTool::getWidthWithH(double height) const { return menu(true, height); }

void TemplateNetWorkTool::saveKvlFilePathWithTemplateFileUrl(const QString &url, const QString &path)
{
    // The template file's address is itself the user default key, and the local path is its value.
    UserDefaults::standard().setObject(path, url);
}

std::optional<QString> TemplateNetWorkTool::getKvlFilePathWithTemplateFileUrl(const QString &url)
{
    const QVariant v = UserDefaults::standard().objectForKey(url);
    // A missing or non-string value gives none.
    if (v.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}
