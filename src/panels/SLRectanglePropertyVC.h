#pragma once

#include "panels/ShapeStylePanel.h"

#include <functional>
#include <memory>

class BGColorBoardVC;
class RectanglePropertyLayoutCell;
class RectanglePropertyOptionCell;
class SLRectangle;

// The shape panel: the kind chooser and the style row. Each report is one
// edit of the selected shapes (type code 2) and the same change of the
// panel's SLRectangle, from which Add and a double click in the palette
// make new shapes.
class SLRectanglePropertyVC : public ShapeStylePanel {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 2;
    static constexpr int kAddTag = 169;

    explicit SLRectanglePropertyVC(QWidget *parent = nullptr);
    ~SLRectanglePropertyVC() override;

    void setAddRectangleCallBack(std::function<void(SLRectangle &)> block) { m_addRectangleCallBack = std::move(block); }
    SLRectangle &defaultRectangle() { return *m_defaultRectangle; }
    bool checkIsRectangleContent() const { return checkIsContent(); }
    // An insert request: a shape kind sets the default kind and adds; line kinds are not ours.
    void insertRectangleNotic(qint64 kind);

    RectanglePropertyOptionCell *rectanglePropertyOptionCell() const { return m_optionCell; }
    RectanglePropertyLayoutCell *rectanglePropertyLayoutCell() const { return m_layoutCell; }
    double contentOneHeight() const { return rowHeight(0); }
    double contentTwoHeight() const { return rowHeight(1); }

    BGColorBoardVC *bgColorBoardVC();

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;
    QString defaultBorderColor() const override;
    qint64 defaultLineType() const override;

private:
    void installBlocks();

    std::unique_ptr<SLRectangle> m_defaultRectangle;
    std::function<void(SLRectangle &)> m_addRectangleCallBack;
    RectanglePropertyOptionCell *m_optionCell = nullptr;
    RectanglePropertyLayoutCell *m_layoutCell = nullptr;
    BGColorBoardVC *m_bgColorBoardVC = nullptr;
};
