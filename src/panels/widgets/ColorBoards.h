#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class CustomSlider;
#include "ui/Popover.h"

class QLabel;
class WdLabel;
class WdSwitch;

// One colour of a board's grid: a 15 × 15 square in its colour (or the
// transparency pattern for the empty entry) with an optional ring.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    ColorSwatchButton(const QString &colorText, QWidget *parent = nullptr);
    QString colorText() const { return m_colorText; }
    qreal ringWidth() const { return m_ringWidth; }
    void setRingWidth(qreal w);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_colorText;
    qreal m_ringWidth = 0;
};

// The shade bar: a gradient from the left colour to the right colour.
class ShadeBarView : public QWidget {
    Q_OBJECT
public:
    explicit ShadeBarView(QWidget *parent = nullptr);
    void setColors(const QColor &left, const QColor &right);
    QColor left() const { return m_left; }
    QColor right() const { return m_right; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_left, m_right;
};

// What both colour boards share: paper colours, the shade bar with its
// knob-only slider, the heading and the grid of the label's colours.
// Boards never edit an element: they report the chosen colour.
class ColorBoardBase : public QWidget {
    Q_OBJECT
public:
    // Colour text the board marks when it appears (the element's colour).
    QString borderCorlor() const { return m_borderCorlor; }
    void setBorderCorlor(const QString &c) { m_borderCorlor = c; }
    Popover *popover() const { return m_popover; }
    void setPopover(Popover *p) { m_popover = p; }
    // Makes a whole slider drag one undo step.
    void groupDragsInOneUndoStep();

    QString paperBackground() const { return m_paperBackground; }
    QString paperForeground() const { return m_paperForeground; }
    // The palette, loaded from the label's colours on first use.
    const QStringList &colorArray();
    void resetColorArray() { m_colorArrayLoaded = false; }

    CustomSlider *sliderView() const { return m_sliderView; }
    ShadeBarView *colorView() const { return m_colorView; }
    QWidget *contentSelecteColorView() const { return m_grid; }
    const QList<ColorSwatchButton *> &swatches() const { return m_swatches; }
    // Index of the ringed swatch, -1 for none.
    int ringedIndex() const;

    // Colour of a slider value, and slider value of a colour, on this bar.
    QString colorTextForValue(double value) const;
    double valueForColor(const QString &colorText) const;

    // Rebuilds the grid and sizes the board (and its popover).
    void layoutSubView();
    // Rings the first swatch of exactly this text; none when absent.
    void reloadSelected(const QString &colorText);
    // What appearing does (also run by showEvent).
    virtual void viewDidAppear() = 0;
    virtual void clickBtn(int index) = 0;
    virtual void sliderAction() = 0;
    double boardHeight() const;

signals:
    // A slider drag begins and ends (hosts make the whole drag one step).
    void dragStarted();
    void dragFinished();

protected:
    ColorBoardBase(double gridTop, double heightExtra, QWidget *parent);
    void readPaperColors();
    void buildShadeBar(double value);
    virtual QStringList loadColorArray() const;
    void ringOnly(int index);
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QString m_borderCorlor;
    QPointer<Popover> m_popover;
    QString m_paperBackground;
    QString m_paperForeground;
    QStringList m_colorArray;
    bool m_colorArrayLoaded = false;
    CustomSlider *m_sliderView = nullptr;
    ShadeBarView *m_colorView = nullptr;
    QLabel *m_heading = nullptr;
    QWidget *m_grid = nullptr;
    QList<ColorSwatchButton *> m_swatches;
    bool m_dragging = false;
    double m_gridTop;
    double m_heightExtra;
};

// The colour board of text, border and line colours.
class ColorBoardVC : public ColorBoardBase {
    Q_OBJECT
public:
    explicit ColorBoardVC(QWidget *parent = nullptr);
    void setSelectedColorCallBack(std::function<void(const QString &)> block) { m_selectedColorCallBack = std::move(block); }

    void viewDidAppear() override;
    void clickBtn(int index) override;
    void sliderAction() override;

private:
    std::function<void(const QString &)> m_selectedColorCallBack;
};

// The background board: the same with a transparency switch and a
// transparent swatch at index 1.
class BGColorBoardVC : public ColorBoardBase {
    Q_OBJECT
public:
    explicit BGColorBoardVC(QWidget *parent = nullptr);
    void setSelectedBGColorCallBack(std::function<void(const QString &)> block) { m_selectedBGColorCallBack = std::move(block); }
    // 1 when the background just became visible, 0 when transparent.
    void setOpenAlphaCallBack(std::function<void(int)> block) { m_openAlphaCallBack = std::move(block); }

    WdSwitch *alphaSwitch() const { return m_alphaSwitch; }
    double currentValue() const { return m_currentValue; }

    void viewDidAppear() override;
    void clickBtn(int index) override;
    void sliderAction() override;
    void switchAction();
    // Switch and slider from the label's last selected element; runs no action.
    void setupObjPropertyWithEditLabel(WdLabel *label);

protected:
    QStringList loadColorArray() const override;

private:
    void setSwitch(bool on);
    std::function<void(const QString &)> m_selectedBGColorCallBack;
    std::function<void(int)> m_openAlphaCallBack;
    WdSwitch *m_alphaSwitch = nullptr;
    QLabel *m_alphaLabel = nullptr;
    double m_currentValue = 0.05;
};
