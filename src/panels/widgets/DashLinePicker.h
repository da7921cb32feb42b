#pragma once

#include <QAbstractButton>
#include <QList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QScrollArea;

// One dash type (0 solid, 1 to 7 dash patterns), as the list rows and the
// button view draw it.
struct DashLineTypeModel {
    qint64 dashLineType = 0;
    bool isSelected = false;
};

namespace DashLine {
// Lengths in points, drawn and skipped alternately; empty for solid (also
// for any unknown type).
QVector<qreal> pattern(qint64 type);
// Strokes the sample: a 3-point line at half the height of `rect`, from
// x = 4 to the right edge less `rightInset`.
void drawSample(QPainter &painter, const QRectF &rect, qint64 type, qreal rightInset);
} // namespace DashLine

// One row of the dash-type list: the sample and, for the chosen type, a check mark.
class EditDashLineCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit EditDashLineCell(QWidget *parent = nullptr);
    const DashLineTypeModel &model() const { return m_model; }
    void setModel(const DashLineTypeModel &m);
    bool checkMarkShown() const { return m_model.isSelected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    DashLineTypeModel m_model;
    bool m_hover = false;
};

// The list of the eight dash types a panel shows in its popover. It reports
// a row only when the user chooses one; closing the list reports nothing.
class EditDashLineTypeVC : public QWidget {
    Q_OBJECT
public:
    explicit EditDashLineTypeVC(QWidget *parent = nullptr);

    void setDashLineType(qint64 type);
    qint64 dashLineType() const { return m_dashLineType; }
    void setSelectedDashLineTypeCallBack(std::function<void(const DashLineTypeModel &)> block)
    {
        m_selectedDashLineTypeCallBack = std::move(block);
    }
    const QList<DashLineTypeModel> &modelArr() const { return m_modelArr; }
    const QList<EditDashLineCell *> &cells() const { return m_cells; }
    // The user chose row `row` (click or Return).
    void chooseRow(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reload();
    QList<DashLineTypeModel> m_modelArr;
    QList<EditDashLineCell *> m_cells;
    qint64 m_dashLineType = 0;
    std::function<void(const DashLineTypeModel &)> m_selectedDashLineTypeCallBack;
};

// The dash-type button of a property row: the current type's sample and a
// small triangle (up while its list is open). A click reports the button as
// the popover's anchor; a hidden button ignores clicks.
class DashLineMenuView : public QAbstractButton {
    Q_OBJECT
public:
    explicit DashLineMenuView(QWidget *parent = nullptr);
    const std::shared_ptr<DashLineTypeModel> &model() const { return m_model; }
    void setModel(std::shared_ptr<DashLineTypeModel> m);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v);
    void setEditDashLineCllBack(std::function<void(QWidget *)> block) { m_editDashLineCllBack = std::move(block); }
    // The click action.
    void editDashLine();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<DashLineTypeModel> m_model;
    bool m_isSelected = false;
    std::function<void(QWidget *)> m_editDashLineCllBack;
};
