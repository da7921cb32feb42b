#pragma once

#include "materials/BorderObj.h"
#include "materials/MaterialRecords.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <memory>

class Product;

// The material library's group lists and the requests that fetch pictures,
// borders and printer products from the cloud. The lists live in memory
// only; a failed fetch leaves a list as it was (the group fetchers still
// call their block, the list fetchers do not). With no cloud service set
// up the lists stay empty. Main thread only; nothing here shows a message.
class MaterialNetWorkTool {
public:
    static MaterialNetWorkTool &shared();
    // Drops the instance (tests).
    static void resetShared();

    QList<std::shared_ptr<MaterialGroup>> &materialGroupArray() { return m_materialGroupArray; }
    void setMaterialGroupArray(QList<std::shared_ptr<MaterialGroup>> v) { m_materialGroupArray = std::move(v); }
    QList<std::shared_ptr<FirstMaterialGroup>> &firstMaterialGroupArray() { return m_firstMaterialGroupArray; }
    void setFirstMaterialGroupArray(QList<std::shared_ptr<FirstMaterialGroup>> v) { m_firstMaterialGroupArray = std::move(v); }
    QList<std::shared_ptr<BorderGroupList>> &borderGroupArray() { return m_borderGroupArray; }
    void setBorderGroupArray(QList<std::shared_ptr<BorderGroupList>> v) { m_borderGroupArray = std::move(v); }

    // An invalid language id sends the empty text.
    void fetchPCMaterialGroupListDataWithLangId(const QVariant &langId, std::function<void()> callBack);
    void fetchBorderGroupListDataWithLangId(const QVariant &langId, std::function<void()> callBack);
    void fetchMaterialGroupListDataWithLangId(const QVariant &langId, std::function<void()> callBack);
    void fetchMaterialListWithLangMaterialGroupId(
        const QVariant &materialGroupId, const QVariant &productId,
        std::function<void(const QList<std::shared_ptr<MaterialList>> &)> callBack);
    void fetchGroupProductListDataMaterialGroupId(
        const QVariant &materialGroupId,
        std::function<void(const QList<std::shared_ptr<Product>> &)> callBack);

    // Whether a cloud service is set up; without one the panels show
    // unavailableNote() instead of empty grids.
    static bool isAvailable();
    // "素材库需要配置云服务" through the interface language.
    static QString unavailableNote();

    // Replies larger than this fail (a list of 999 pictures is far smaller).
    static constexpr qint64 kMaxReplyBytes = 4LL * 1024 * 1024;

private:
    MaterialNetWorkTool() = default;

    QList<std::shared_ptr<MaterialGroup>> m_materialGroupArray;
    QList<std::shared_ptr<FirstMaterialGroup>> m_firstMaterialGroupArray;
    QList<std::shared_ptr<BorderGroupList>> m_borderGroupArray;
};
