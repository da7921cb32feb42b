#pragma once

#include "materials/LogoModel.h"
#include "materials/LogoSectionModel.h"
#include "materials/MaterialRecords.h"

#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class LogoGridView;
class QLabel;
class SLDownMenuView;

// The pictures of one top-level cloud group, chosen by category from a
// drop-down list; one per group tab of the picture picker. Also the base of
// the favourites and clip-art grids: one selectable icon grid, the picture
// selected last and the owner's block told of each selection.
class LogoVC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 414;
    static constexpr int kHeight = 479;

    explicit LogoVC(QWidget *parent = nullptr);

    const std::shared_ptr<FirstMaterialGroup> &group() const { return m_group; }
    // Builds the category list and fetches the first category.
    void setGroup(const std::shared_ptr<FirstMaterialGroup> &group);
    void featchDataByGroupId(const QVariant &groupId);
    // GET of one category's pictures; the block runs only on success.
    static void fetchPCMaterialListWithLangMaterialGroupId(
        const QVariant &groupId, QObject *owner,
        std::function<void(const QList<std::shared_ptr<MaterialList>> &)> callBack);

    LogoGridView *groupCollectionView() const { return m_grid; }
    const QList<std::shared_ptr<LogoModel>> &contentDataArr() const { return m_contentDataArr; }
    void setContentDataArr(const QList<std::shared_ptr<LogoModel>> &list);
    const std::shared_ptr<LogoModel> &currentSelectedModel() const { return m_currentSelectedModel; }
    void setSelectedCallBack(std::function<void()> block) { m_selectedCallBack = std::move(block); }
    SLDownMenuView *menuView() const { return m_menu; }

    // Selects the picture at `row` as a click on it does.
    void selectRow(int row);

signals:
    // A picture was double-clicked (the picker then takes it).
    void pictureChosen();

protected:
    // The category label, its drop-down list and the grid below them.
    void buildCategoryLayout(const QStringList &titles, std::function<void(int)> picked);
    void buildPlainLayout();
    void wireGrid(bool withReload);

    LogoGridView *m_grid = nullptr;

private:
    std::shared_ptr<FirstMaterialGroup> m_group;
    QList<std::shared_ptr<LogoModel>> m_contentDataArr;
    std::shared_ptr<LogoModel> m_currentSelectedModel;
    std::function<void()> m_selectedCallBack;
    QLabel *m_categoryLabel = nullptr;
    SLDownMenuView *m_menu = nullptr;
    QWidget *m_menuHolder = nullptr;
};

// The stored icon favourites (tab 0 of the picker). It follows the stars of
// every icon grid.
class FavoriteVC : public LogoVC {
    Q_OBJECT
public:
    explicit FavoriteVC(QWidget *parent = nullptr);
    void iconCollectNotic(const std::shared_ptr<LogoModel> &model);
};

// The built-in clip art and the cloud material groups, chosen by section
// from a drop-down list.
class ClipArtGroupVC : public LogoVC {
    Q_OBJECT
public:
    explicit ClipArtGroupVC(QWidget *parent = nullptr);
    const QList<std::shared_ptr<LogoSectionModel>> &logoSectionArray() const { return m_logoSectionArray; }
    // Shows the section at `index` of the list.
    void showSection(int index);

private:
    QList<std::shared_ptr<LogoSectionModel>> m_logoSectionArray;
};
