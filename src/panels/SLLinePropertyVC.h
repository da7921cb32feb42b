#pragma once

#include "panels/ShapeStylePanel.h"

#include <functional>
#include <memory>

class LinePropertyLayoutCell;
class LinePropertyOptionCell;
class SLLine;

// The line panel: the kind chooser with the four lines and the line style
// row. Each report is one edit of the selected lines (type code 3) and the
// same change of the panel's SLLine for new lines.
class SLLinePropertyVC : public ShapeStylePanel {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 3;
    static constexpr int kAddTag = 170;

    explicit SLLinePropertyVC(QWidget *parent = nullptr);
    ~SLLinePropertyVC() override;

    void setAddLineCallBack(std::function<void(SLLine &)> block) { m_addLineCallBack = std::move(block); }
    SLLine &defaultLine() { return *m_defaultLine; }
    bool checkIsLineContent() const { return checkIsContent(); }
    // An insert request: a line kind sets the default kind and adds; shape kinds are not ours.
    void insertLineNotic(qint64 kind);

    LinePropertyOptionCell *linePropertyOptionCell() const { return m_optionCell; }
    LinePropertyLayoutCell *linePropertyLayoutCell() const { return m_layoutCell; }
    double contentOneHeight() const { return rowHeight(0); }
    double contentTwoHeight() const { return rowHeight(1); }

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;
    QString defaultBorderColor() const override;
    qint64 defaultLineType() const override;

private:
    std::unique_ptr<SLLine> m_defaultLine;
    std::function<void(SLLine &)> m_addLineCallBack;
    LinePropertyOptionCell *m_optionCell = nullptr;
    LinePropertyLayoutCell *m_layoutCell = nullptr;
};
