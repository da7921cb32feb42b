#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

// The rows of a popover list: an icon and a title each, separators, a
// hover highlight on enabled rows, a check image on marked rows. Every
// click is reported, also on the row chosen last time; a click below the
// last row reports -1.
class PopoverRows : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString title;
        QString image;
        int height = 24;
        bool separator = false;
        bool enabled = true;
        bool checked = false;
    };
    explicit PopoverRows(QWidget *parent = nullptr);
    void setRows(QList<Row> rows);
    QList<Row> &rows() { return m_rows; }
    // Paints the check image at the right of marked rows.
    void setShowsChecks(bool shows) { m_showsChecks = shows; }
    QRect rowRect(int row) const;

signals:
    void chosen(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int rowAt(QPointF p) const;

    QList<Row> m_rows;
    int m_hover = -1;
    bool m_showsChecks = false;
};

class QLabel;

// Align to label (variant 0, seven rows) or align objects (variant 1, ten).
class AlignVC : public QWidget {
    Q_OBJECT
public:
    explicit AlignVC(QWidget *parent = nullptr);
    qint64 alignType() const { return m_alignType; }
    // Builds the rows and the size of the variant.
    void setAlignType(qint64 type);
    void setAlignLabelCallBack(std::function<void(int)> block) { m_alignLabel = std::move(block); }
    void setAlignObjectCallBack(std::function<void(int)> block) { m_alignObject = std::move(block); }
    // Before each show: the enabled look follows the selection.
    void reloadData();
    PopoverRows *tableView() const { return m_rows; }
    QLabel *titleLabel() const { return m_title; }
    // A click on row `row` (-1 below the rows).
    void choose(int row);

private:
    qint64 m_alignType = 0;
    QLabel *m_title;
    PopoverRows *m_rows;
    std::function<void(int)> m_alignLabel;
    std::function<void(int)> m_alignObject;
};

// The four stacking commands.
class SelectedLayerVC : public QWidget {
    Q_OBJECT
public:
    explicit SelectedLayerVC(QWidget *parent = nullptr);
    void setSelectedCallBack(std::function<void(int)> block) { m_selected = std::move(block); }
    void reloadData();
    PopoverRows *tableView() const { return m_rows; }
    void choose(int row);

private:
    PopoverRows *m_rows;
    std::function<void(int)> m_selected;
};

// The nine zoom steps, the current one checked.
class ReSizeVC : public QWidget {
    Q_OBJECT
public:
    explicit ReSizeVC(QWidget *parent = nullptr);
    static const QStringList &titles();
    static const QList<double> &factors();
    void setSelectedCallBack(std::function<void(int)> block) { m_selected = std::move(block); }
    // Marks exactly that step, or none (-1).
    void selectedIndex(int index);
    int markedIndex() const;
    PopoverRows *tableView() const { return m_rows; }
    void choose(int row);

private:
    PopoverRows *m_rows;
    std::function<void(int)> m_selected;
};
