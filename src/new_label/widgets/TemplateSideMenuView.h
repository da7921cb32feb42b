#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class SLImageView;
class TemplateTypeList;

// The template groups of the catalogue under a first row "空白" (the blank
// label of the size); tells its host the chosen group, none for the blank row.
class TemplateSideMenuView : public SLBaseView {
    Q_OBJECT
public:
    explicit TemplateSideMenuView(QWidget *parent = nullptr);

    void setSelectedCallBack(std::function<void(const std::shared_ptr<TemplateTypeList> &)> b) { m_selected = std::move(b); }
    // Selects a row and reports it (none for row 0).
    void selectedIndex(int index);
    int currentIndex() const { return m_selectedIndex; }
    // A fresh copy of the catalogue's groups; the blank row selected, nothing reported.
    void resetUI();
    const QList<std::shared_ptr<TemplateTypeList>> &dataArray() const { return m_dataArray; }
    QListWidget *tableView() const { return m_table; }
    // The title colour of a row as drawn.
    QColor titleColor(int row) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadTable();
    QList<std::shared_ptr<TemplateTypeList>> m_dataArray;
    QListWidget *m_table;
    int m_selectedIndex = 0;
    std::function<void(const std::shared_ptr<TemplateTypeList> &)> m_selected;
};

// The picture and a sentence shown over an empty gallery: "暂无模板" unless
// told why it is empty.
class TemplateNoDataView : public SLBaseView {
    Q_OBJECT
public:
    explicit TemplateNoDataView(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_text = nullptr;
    SLImageView *m_picture = nullptr;
};
