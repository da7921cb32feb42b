#pragma once

#include "panels/PropertyPanelFrame.h"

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
class SLTextPropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 0;
    using Entry = std::shared_ptr<SizeModel>;

    explicit SLTextPropertyVC(QWidget *parent = nullptr);
    ~SLTextPropertyVC() override;

    void setAddTextCallBack(std::function<void(SLText &)> block) { m_addTextCallBack = std::move(block); }
    SLText &defaultText() { return *m_defaultText; }

    // Whether the selection holds a text or a kind built on it.
    bool checkIsTextContent() const;
    bool isInTable() const { return m_isInTable; }
    double contentOneHeight() const { return m_contentOneHeight; }
    double contentTwoHeight() const { return m_contentTwoHeight; }
    double contentThreeHeight() const { return m_contentThreeHeight; }

    RightSideBarCell *rightSideBarCell() const { return m_rightSideBarCell; }
    RightSideLayoutCell *rightSideLayoutCell() const { return m_rightSideLayoutCell; }
    CellOptionCell *cellOptionCell() const { return m_cellOptionCell; }
    // The boards and the dash list, made on first use.
    ColorBoardVC *colorBoardVC();
    ColorBoardVC *borderColorBoardVC();
    BGColorBoardVC *bgColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

    // Edits the rows report (also reachable for the in-place editor's host).
    void editFontSize(const Entry &entry);
    void editFontName(const Entry &entry);
    void resetLineSpace();
    void editTableRowHeight(float mm);
    void editTableColWidth(float mm);
    // A label of another height: a roll may have arrived.
    void changeTagWidthHeight();

protected:
    WdObject &defaultSettings() override;
    bool isPanelElement(const WdRectObject &element) const override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;
    void showEvent(QShowEvent *event) override;

private:
    void dealCallBack();
    QList<std::shared_ptr<WdText>> selectedTexts() const;
    WdText *lastSelectedText() const;
    bool isPartial() const;
    void commitInPlaceText(WdText *only = nullptr);
    void sizeChosen(const Entry &entry);
    void fontNameChosen(const Entry &entry);
    void sizeStepped(int points);
    void autoSizeSwitched(bool on);
    void stretchSwitched(bool horizontal, bool on);
    void styleChanged(const QList<bool> &flags, int index);
    void inversionOn();
    void inversionOff();
    void switchInversionOffForColour();
    void textColorChosen(const QString &c);
    void setFixedFontHeight(double h);
    void borderColorChosen(const QString &c);
    ColorBoardVC *colorBoard(const QString &key, ColorBoardVC *&board, void (SLTextPropertyVC::*chosen)(const QString &));
    void bgColorChosen(const QString &c);
    void openAlpha(int a);
    void dashTypeChosen(const DashLineTypeModel &m);
    void editTableSize(float mm, bool row);
    void setRowOneHeight(bool open);
    void showRowOne();
    std::pair<QString, QString> paperColors() const;
    void showBoard(const QString &name, QWidget *anchor);

    std::unique_ptr<SLText> m_defaultText;
    std::function<void(SLText &)> m_addTextCallBack;
    bool m_isInTable = false;
    double m_contentOneHeight = 348.0;
    double m_contentTwoHeight = 25.5;
    double m_contentThreeHeight = 99.0;
    RightSideBarCell *m_rightSideBarCell = nullptr;
    RightSideLayoutCell *m_rightSideLayoutCell = nullptr;
    CellOptionCell *m_cellOptionCell = nullptr;
    ColorBoardVC *m_colorBoardVC = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    BGColorBoardVC *m_bgColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
};
