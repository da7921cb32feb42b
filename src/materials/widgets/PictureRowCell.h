#pragma once

#include "materials/LogoModel.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class LogoGridView;
class QLabel;
class QPushButton;

// A foldable row of pictures in the image panel: arrow, title and a click
// area over the header, and under it a grid of picture cells three to a
// line. The host sizes the row; the grid takes what is left under the
// header. The rows keep themselves current from the picture notices.
class PictureRowCell : public QWidget {
    Q_OBJECT
public:
    using Model = std::shared_ptr<LogoModel>;
    static constexpr int kWidth = 234;
    static constexpr int kGridLeft = 30;
    static constexpr int kGridTop = 36;

    ~PictureRowCell() override;

    bool isExpand() const { return m_isExpand; }
    // Flips the row and tells the host.
    void clickExpandBtn();
    void setExpandCllBack(std::function<void(bool)> block) { m_expandCllBack = std::move(block); }

    // The pictures shown, made from the stored list on first read.
    const QList<Model> &contentDataArr();
    LogoGridView *groupCollectionView() const { return m_grid; }
    QPushButton *expandButton() const { return m_expandButton; }
    QLabel *titleLabel() const { return m_title; }

protected:
    PictureRowCell(const QString &titleKey, int titleGap, int gridWidth, QWidget *parent);
    // The row's records for its stored names.
    virtual QList<Model> makeContent() const = 0;
    // Whether the grid shows the records now.
    virtual bool showsRecords() const { return true; }
    void setContent(const QList<Model> &list);
    void dropContent() { m_hasContent = false; }
    void setExpandState(bool open);
    // Rebinds the cells to the current records.
    void reloadGrid();
    // A star toggled in a cell of this row.
    virtual void reloadCallBack(const Model &model) = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeGrid();

    bool m_isExpand = false;
    bool m_hasContent = false;
    int m_gridWidth;
    QList<Model> m_content;
    std::function<void(bool)> m_expandCllBack;
    QLabel *m_title = nullptr;
    QPushButton *m_expandButton = nullptr;
    LogoGridView *m_grid = nullptr;
};
