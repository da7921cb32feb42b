#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class LogoTabBarView;
class PreNextBtn;
class QLabel;
class QStackedWidget;

// The frame the picture and border pickers share: a strip of group tabs over
// a stack of grids (tab 0 the favourites), OK and Cancel at the bottom right.
// OK is enabled by what the shown grid has chosen.
class PickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 414;
    static constexpr int kHeight = 509;
    static constexpr int kBarHeight = 66;
    // The offline reason's line under the strip, at least this tall.
    static constexpr int kNoteHeight = 40;

    LogoTabBarView *tabBarView() const { return m_tabBarView; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }
    QStackedWidget *tabView() const { return m_tabView; }
    int childCount() const;
    int selectedTabIndex() const;
    // Whether the group list has been asked for and the tabs are built.
    bool isSetUp() const { return m_tabBarView != nullptr; }
    // Why the cloud's groups are missing (no cloud service); null online.
    QLabel *offlineNote() const { return m_offlineNote; }

    // OK follows the shown grid's choice.
    virtual void reloadBottomBtn() = 0;
    virtual void clickDoneBtn() = 0;
    virtual void clickCloseBtn();

protected:
    // `names` starts the object names of the stack and the buttons
    // ("<names>Tabs", "<names>Ok", "<names>Cancel").
    PickerDialog(const QString &title, const QString &names, QWidget *parent);

    void selectTab(int index);
    // The strip of tabs: its favourites entry shows tab 0, a group entry
    // calls `selectGroup` with its index in the strip.
    void makeTabBar(const QStringList &titles, std::function<void(int)> selectGroup);
    // Offline, the reason gets a line of its own under the strip, across
    // the window in the size of the other offline sentences.
    void showOfflineNote();
    // Moves a tab's content under the reason's line: every piece down, the
    // grid keeping its bottom. Nothing online.
    void keepClearOfOfflineNote(QWidget *tab, QWidget *grid);

    LogoTabBarView *m_tabBarView = nullptr;
    QLabel *m_offlineNote = nullptr;
    QStackedWidget *m_tabView;
    PreNextBtn *m_doneBtn;
    PreNextBtn *m_closeBtn;
};
