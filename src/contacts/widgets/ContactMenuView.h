#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <functional>
#include <memory>

class AddressGroupModel;
class ContactMenuModel;
class FloatingOverlay;
class QLabel;
class QLineEdit;
class QListView;

// The drop-down of contact lists: closed it shows the chosen list's name,
// open it floats its rows over the window under itself with a click catcher
// behind. Besides the real lists it can hold a new-list row (first) and a
// Google contacts row (last); the Google row is known by its flag, never by
// its id or name.
class ContactMenuView : public SLBaseView {
    Q_OBJECT
public:
    using List = std::shared_ptr<AddressGroupModel>;
    using Lists = QList<List>;

    ContactMenuView(const Lists &dataSource, const QString &title, QWidget *parent = nullptr);
    ~ContactMenuView() override;

    void setSelectedCallBack(std::function<void(const List &)> block) { m_selectedCallBack = std::move(block); }
    const Lists &dataSourceArr() const { return m_dataSourceArr; }
    void setDataSourceArr(const Lists &rows);

    // Shows the name and marks the rows bearing it.
    void setDefaulttitle(const QString &title);
    QString titleText() const;
    // Rows: the new-list row, then the lists.
    void resetDataSource(const Lists &lists);
    // Rows: the lists, then a fresh Google contacts row.
    void resetAddressBookDataSource(const Lists &lists);
    // Chooses the Google row without opening (none when there is no such row).
    void selectedGoogleGroup();

    // Opens when closed, closes when open.
    void downbtn();
    void clickTouchBtn();
    void didScrollNotic();
    // A row of the open list chosen by the user.
    void chooseRow(int row);

    // In-place name of a new or renamed list.
    void addDymicTextFiled(const QString &proposed);
    QString getEditGroupNamem() const;
    void resignFirst();
    bool isEditing() const { return m_isEditing; }

    bool isSelected() const { return m_isSelected; }
    int selectedIndex() const { return m_selectedIndex; }
    QListView *tableView() const { return m_tableView; }
    QWidget *containerView() const;
    QWidget *touchBtn() const;

    bool isNewListRow(const List &row) const;
    // Height of the rows of an open list: 24 per row up to 15, else 7 rows.
    static double listHeight(qsizetype count);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void open();
    void close();
    void setUpTableView();
    void reloadRows();
    double arrowX() const;

    Lists m_dataSourceArr;
    std::function<void(const List &)> m_selectedCallBack;
    QString m_title;
    bool m_isSelected = false;
    bool m_isEditing = false;
    int m_selectedIndex = 0;
    QLabel *m_titlelabel = nullptr;
    QLineEdit *m_editGroupTextFiled = nullptr;
    ContactMenuModel *m_model = nullptr;
    FloatingOverlay *m_overlay = nullptr;
    QWidget *m_contentView = nullptr;
    QListView *m_tableView = nullptr;
    List m_newListRow;
};
