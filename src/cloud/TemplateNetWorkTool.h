#pragma once

#include "cloud/LabelSizeList.h"
#include "cloud/TemplateData.h"
#include "cloud/TemplateLang.h"
#include "cloud/TemplateTypeList.h"
#include "cloud/VideoGroupList.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class Product;
class SizeModel;

// The cloud catalogue: template languages, printer products, the label
// sizes of one product, template groups and templates, tutorial video
// groups and the current printer's manual. Every list lives in memory and
// in an archive of the same name; the catalogue starts from the archives
// (or the bundled fallback lists) and falls back to them when a fetch
// fails, so the program works offline. Main thread only; nothing here
// shows a message.
class TemplateNetWorkTool {
public:
    using Products = QList<std::shared_ptr<Product>>;
    using LabelSizes = QList<std::shared_ptr<LabelSizeList>>;
    using SizeMenu = QList<std::shared_ptr<SizeModel>>;

    static TemplateNetWorkTool &shared();
    // Drops the instance; the next shared() reads the archives again (tests).
    static void resetShared();

    // Reads the archived lists, then the bundled fallbacks for empty ones.
    void featchCacheData();

    void fetchLanDataCallBack(std::function<void()> callBack);
    void fetchProductListDataCallBack(std::function<void()> callBack);
    // The callback gets the fetched sizes, or none on failure (the last
    // good list stays in memory) and when no language matches (the
    // languages are then fetched again).
    void fetchLabelSizeListDataWithLang(const QString &lang, quint64 productId,
                                        std::function<void(std::optional<LabelSizes>)> callBack);
    // The callback runs only on success, with nothing.
    void fetchTemplateTypeListDataWithProductId(qint64 productId, qint64 sizeId,
                                                std::function<void()> callBack);
    // Calls back first with the archived list (when there is one), then with
    // the fetched one, or the archive again (or none) on failure.
    void fetchTemplateListDataWithTemplateGroupId(qint64 groupId,
                                                  std::function<void(std::shared_ptr<TemplateData>)> callBack);
    void fetchGroupListDataWithLang(const QString &lang, std::function<void()> callBack);
    void featchProductManualRequestDataByProductId(quint64 productId);
    // Downloads the manual of the target printer (a ".pdf" address only)
    // into "Manuals", unless a valid one is there already.
    void downLoadPdfByPath(const QString &url);

    std::optional<QString> getProductNameByProductID(quint64 productId) const;
    SizeMenu getAllWidthMenuOption() const;
    SizeMenu getAllHeightMenuOption() const;
    SizeMenu getHeightWithW(double width) const;
    SizeMenu getWidthWithH(double height) const;

    static void saveKvlFilePathWithTemplateFileUrl(const QString &url, const QString &path);
    static std::optional<QString> getKvlFilePathWithTemplateFileUrl(const QString &url);

    // The printer chosen by the USB watcher (null when none); filled by the
    // device subsystem.
    static void setSelectedDeviceProvider(std::function<std::shared_ptr<Product>()> provider);
    static std::shared_ptr<Product> selectedDevice();

    // ---- fields ----
    bool isFetchJ27() const { return m_isFetchJ27; }
    void setIsFetchJ27(bool v) { m_isFetchJ27 = v; }
    QList<std::shared_ptr<TemplateLang>> &templateLangArray() { return m_templateLangArray; }
    QList<std::shared_ptr<TemplateTypeList>> &templateTypeListArray() { return m_templateTypeListArray; }
    Products &productsArray() { return m_productsArray; }
    // None until a list has been stored.
    std::optional<LabelSizes> &LabelSizeArray() { return m_LabelSizeArray; }
    QList<std::shared_ptr<VideoGroupList>> &videoGroupListArray() { return m_videoGroupListArray; }
    // Loaded from the user default "klangId" when unset.
    qint64 langId();
    void setLangId(std::optional<qint64> v) { m_langId = v; }
    double cloudBlackGapHeight() const { return m_cloudBlackGapHeight; }
    void setCloudBlackGapHeight(double v) { m_cloudBlackGapHeight = v; }
    const std::shared_ptr<LabelSizeList> &currentLabelSize() const { return m_currentLabelSize; }
    void setCurrentLabelSize(std::shared_ptr<LabelSizeList> v) { m_currentLabelSize = std::move(v); }

    // Language choice: the first (or last) language whose code contains `code`.
    qint64 chooseLangId(const QString &code, bool last) const;

private:
    TemplateNetWorkTool();
    // A request's completion that does nothing once this catalogue is gone.
    template <class F>
    auto whileAlive(F f) const
    {
        return [life = std::weak_ptr<int>(m_life), f = std::move(f)](const auto &request) {
            if (!life.expired())
                f(request);
        };
    }

    SizeMenu menu(bool width, std::optional<double> filter) const;

    bool m_isFetchJ27 = false;
    QList<std::shared_ptr<TemplateLang>> m_templateLangArray;
    QList<std::shared_ptr<TemplateTypeList>> m_templateTypeListArray;
    Products m_productsArray;
    std::optional<LabelSizes> m_LabelSizeArray;
    QList<std::shared_ptr<VideoGroupList>> m_videoGroupListArray;
    std::optional<qint64> m_langId;
    double m_cloudBlackGapHeight = 0;
    std::shared_ptr<LabelSizeList> m_currentLabelSize;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
