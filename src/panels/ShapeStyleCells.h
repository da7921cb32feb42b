#pragma once

#include "panels/StyleRowPieces.h"

class SLLine;
class SLRectangle;
class SLSegmentView;
class WdLabel;

// The shape style row "布局": outline and fill swatches, dash type, width
// (2 pt marked) and rotation by quarter turns. It reports; the panel edits.
class RectanglePropertyLayoutCell : public StyleRowCell {
    Q_OBJECT
public:
    explicit RectanglePropertyLayoutCell(QWidget *parent = nullptr);

    // From the label's last selected shape; anything else changes nothing.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithModel(const SLRectangle &model);

    ColorSwatchBox *borderColorBox() const { return m_borderColorBox; }
    ColorSwatchBox *bgColorBox() const { return m_bgColorBox; }
    RightRoundView *borderColorView() const;
    SLBgColorView *bgColorView() const;
    SLSegmentView *orientationSegmentView() const { return m_orientationSegmentView; }

    std::function<void(QWidget *)> editBorderColorCallBack;
    std::function<void(QWidget *)> editBGColorCallBack;
    void setEditObjectOrientationCallBack(std::function<void(int)> block);

protected:
    void placeControls(bool withSwatches) override;
    void hideSwatches() override;

private:
    void selectRotation(double degrees);

    ColorSwatchBox *m_borderColorBox = nullptr;
    ColorSwatchBox *m_bgColorBox = nullptr;
    SLSegmentView *m_orientationSegmentView = nullptr;
};

// The line style row "布局": colour, dash type and width (2 pt marked).
class LinePropertyLayoutCell : public StyleRowCell {
    Q_OBJECT
public:
    explicit LinePropertyLayoutCell(QWidget *parent = nullptr);

    // From the label's last selected line; anything else changes nothing.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithModel(const SLLine &model);

    ColorSwatchBox *borderColorBox() const { return m_borderColorBox; }
    RightRoundView *borderColorView() const;
    std::function<void(QWidget *)> editBorderColorCallBack;

protected:
    void placeControls(bool withSwatches) override;
    void hideSwatches() override;

private:
    ColorSwatchBox *m_borderColorBox = nullptr;
};
