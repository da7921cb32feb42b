#pragma once

#include "panels/TextKindPropertyVC.h"

#include <QList>
#include <functional>
#include <memory>

class BGColorBoardVC;
class CellOptionCell;
class ColorBoardVC;
class EditDashLineTypeVC;
class RightSideBarCell;
class RightSideLayoutCell;
class SizeModel;
class SLText;
class WdText;
struct DashLineTypeModel;

// The panel of text elements and table cells (panel 0 of the right bar):
// the format row and either the layout row or, for a table cell, the cell
// row, with the colour boards and the dash-type list in popovers. Each user
// change is one edit of the selected texts (type code 0) and the same change
// of the settings new texts take.
class SLTextPropertyVC : public TextKindPropertyVC {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 0;

    explicit SLTextPropertyVC(QWidget *parent = nullptr);
    ~SLTextPropertyVC() override;

    void setAddTextCallBack(std::function<void(SLText &)> block) { m_addTextCallBack = std::move(block); }
    SLText &defaultText() { return textTemplate(); }

    // Whether the selection holds a text or a kind built on it.
    bool checkIsTextContent() const;
    bool isInTable() const { return m_isInTable; }
    double contentOneHeight() const { return styleRowHeight(); }
    double contentTwoHeight() const { return layoutRowHeight(); }
    double contentThreeHeight() const { return m_contentThreeHeight; }

    CellOptionCell *cellOptionCell() const { return m_cellOptionCell; }

    void editTableRowHeight(float mm);
    void editTableColWidth(float mm);

protected:
    bool isPanelElement(const WdRectObject &element) const override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;
    bool isPartial() const override;
    void commitInPlaceText(WdText *only = nullptr) override;
    bool keepsFontName() const override;
    void layoutRowHeightChanged() override;

private:
    void dealCellCallBack();
    void editTableSize(float mm, bool row);
    void showRowOne();

    std::function<void(SLText &)> m_addTextCallBack;
    bool m_isInTable = false;
    double m_contentThreeHeight = 99.0;
    CellOptionCell *m_cellOptionCell = nullptr;
};
