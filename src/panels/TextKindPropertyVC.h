#pragma once

#include "panels/PropertyPanelFrame.h"

#include <QList>
#include <functional>
#include <memory>
#include <utility>

class BGColorBoardVC;
class ColorBoardVC;
class EditDashLineTypeVC;
class RightSideBarCell;
class RightSideLayoutCell;
class SizeModel;
class SLText;
class WdText;
struct DashLineTypeModel;

// The panel of one text kind (plain text, date/time, counter, address): the
// text-style row and the layout row with the colour boards and the dash-type
// list in popovers. Each handler edits the selected elements of the panel's
// kind (its type code, under the frame's guard) and stores the same value in
// the template new elements of the kind take.
//
// A panel of a kind gives its type code and template, says which elements
// are of its kind (isPanelElement), adds the two rows where it wants them
// (addStyleRow, addLayoutRow) and may take over the hooks below.
class TextKindPropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    TextKindPropertyVC(const Setup &setup, std::unique_ptr<SLText> textTemplate, bool isTextType,
                       QWidget *parent = nullptr);
    ~TextKindPropertyVC() override;

    // The settings new elements of the kind take.
    SLText &textTemplate() { return *m_template; }
    const SLText &textTemplate() const { return *m_template; }

    RightSideBarCell *rightSideBarCell() const { return m_rightSideBarCell; }
    RightSideLayoutCell *rightSideLayoutCell() const { return m_rightSideLayoutCell; }
    double styleRowHeight() const { return m_styleHeight; }
    double layoutRowHeight() const { return m_layoutHeight; }

    // The boards and the dash list, made on first use.
    ColorBoardVC *colorBoardVC();
    ColorBoardVC *borderColorBoardVC();
    BGColorBoardVC *bgColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

    // Edits the rows report.
    void editFontSize(const Entry &entry);
    void editFontName(const Entry &entry);
    void resetLineSpace();
    // A label of another height: a roll may have arrived.
    void changeTagWidthHeight();

protected:
    WdObject &defaultSettings() override;
    void showEvent(QShowEvent *event) override;

    // Append the two rows; their indices are kept for the height reports.
    int addStyleRow();
    int addLayoutRow();
    int styleRow() const { return m_styleRow; }
    int layoutRow() const { return m_layoutRow; }

    // The rows and boards from the label's last selected element of the kind.
    void fillStyleRowsFromLabel(WdLabel &label);
    void fillStyleRowsFromDefaults();

    // Every text-like element of the selection, and those of the panel's kind.
    QList<std::shared_ptr<WdText>> selectedTexts() const;
    QList<std::shared_ptr<WdText>> panelTexts() const;
    // The last selected element when it is of the panel's kind.
    WdText *lastPanelText() const;
    // Foreground and background of the paper (or of the roll on it).
    std::pair<QString, QString> paperColors() const;

    // ---- hooks
    // Part of a text is selected in the in-place editor (style edits then go there).
    virtual bool isPartial() const { return false; }
    // Takes the in-place editor's typing into the texts before a size change.
    virtual void commitInPlaceText(WdText *only = nullptr) { Q_UNUSED(only); }
    // Whether the selection keeps its font whatever the menu says.
    virtual bool keepsFontName() const { return false; }
    // The layout row opened or closed; the default resizes its row.
    virtual void layoutRowHeightChanged();
    // The layout row's open height.
    virtual double layoutOpenHeight() const;
    // After the text turned vertical (1) or horizontal (0).
    virtual void verDisplayChanged(int verDisplay) { Q_UNUSED(verDisplay); }

private:
    void dealCallBack();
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
    ColorBoardVC *colorBoard(const QString &key, ColorBoardVC *&board,
                             void (TextKindPropertyVC::*chosen)(const QString &));
    void bgColorChosen(const QString &c);
    void openAlpha(int a);
    void dashTypeChosen(const DashLineTypeModel &m);
    void setStyleRowOpen(bool open);

    std::unique_ptr<SLText> m_template;
    double m_styleHeight = 348.0;
    double m_layoutHeight = 25.5;
    int m_styleRow = -1;
    int m_layoutRow = -1;
    RightSideBarCell *m_rightSideBarCell = nullptr;
    RightSideLayoutCell *m_rightSideLayoutCell = nullptr;
    ColorBoardVC *m_colorBoardVC = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    BGColorBoardVC *m_bgColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
};
