#pragma once

#include "panels/widgets/DropDownField.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class FloatingOverlay;
#include <QListView>
class SizeModel;
class DateAndTimeRows;

// The date or time format menu: closed, the sample of the current form;
// open, a floating list of two sections, short forms and long forms, each
// entry shown as a sample. A choice closes the list and reaches the owner's
// callback; a click on a section title reaches it with no entry. The menu
// changes no element and posts nothing.
class SLDateAndTimeMenuView : public DropDownField {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    SLDateAndTimeMenuView(const QList<Entry> &firstDataSource, const QList<Entry> &secondDataSource,
                          const QString &title, QWidget *parent = nullptr);
    ~SLDateAndTimeMenuView() override;

    // 0 the date kind, any other value the time kind.
    qint64 type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }
    void setTitleStr(const QString &title) { setDefaulttitle(title); }
    void setSelectedCallBack(std::function<void(const Entry &)> block) { m_selectedCallBack = std::move(block); }
    void setDataSources(const QList<Entry> &first, const QList<Entry> &second);

    bool isShowing() const { return m_isShowing; }
    bool isSelected() const { return m_isSelected; }
    void disMiss();
    void downbtn() override;
    void clickTouchBtn() override;
    // Date kind: samples of the selected date/time element's day, its form marked.
    void reloadData();
    // Chooses list row r: 0 and N1 + 1 are the section titles.
    void chooseRow(int row);

    const QList<Entry> &firstDataSourceArr() const { return m_firstDataSourceArr; }
    const QList<Entry> &secondDataSourceArr() const { return m_secondDataSourceArr; }
    QListView *tableView() const { return m_tableView; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *containerView() const;
    QWidget *touchBtn() const;

    // Height of the open panel for n entries in both sections.
    static double panelHeight(qsizetype n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void close();

    QList<Entry> m_firstDataSourceArr;
    QList<Entry> m_secondDataSourceArr;
    qint64 m_type = 0;
    bool m_isSelected = false;
    bool m_isShowing = false;
    std::function<void(const Entry &)> m_selectedCallBack;
    FloatingOverlay *m_overlay;
    QPointer<QWidget> m_contentView;
    QPointer<QListView> m_tableView;
    DateAndTimeRows *m_model;
};
