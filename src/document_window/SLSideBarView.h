#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// One tool of the left tool bar: its picture name (which also names the
// tool) and whether it is marked.
struct SideBarModel {
    QString imageName;
    bool isSelected = false;
};

class SLSideBarView;

// A 42-point row of the tool bar: the tool's 21-point picture, marked or
// hovered in the control colour.
class SLSideBarCell : public QWidget {
    Q_OBJECT
public:
    SLSideBarCell(SLSideBarView *bar, int row, QWidget *parent);
    void setModel(const std::shared_ptr<SideBarModel> &model);
    const std::shared_ptr<SideBarModel> &model() const { return m_model; }
    bool isHovered() const { return m_hovered; }
    // The background the cell paints now.
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SLSideBarView *m_bar;
    int m_row;
    std::shared_ptr<SideBarModel> m_model;
    bool m_hovered = false;
};

// The left tool bar of a document page: twelve element tools in one
// column. A click on an unmarked tool marks it and reports its row; a click
// on the marked tool unmarks it and asks to close the right bar. The page
// marks the tool of a selected element without anything being reported.
class SLSideBarView : public SLBaseView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 42;
    static constexpr int kIconSize = 21;

    SLSideBarView(QList<std::shared_ptr<SideBarModel>> models, std::function<void(int)> didSelectedCallBack,
                  std::function<void()> closeCallBack, QWidget *parent = nullptr);

    // The twelve tools in their order.
    static QList<std::shared_ptr<SideBarModel>> defaultModels();
    // The tooltip key of a tool's picture name; empty for an unknown one.
    static QString tooltipKey(const QString &imageName);

    const QList<std::shared_ptr<SideBarModel>> &modelsArr() const { return m_models; }
    SLSideBarCell *cellAt(int row) const { return m_cells.value(row); }
    // The marked row, or -1.
    int markedRow() const;
    // Marks one tool (none for a row out of range); calls no block.
    void selectedIndex(qint64 row);
    // A click on a row, as the cell reports it.
    void clickRow(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadCells();

    QList<std::shared_ptr<SideBarModel>> m_models;
    QList<SLSideBarCell *> m_cells;
    std::function<void(int)> m_callBack;
    std::function<void()> m_closeCallBack;
};
