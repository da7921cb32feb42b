#pragma once

#include "panels/StyleRowPieces.h"

#include <QWidget>
#include <functional>

class ActionTextView;
class ColorSwatchBox;
class DashLineMenuView;
class PanelRowHeader;
class QLabel;
class QPushButton;
class RightRoundView;
class SLDownMenuView;
class SLSegmentView;
class WdBorderObject;
class WdLabel;
class WdSwitch;

// Row 0 of the border panel, "属性": the selected border artwork's size
// (0.10 to 1.50, shown only for artwork made of all eight frame pieces),
// whether it is fitted to the label's edges, and its quarter-turn rotation.
class LabelOptionCell : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHeightWithSize = 151.5;
    static constexpr double kHeightWithoutSize = 111.0;

    explicit LabelOptionCell(QWidget *parent = nullptr);

    // From the label's last selected border artwork; anything else changes nothing.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Whether the artwork has a piece at each of the eight places.
    static bool hasAllPieces(const WdBorderObject &border);

    bool isExpand() const;
    QPushButton *expandButton() const;
    bool showsSize() const { return m_showsSize; }
    ActionTextView *borderTextView() const { return m_borderTextView; }
    QLabel *borderSizelabel() const { return m_borderSizelabel; }
    QLabel *autoLabel() const { return m_autoLabel; }
    WdSwitch *mySwitch() const { return m_mySwitch; }
    SLSegmentView *orientationSegmentView() const { return m_orientationSegmentView; }

    std::function<void(bool)> expandCllBack;
    std::function<void(bool)> isAttachLabelEdgeCllBack;
    std::function<void(float)> changeScaleCllBack;
    void setEditObjectOrientationCallBack(std::function<void(int)> block);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeControls(bool withSize);

    PanelRowHeader *m_header = nullptr;
    QLabel *m_borderSizelabel = nullptr;
    ActionTextView *m_borderTextView = nullptr;
    QLabel *m_autoLabel = nullptr;
    WdSwitch *m_mySwitch = nullptr;
    SLSegmentView *m_orientationSegmentView = nullptr;
    bool m_showsSize = true;
};

// Row 1 of the border panel, "标签": the label's own frame. A switch shows
// it; while it is on, the dash type, the width (3 pt marked) and the colour
// show below. The switch ignores clicks for half a second after the row
// is shown, so a click meant for what was there before does not toggle it.
class LabelBorderCell : public QWidget {
    Q_OBJECT
public:
    using Entry = StyleRowPieces::Entry;
    static constexpr double kHeight = 181.5;
    static constexpr int kMarkedPoints = 3;

    explicit LabelBorderCell(QWidget *parent = nullptr);

    // The label's frame: switch, dash type, width and colour.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Shows or hides the frame controls by the switch.
    void reloadSWITCH();

    bool isExpand() const;
    QPushButton *expandButton() const;
    WdSwitch *mySwitch() const { return m_mySwitch; }
    DashLineMenuView *dashLineview() const { return m_dashLineview; }
    SLDownMenuView *borderHeightMenuView() const { return m_borderHeightMenuView; }
    QWidget *sizeView() const { return m_sizeView; }
    ColorSwatchBox *colorBox() const { return m_colorBox; }
    RightRoundView *borderColorView() const;
    const QList<Entry> &lineHeightArr() const { return m_lineHeightArr; }

    std::function<void(bool)> expandCllBack;
    std::function<void(QWidget *)> editBorderColorCallBack;
    std::function<void(bool)> editBorderDisplayCallBack;
    void setEditDashLineCllBack(std::function<void(QWidget *)> block);
    void setEditBorderHeightCallBack(std::function<void(const Entry &)> block);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void switchAction();

    PanelRowHeader *m_header = nullptr;
    WdSwitch *m_mySwitch = nullptr;
    QLabel *m_switchLabel = nullptr;
    DashLineMenuView *m_dashLineview = nullptr;
    QWidget *m_sizeView = nullptr;
    SLDownMenuView *m_borderHeightMenuView = nullptr;
    ColorSwatchBox *m_colorBox = nullptr;
    QList<Entry> m_lineHeightArr;
};
