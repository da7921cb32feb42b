#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class BLECell;
class BLEModel;
class SLScrollview;

// The list of the Bluetooth connect dialog. It keeps its own copy of the rows
// it was handed and redraws only when a row was added, removed or shows
// something else: printers advertise many times a second.
class BLEListView : public SLBaseView {
    Q_OBJECT
public:
    using Rows = QList<std::shared_ptr<BLEModel>>;

    explicit BLEListView(QWidget *parent = nullptr);

    void reloadWithArray(const Rows &rows);
    const Rows &dataArray() const { return m_dataArray; }
    // The chosen row or nullptr.
    void setSelectedCallBack(std::function<void(const std::shared_ptr<BLEModel> &)> b)
    {
        m_selectedCallBack = std::move(b);
    }
    // Asked before a choice is taken; false leaves the list as it is.
    void setChoosable(std::function<bool()> b) { m_choosable = std::move(b); }
    // Chooses row `row` as a click does; -1 clears the choice.
    void selectRow(int row);

    QList<BLECell *> cells() const { return m_cells; }
    // How often the rows were redrawn.
    int reloadCount() const { return m_reloadCount; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Look {
        QString name;
        QString mac;
        QString icon;
        bool connected = false;
        bool selected = false;
        bool operator==(const Look &) const = default;
    };
    static Look lookOf(const BLEModel &m);
    void reloadData();
    void layoutRows();

    Rows m_dataArray;
    QList<Look> m_shown;
    QList<BLECell *> m_cells;
    SLScrollview *m_scroll;
    QWidget *m_rows;
    std::function<void(const std::shared_ptr<BLEModel> &)> m_selectedCallBack;
    std::function<bool()> m_choosable;
    int m_reloadCount = 0;
};
