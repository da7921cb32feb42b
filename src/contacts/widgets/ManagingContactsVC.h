#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class AddContactsToolView;
class AddressGroupModel;
class AddressModel;
class ContactMenuView;
class ContactsListModel;
class ContactsTableCell;
class DelContactsToolView;
class ImageButton;
class PreNextBtn;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SearchContactView;

// The lists page of the contacts manager: one list at a time, its contacts
// under their initials; lists are created, renamed and deleted, contacts
// added, edited in place, ticked and deleted, all through the contacts
// service. After every change the lists are fetched again, the chosen list
// is kept by its id, and "SLReloadAddressNotic" tells the address panel.
class ManagingContactsVC : public SLBaseView {
    Q_OBJECT
public:
    using Row = std::shared_ptr<AddressModel>;
    using List = std::shared_ptr<AddressGroupModel>;
    static constexpr int kWidth = 525;
    static constexpr int kHeight = 570;

    explicit ManagingContactsVC(QWidget *parent = nullptr);
    ~ManagingContactsVC() override;

    // Fetches the lists and shows the first one.
    void setUpMenuAction();
    // Asks the window to confirm the deletion of the current list.
    void setDelGroupCallBack(std::function<void(const List &)> block) { m_delGroupCallBack = std::move(block); }
    // Deletes the current list (after the window's confirmation).
    void delAddressGroup();

    // A picker entry chosen by the user (the new-list entry or a list).
    void chooseList(const List &list);
    void toolBtn1Action();
    void toolBtn2Action();
    void dismissAction();
    void checkAll();
    void clickNewBtn();
    void clickDelBtn();
    // Ticks or unticks a contact row as a click on it does.
    void check(int row);
    // Ends an in-place edit of a row with the text.
    void editRow(int row, const QString &text);
    void search(const QString &text);

    const QList<Row> &dataSourceArray() const { return m_dataSourceArray; }
    const QList<Row> &selectedContactArray() const { return m_selectedContactArray; }
    double rowHeight(int row) const;
    // A contact row 30 high per 390 points of its one-line text, never less.
    static double contactRowHeight(const QString &text);
    // Plain-text initial of a contact: its first character, upper-cased.
    static QString initialOf(const QString &text);
    bool hasRealList() const;
    int changeGroupType() const { return m_changeGroupType; }

    ContactMenuView *menuView() const { return m_menuView; }
    SearchContactView *searchView() const { return m_searchView; }
    ImageButton *toolBtn1() const { return m_toolBtn1; }
    // Shown while there is no list: how to start one.
    QLabel *noListNote() const { return m_noListNote; }
    ImageButton *toolBtn2() const { return m_toolBtn2; }
    ImageButton *selectedCheckbox() const { return m_selectedCheckbox; }
    QLabel *allContactStatusLabel() const { return m_allContactStatusLabel; }
    QLabel *contactLabel() const { return m_contactLabel; }
    QLabel *selectedStatusLabel() const { return m_selectedStatusLabel; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *delContactBtn() const { return m_delContactBtn; }
    QListView *tableView() const { return m_tableView; }
    QPushButton *dismissBGView() const { return m_dismissBGView; }
    AddContactsToolView *addToolView() const { return m_addToolView; }
    DelContactsToolView *delToolView() const { return m_delToolView; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpView();
    void createTableView();
    void setUpContactGroupDict();
    void reloadInfo();
    void resetBtnStatus();
    void layoutBottomStatus();
    void setNewButtonEnabled(bool on);
    void showNoListNote(bool noList);
    // Shows the fetched lists: the remembered list by id, else the one at
    // the remembered position when `byPosition`, else none.
    void showLists(bool byPosition);
    void delAddress();
    void tableClicked(const QPoint &pos);
    void notifyReload();

    QList<Row> m_dataSourceArray;
    QList<double> m_heights;
    QList<Row> m_selectedContactArray;
    QString m_searchText;
    std::optional<qint64> m_currentGroupId;
    int m_currentSelectedGroupIndex = 0;
    int m_changeGroupType = 0;
    bool m_checkAllContact = false;
    std::function<void(const List &)> m_delGroupCallBack;

    ContactMenuView *m_menuView = nullptr;
    SearchContactView *m_searchView = nullptr;
    ImageButton *m_toolBtn1 = nullptr;
    ImageButton *m_toolBtn2 = nullptr;
    ImageButton *m_selectedCheckbox = nullptr;
    QLabel *m_allContactStatusLabel = nullptr;
    QLabel *m_contactLabel = nullptr;
    QLabel *m_selectedStatusLabel = nullptr;
    QLabel *m_noListNote = nullptr;
    QWidget *m_bottomStatusLineView = nullptr;
    PreNextBtn *m_doneBtn = nullptr;
    PreNextBtn *m_delContactBtn = nullptr;
    QListView *m_tableView = nullptr;
    ContactsListModel *m_model = nullptr;
    ContactsTableCell *m_cell = nullptr;
    QPushButton *m_dismissBGView = nullptr;
    AddContactsToolView *m_addToolView = nullptr;
    DelContactsToolView *m_delToolView = nullptr;
    QPointer<QWidget> m_editor;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
