#pragma once

#include "materials/BorderObj.h"
#include "materials/LogoModel.h"

#include "materials/widgets/PickerDialog.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class LogoGridView;
class LogoTabBarView;
class QLabel;
class PreNextBtn;
class QStackedWidget;
class SLBorder;

// One grid of border items with a single selection; the base of both tab
// kinds of the border picker.
class BorderGridVC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 414;
    static constexpr int kHeight = 479;

    LogoGridView *groupCollectionView() const { return m_grid; }
    const QList<std::shared_ptr<LogoModel>> &contentDataArr() const { return m_contentDataArr; }
    void setContentDataArr(const QList<std::shared_ptr<LogoModel>> &list);
    const std::shared_ptr<LogoModel> &currentSelectedModel() const { return m_currentSelectedModel; }
    void setSelectedCallBack(std::function<void()> block) { m_selectedCallBack = std::move(block); }
    // Selects the item at `row` as a click on it does.
    void selectRow(int row);

signals:
    // An item was double-clicked (the picker then takes it).
    void borderChosen();

protected:
    BorderGridVC(const QRect &gridFrame, bool withReload, QWidget *parent);

    LogoGridView *m_grid;

private:
    QList<std::shared_ptr<LogoModel>> m_contentDataArr;
    std::shared_ptr<LogoModel> m_currentSelectedModel;
    std::function<void()> m_selectedCallBack;
};

// The borders of one cloud border group, fetched once when the tab is made.
class BorderLogoVC : public BorderGridVC {
    Q_OBJECT
public:
    explicit BorderLogoVC(QWidget *parent = nullptr);

    const std::shared_ptr<BorderGroupList> &group() const { return m_group; }
    void setGroup(const std::shared_ptr<BorderGroupList> &group);
    void featchDataByGroupId(const QVariant &groupId);
    // Lists the borders of a reply (those with an https address) and refreshes
    // the stored records of the favourites among them.
    void showBorders(const QList<std::shared_ptr<BorderObj>> &list);
    // GET of one group's borders; the block runs only on success.
    static void fetchFrameListGroupId(const QVariant &groupId, QObject *owner,
                                      std::function<void(const QList<std::shared_ptr<BorderObj>> &)> callBack);
    // Whether the group's borders have arrived.
    bool isLoaded() const { return m_loaded; }

private:
    std::shared_ptr<BorderGroupList> m_group;
    bool m_loaded = false;
};

// The stored border favourites; follows the stars of every border grid.
class BorderFavoriteVC : public BorderGridVC {
    Q_OBJECT
public:
    explicit BorderFavoriteVC(QWidget *parent = nullptr);
    void borderCollectNotic(const std::shared_ptr<LogoModel> &model);
};

// The border picker: the border favourites and one grid per cloud border
// group. OK writes the chosen item into the opener's SLBorder and hands it
// to the visible page ("SLInsertBorderNotic").
//
// Tabs: 0 favourites, k the group k − 1; group tabs are made when their
// entry (or one further right) is first clicked.
class BorderTabVC : public PickerDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "BorderSB";
    static constexpr const char *kStoryboardID = "BorderTabID";

    // Registers the window under its name.
    static void install();

    explicit BorderTabVC(QWidget *parent = nullptr);
    ~BorderTabVC() override;

    // The settings object OK writes into; also read from the dynamic
    // property "border" the opener sets.
    void setBorder(SLBorder *border);
    SLBorder *border() const;

    BorderGridVC *childAt(int index) const;

    void featchData();
    void setUpView();
    void reloadBottomBtn() override;
    void clickDoneBtn() override;

protected:
    void done(int result) override;

private:
    void selectGroupTab(int index);
    void addChild(BorderGridVC *child);

    QPointer<SLBorder> m_border;
};
