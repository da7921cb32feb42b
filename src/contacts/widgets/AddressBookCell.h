#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <optional>

class AddressBookModel;
class AddressGroupModel;
class AddressModel;
class ContactMenuView;
class QLabel;
class QListView;
class QPushButton;
class SearchContactView;
class WdLabel;

// One row of the address book: the tick box, the contact's text wrapped by
// characters, a separator. Painted by the list, so thousands of contacts
// cost no widgets.
class AddressBookSubCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The image of a row's box: unticked whatever the tick while the
    // selected element is not the key address.
    static QString boxImage(bool ticked, bool isKeyAddress);
};

// The address book section of the address panel: a header that folds it,
// "Manage contacts", the list picker, the search field and the contacts of
// the chosen list under a select-all row. The list id and the ticked
// contacts go to the key address element of the edited label ("contactGroupId",
// "contacts"), each change one undo step; the element rebuilds the records.
class AddressBookCell : public SLBaseView {
    Q_OBJECT
public:
    using Row = std::shared_ptr<AddressModel>;
    static constexpr qint64 kPanelType = 9;
    static constexpr double kTableTop = 141;
    static constexpr double kEmptyHeight = 316.5;

    explicit AddressBookCell(QWidget *parent = nullptr);
    ~AddressBookCell() override;

    // Shows the list and ticks of the selected address element.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setExpandCllBack(std::function<void(bool)> block) { m_expandCllBack = std::move(block); }
    void setReloadCellHeightCllBack(std::function<void(float)> block) { m_reloadCellHeightCllBack = std::move(block); }
    bool isExpand() const { return m_isExpand; }
    bool isKeyAddress() const { return m_isKeyAddress; }
    bool isSelectedAll() const { return m_currentAddressCellIsSelectedAll; }
    // Rows in display order: the select-all row, then the contacts.
    const QList<Row> &dataSourceArr() const { return m_dataSourceArray; }
    QString rowText(int row) const;
    double rowHeightAt(int row) const;
    // The image the row's box shows now.
    QString rowBoxImage(int row) const;
    // The content height of the last reload.
    double contentHeight() const { return m_contentHeight; }

    // Fetches the lists and shows the first (or the Google contacts).
    void setUpMenuAction();
    // Fetches again after the lists changed elsewhere.
    void reloadAddress();
    void clickExpandBtn();
    void managingContacts();
    void noAddressObj();
    // Ticks or unticks a row as a click on it does.
    void check(int row);
    void chooseList(const std::shared_ptr<AddressGroupModel> &list);

    ContactMenuView *menuView() const { return m_menuView; }
    SearchContactView *searchContactView() const { return m_searchContactView; }
    QListView *tableView() const { return m_tableView; }
    QWidget *disableView() const { return m_disableView; }
    QLabel *noDataTipslabel() const { return m_noDataTipslabel; }
    QPushButton *manageButton() const { return m_manageButton; }
    QPushButton *expandButton() const { return m_expandButton; }

    // A row 36 high per 300 points of its one-line text width, never less than 36.
    static double rowHeight(double textWidth);
    // A row's height for its text: the rule above, or more when its text
    // wraps to more lines than that holds.
    static double rowHeightOf(const QString &text);
    static double textWidth(const QString &text);
    // Contacts whose text holds the search literally (case and accents exact), in row order.
    static QList<Row> sy_search(const QList<Row> &rows, const QString &text);
    static QString selectAllCaption(qsizetype count);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpContactGroupDict();
    void reloadView();
    void changeAddressObjGroupBy(const std::shared_ptr<AddressGroupModel> &list);
    void changeAddressObjBy(qint64 id, bool isCheck);
    void selectAll(bool on);
    void search(const QString &text);
    void featchGoogleData();
    void fillFromGoogle();
    WdLabel *editLabel() const;

    bool m_isExpand = true;
    bool m_isKeyAddress = true;
    bool m_currentAddressCellIsSelectedAll = false;
    bool m_fetched = false;
    std::optional<QList<Row>> m_searchArr;
    QList<Row> m_dataSourceArray;
    QList<Row> m_orignalDataSourceArray;
    QList<double> m_heights;
    double m_contentHeight = 0;
    std::function<void(bool)> m_expandCllBack;
    std::function<void(float)> m_reloadCellHeightCllBack;
    AddressBookModel *m_model = nullptr;
    QListView *m_tableView = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_noDataTipslabel = nullptr;
    QPushButton *m_expandButton = nullptr;
    QPushButton *m_manageButton = nullptr;
    ContactMenuView *m_menuView = nullptr;
    SearchContactView *m_searchContactView = nullptr;
    QWidget *m_disableView = nullptr;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
