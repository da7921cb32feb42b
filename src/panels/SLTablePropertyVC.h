#pragma once

#include "panels/PropertyPanelFrame.h"

#include <functional>
#include <memory>

class ColorBoardVC;
class EditDashLineTypeVC;
class SLTable;
class TableOptionCell;
class WdTable;
struct DashLineTypeModel;

// The table panel: one options row. Counts go through the selected table's
// own structure edits (each one undo step on the panel's label); grid
// colour, dash type and line width are edits of every selected table (type
// code 8). Every change also goes into the template, from which Add makes a
// new table sized to the label.
class SLTablePropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 8;
    static constexpr double kRowHeight = 300;

    explicit SLTablePropertyVC(QWidget *parent = nullptr);
    ~SLTablePropertyVC() override;

    void setAddTableCallBack(std::function<void(SLTable &)> block) { m_addTableCallBack = std::move(block); }
    SLTable &defaultTable() { return *m_defaultTable; }
    bool checkIsTableContent() const { return checkIsContent(); }
    TableOptionCell *tableOptionCell() const { return m_tableOptionCell; }

    ColorBoardVC *borderColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

    // A count of rows (columns) for the last selected table and the
    // template: `stepped` for one stepper click, else a typed count.
    void changeRows(int n, bool stepped);
    void changeCols(int n, bool stepped);

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;

private:
    void dealCallBack();
    void dashTypeChosen(const DashLineTypeModel &m);
    WdTable *lastSelectedTable() const;

    std::unique_ptr<SLTable> m_defaultTable;
    std::function<void(SLTable &)> m_addTableCallBack;
    TableOptionCell *m_tableOptionCell = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
};
