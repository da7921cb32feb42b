#pragma once

#include "panels/PropertyPanelFrame.h"

#include <functional>

class ColorBoardBase;
class ColorBoardVC;
class ColorSwatchBox;
class EditDashLineTypeVC;
class RectanglePropertyOptionCell;
class StyleRowCell;
struct DashLineTypeModel;

// What the shape and line panels share: the kind chooser row and the style
// row with its outline colour board, dash list and width menu. Each report
// is one edit of the selection and of the panel's defaults.
class ShapeStylePanel : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 181.5;

    ColorBoardVC *borderColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

protected:
    using PropertyPanelFrame::PropertyPanelFrame;

    // Adds the two rows and wires their reports; the outline swatch and its
    // request are the row kind's own, so they come in beside it.
    void addStyleRows(RectanglePropertyOptionCell *option, StyleRowCell *row, ColorSwatchBox *borderBox,
                      std::function<void(QWidget *)> &editBorderColor);
    // Boards already made follow the element or defaults being shown.
    void showOnBoards(const QString &borderColor, qint64 lineType);
    // A whole slider drag on a board is one undo step.
    void groupDragsInOneUndo(ColorBoardBase *board);

    virtual QString defaultBorderColor() const = 0;
    virtual qint64 defaultLineType() const = 0;

private:
    void dashTypeChosen(const DashLineTypeModel &m);

    StyleRowCell *m_styleRow = nullptr;
    ColorSwatchBox *m_borderBox = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
};
