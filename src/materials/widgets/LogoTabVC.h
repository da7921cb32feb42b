#pragma once

#include "materials/LogoModel.h"

#include <QDialog>
#include <QList>
#include <memory>

class LogoTabBarView;
class LogoVC;
class PreNextBtn;
class QStackedWidget;

// The picture picker: favourites, the built-in clip art and the cloud
// picture groups, one grid each. OK hands the picture chosen in the shown
// grid to the visible page ("SLInsertLogoNotic") and closes.
//
// Tabs: 0 favourites, 1 clip art, 2 + i the cloud group i; group tabs are
// made the first time their entry (or one further right) is clicked.
class LogoTabVC : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "LogoSB";
    static constexpr const char *kStoryboardID = "LogoTabID";
    static constexpr int kWidth = 414;
    static constexpr int kHeight = 509;
    static constexpr int kBarHeight = 66;

    // Registers the window under its name.
    static void install();

    explicit LogoTabVC(QWidget *parent = nullptr);
    ~LogoTabVC() override;

    LogoTabBarView *tabBarView() const { return m_tabBarView; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }
    QStackedWidget *tabView() const { return m_tabView; }
    int childCount() const;
    LogoVC *childAt(int index) const;
    int selectedTabIndex() const;
    // Whether the group list has been asked for and the tabs are built.
    bool isSetUp() const { return m_tabBarView != nullptr; }

    void featchData();
    void setUpView();
    void reloadBottomBtn();
    void clickDoneBtn();
    void clickCloseBtn();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void selectTab(int index);
    void selectGroupTab(int t);
    void addChild(LogoVC *child);

    LogoTabBarView *m_tabBarView = nullptr;
    QStackedWidget *m_tabView;
    PreNextBtn *m_doneBtn;
    PreNextBtn *m_closeBtn;
    bool m_ended = false;
};
