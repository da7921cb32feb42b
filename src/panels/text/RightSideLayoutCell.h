/*
 * Declares the layout row widget of the text panel. The host wires behaviour in two ways: through
 * the three setter methods, and by assigning the public std::function members directly. The child
 * controls are exposed through getters so the host can read and adjust them. Expansion state and
 * the image variant are kept as two flags beside the list of line-height entries, which are shared
 * SizeModel pointers.
 */
#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

// Forward declarations only, so any file that touches these controls through the getters must
// include their own headers.
class DashLineMenuView;
class QLabel;
class QPushButton;
class RightRoundView;
class SizeModel;
class SLDownMenuView;
class SLSegmentView;
class SLText;
class WdLabel;
class WdSwitch;

// The layout row: rotation in quarter turns, the border (shown, width, dash
// type, colour), hiding blank lines, and in the image variant one-click
// invert. It reports; the host edits.
class RightSideLayoutCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    explicit RightSideLayoutCell(QWidget *parent = nullptr);
    ~RightSideLayoutCell() override;

    // Two ways to load the row: from a label being edited, or from a text model.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithTextModel(const SLText &model);
    bool isImageProperty() const { return m_isImageProperty; }
    void setIsImageProperty(bool v);
    bool isExpand() const { return m_isExpand; }
    void clickExpandBtn();
    // Border parts shown exactly while the border switch is on; the colour
    // panel never on a label with a roll.
    void reloadSWITCH();
    // Returns a reference to m_lineHeightArr, so a caller's reference sees later changes to the
    // list.
    const QList<Entry> &lineHeightArr();

    // These three are set through methods; the five std::function members below are assigned
    // directly, and an empty one holds no target.
    void setEditObjectOrientationCallBack(std::function<void(int)> block);
    void setEditDashLineCllBack(std::function<void(QWidget *)> block);
    void setEditBorderHeightCallBack(std::function<void(const Entry &)> block);
    std::function<void(bool)> expandCllBack;
    std::function<void(bool)> editBorderDisplayCallBack;
    std::function<void(QWidget *)> editBorderColorCallBack;
    std::function<void(bool)> editHideBlankLinesCallBack;
    std::function<void(bool)> antiColorCallBack;

    // Getters only; the pointers stay null until the view is built.
    SLSegmentView *textStyleSegment() const { return m_textStyleSegment; }
    WdSwitch *mySwitch() const { return m_mySwitch; }
    WdSwitch *hideBlankLinesSwitch() const { return m_hideBlankLinesSwitch; }
    WdSwitch *antiColorSwitch() const { return m_antiColorSwitch; }
    DashLineMenuView *dashLineview() const { return m_dashLineview; }
    QWidget *sizeView() const { return m_sizeView; }
    SLDownMenuView *borderHeightMenuView() const { return m_borderHeightMenuView; }
    QWidget *colorView() const { return m_colorView; }
    RightRoundView *borderColorView() const { return m_borderColorView; }
    QPushButton *borderColorButton() const { return m_borderColorButton; }
    QPushButton *expandButton() const { return m_expandButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpView();
    void layoutHideBlankLines();
    void placeBorderParts();
    void selectRotation(double angle);

    // Read through isExpand(); clickExpandBtn() is the declared public way to act on it.
    bool m_isExpand = false;
    bool m_isImageProperty = false;
    QList<Entry> m_lineHeightArr;
    QLabel *m_arrowImageV = nullptr;
    QPushButton *m_expandButton = nullptr;
    SLSegmentView *m_textStyleSegment = nullptr;
    WdSwitch *m_antiColorSwitch = nullptr;
    QLabel *m_antiColorLabel = nullptr;
    WdSwitch *m_mySwitch = nullptr;
    QLabel *m_displayLabel = nullptr;
    DashLineMenuView *m_dashLineview = nullptr;
    QWidget *m_sizeView = nullptr;
    SLDownMenuView *m_borderHeightMenuView = nullptr;
    QWidget *m_colorView = nullptr;
    RightRoundView *m_borderColorView = nullptr;
    QPushButton *m_borderColorButton = nullptr;
    WdSwitch *m_hideBlankLinesSwitch = nullptr;
    QLabel *m_hideBlankLinesLabel = nullptr;
};
