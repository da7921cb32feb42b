#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QMap>
#include <memory>
#include <optional>

class Name;
class QLabel;
class QListView;
class SearchContactView;
class GoogleNamesModel;

// One name row of the Google tab: the display name, odd rows on a darker
// band. Painted by the list.
class GoogleContactCell {
public:
    static void paint(QPainter &painter, const QRect &rect, const QString &name, bool odd);
};

// The Google tab of the contacts manager: the names of the signed-in
// account, read only, under their initials, with a search. The first time
// it is shown without names it signs in (or reuses the kept sign-in) and
// fetches them; without a client id it says that sign-in is not set up.
class GoogleContactsVC : public SLBaseView {
    Q_OBJECT
public:
    using Row = std::shared_ptr<Name>;

    explicit GoogleContactsVC(QWidget *parent = nullptr);
    ~GoogleContactsVC() override;

    // What showing the tab does: the rows from the held names, or the
    // sign-in and fetch that bring them.
    void viewWillAppear();
    void setUpContactGroupDict();
    // Names holding the text exactly (case-sensitive); all of them for none.
    QList<Row> sy_search(const QString &text);
    void search(const QString &text);

    const QList<Row> &dataSourceArray() const { return m_dataSourceArray; }
    double rowHeight(int row) const;
    static double nameRowHeight(const QString &name);
    QListView *tableView() const { return m_tableView; }
    SearchContactView *searchView() const { return m_searchView; }
    QLabel *noteLabel() const { return m_noteLabel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<Row> fetchedNames() const;

    std::optional<QList<Row>> m_searchArr;
    QList<Row> m_dataSourceArray;
    QList<double> m_heights;
    SearchContactView *m_searchView = nullptr;
    QListView *m_tableView = nullptr;
    GoogleNamesModel *m_model = nullptr;
    QLabel *m_noteLabel = nullptr;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
