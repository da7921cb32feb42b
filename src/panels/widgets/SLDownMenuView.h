#pragma once

#include "ui/SLBaseView.h"

#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class SizeModel;
class DownMenuModel;
class FloatingOverlay;

// The drop-down list of the whole program: a small dark field with the
// current choice and an arrow; open, it lays its list over the window right
// under itself with a click catcher behind it. A font menu adds a search
// field. Rows report every click, also on the row chosen last time.
class SLDownMenuView : public SLBaseView {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    SLDownMenuView(const QList<Entry> &dataSource, const QString &title, bool isFontMenu,
                   QWidget *parent = nullptr);
    ~SLDownMenuView() override;

    void setDefaulttitle(const QString &title);
    void setSelectedCallBack(std::function<void(const Entry &)> block) { m_selectedCallBack = std::move(block); }
    const std::function<void(const Entry &)> &selectedCallBack() const { return m_selectedCallBack; }

    bool isFontSizeMenu() const { return m_isFontSizeMenu; }
    void setIsFontSizeMenu(bool v);
    bool isPrintDarkness() const { return m_isPrintDarkness; }
    void setIsPrintDarkness(bool v) { m_isPrintDarkness = v; }
    QString recommendKey() const { return m_recommendKey; }
    void setRecommendKey(const QString &key) { m_recommendKey = key; }
    bool isFontMenu() const { return m_isFontMenu; }

    // Opens when closed, closes when open.
    void downbtn();
    // Closes and empties the search (a click outside the list).
    void clickTouchBtn();
    // The panel around scrolled: close.
    void didScrollNotic();

    bool isSelected() const { return m_isSelected; }
    int selectedIndex() const { return m_selectedIndex; }
    QString titleText() const;
    const QList<Entry> &dataSourceArr() const { return m_dataSourceArr; }
    QListView *tableView() const { return m_tableView; }
    QLineEdit *searchTextFiled() const { return m_searchTextFiled; }
    SLBaseView *containerView() const { return m_containerView; }
    QWidget *touchBtn() const;
    // Entries the rows show now.
    QList<Entry> shownRows() const;
    // Chooses what a row shows (a click on the row).
    void chooseRow(int row);

    // The width a field needs to show the longest of these titles whole.
    static int widthFor(const QStringList &titles, bool isFontSizeMenu = false);
    // List height for n entries: 120 for the darkness menu, 168 above 15, else 24 n.
    static double listHeight(qsizetype count, bool isPrintDarkness);
    // Dark panel height of an open list: list height + 23.25.
    static double panelHeight(qsizetype count, bool isPrintDarkness) { return listHeight(count, isPrintDarkness) + 23.25; }
    // Entries whose title contains the text (case- and accent-sensitive),
    // in list order; all of them for an empty text.
    static QList<Entry> sy_search(const QList<Entry> &entries, const QString &text);
    // Row text: the title, with the recommended mark for the recommended entry.
    QString rowText(const Entry &entry) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpView();
    void setUpTableView();
    void open();
    void close(bool clearSearch);
    void reloadRows();
    void searchChanged();
    void placeList();

    QList<Entry> m_dataSourceArr;
    QList<Entry> m_searchArr;
    bool m_isSelected = false;
    int m_selectedIndex = 0;
    bool m_isFontMenu;
    static double arrowSpace();
    int arrowX() const;
    void setShownTitle(const QString &title);
    QString m_title;
    QString m_shownTitle; // the whole title; the label may show it shortened
    bool m_isFontSizeMenu = false;
    bool m_isPrintDarkness = false;
    QString m_recommendKey;
    bool m_built = false;
    std::function<void(const Entry &)> m_selectedCallBack;

    QLabel *m_titlelabel = nullptr;
    QString m_arrowImage;
    FloatingOverlay *m_overlay = nullptr;
    QPointer<SLBaseView> m_containerView;
    QPointer<SLBaseView> m_contentView;
    QPointer<QListView> m_tableView;
    QPointer<QLineEdit> m_searchTextFiled;
    DownMenuModel *m_model = nullptr;
};
