#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <functional>

class ImageButton;
class PreNextBtn;
class QLabel;
class SLTextField;
class WdLabel;
class WdSwitch;

// The veil over the size panel while a "J27" printer is connected: the
// panel shows through it, and every click stays on the veil.
class J27TouchView : public SLBaseView {
    Q_OBJECT
public:
    explicit J27TouchView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The size panel of the open label, in the drop-down of the label info bar:
// width and height (or a circle's diameter) in the interface unit, print
// direction, automatic height of continuous paper and printing turned by
// 180 degrees. It edits its own copy of the values; Confirm applies them to
// the label it was filled for as one undo step.
class WdChangeLabelPanel : public SLBaseView {
    Q_OBJECT
public:
    explicit WdChangeLabelPanel(QWidget *parent = nullptr);
    ~WdChangeLabelPanel() override;

    // Fills the panel with a size in mm and the edited label's direction,
    // automatic height and rotation.
    void setUpDefaultWidth(double width, double height);
    // Shape and paper kind of the edited label.
    void reloadData();
    // Veils the panel for the "J27" model, unveils it for any other printer.
    void resetJ27();
    // Places the height and direction rows again for the paper kind.
    void reLayoutSubView();

    bool canNext() const;
    // Commits the typed values; with something to apply runs the done block
    // and applies the change.
    void doneAction();
    // Applies the edited values to the label the panel was filled for.
    void changeLabelSize();
    // A click on the panel outside the fields: clamp, recompute, refresh.
    void commitTypedValues();
    // Exchanges the width and height texts (both must hold text).
    void changeWH();
    void switchAction();
    void rotate180Action();
    void clickHorizontalBtn();
    void clickVerticalBtn();

    void calculatWH();
    void reloadContent();
    void reloadLabelDirectionView();
    void resetTextString();
    void resetTextFiled();
    // Turns the label's edge-attached borders to the angle (90 horizontal,
    // 0 vertical) and fits them to the label as drawn.
    void resetBorderObjBy(int angle);

    void setDoneCallBack(std::function<void()> b) { m_doneCallBack = std::move(b); }
    void setTextChangeCallBack(std::function<void()> b) { m_textChangeCallBack = std::move(b); }

    double currentLabelMMWidth() const { return m_current.width; }
    double currentLabelMMHeight() const { return m_current.height; }
    double orignalLabelWidth() const { return m_filled.width; }
    double orignalLabelHeight() const { return m_filled.height; }
    qint64 labelDirectionType() const { return m_current.direction; }
    qint64 orignalDirectionType() const { return m_filled.direction; }
    bool currentIsAutoHeight() const { return m_current.autoHeight; }
    bool currentIsRotate180() const { return m_current.rotate180; }
    double wMinValue() const { return m_wMin; }
    double wMaxValue() const { return m_wMax; }
    double hMinValue() const { return m_hMin; }
    double hMaxValue() const { return m_hMax; }
    qint64 makeToBoundsType() const { return m_makeToBoundsType; }
    bool isContinuousPaper() const { return m_isContinuousPaper; }
    bool isVeiled() const;

    SLTextField *printWTextFiled() const { return m_printWTextFiled; }
    SLTextField *printHTextFiled() const { return m_printHTextFiled; }
    QLabel *firstTitleLabel() const { return m_firstTitleLabel; }
    QLabel *printHLabel() const { return m_printHLabel; }
    QLabel *placolderLabelOne() const { return m_placolderLabelOne; }
    QLabel *placolderLabelTwo() const { return m_placolderLabelTwo; }
    QLabel *mmLabel0() const { return m_mmLabel0; }
    QLabel *mmLabel1() const { return m_mmLabel1; }
    SLBaseView *printHeightView() const { return m_printHeightView; }
    WdSwitch *mySwitch() const { return m_mySwitch; }
    QLabel *autolabel() const { return m_autolabel; }
    WdSwitch *rotate180Switch() const { return m_rotate180Switch; }
    ImageButton *changeWHBtn() const { return m_changeWHBtn; }
    ImageButton *verticalBtn() const { return m_verticalBtn; }
    ImageButton *horizontalBtn() const { return m_horizontalBtn; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    J27TouchView *j27View();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpView();
    void setUpLabelSizeView();
    void layoutWidthViewBy(bool again);
    void layoutHeightViewBy(bool again);
    void layoutDirectionViewBy(bool again);
    void setLimitsForUnit();
    void controlTextDidChange(SLTextField *field);
    void refreshDoneBtn();
    WdLabel *filledLabel() const;

    // The values being edited and those the panel was filled with.
    struct Values {
        double width = 0, height = 0;
        qint64 direction = 0;
        bool autoHeight = false;
        bool rotate180 = false;
    };
    Values m_current;
    Values m_filled;
    double m_wMin = 0, m_wMax = 0, m_hMin = 0, m_hMax = 0;
    qint64 m_makeToBoundsType = 0;
    bool m_isContinuousPaper = false;
    bool m_isMm = true;
    // The label the values belong to; another one is never changed with them.
    QPointer<QObject> m_label;
    std::function<void()> m_doneCallBack;
    std::function<void()> m_textChangeCallBack;

    SLBaseView *m_labelSizeView = nullptr;
    QLabel *m_tagInfoLabel = nullptr;
    QLabel *m_firstTitleLabel = nullptr;
    SLBaseView *m_printWidthView = nullptr;
    SLBaseView *m_printHeightView = nullptr;
    SLTextField *m_printWTextFiled = nullptr;
    SLTextField *m_printHTextFiled = nullptr;
    QLabel *m_mmLabel0 = nullptr;
    QLabel *m_mmLabel1 = nullptr;
    QLabel *m_placolderLabelOne = nullptr;
    QLabel *m_placolderLabelTwo = nullptr;
    QLabel *m_printHLabel = nullptr;
    ImageButton *m_changeWHBtn = nullptr;
    WdSwitch *m_mySwitch = nullptr;
    QLabel *m_autolabel = nullptr;
    QLabel *m_directionLabel = nullptr;
    ImageButton *m_verticalBtn = nullptr;
    ImageButton *m_horizontalBtn = nullptr;
    WdSwitch *m_rotate180Switch = nullptr;
    QLabel *m_rotateLabel = nullptr;
    PreNextBtn *m_doneBtn = nullptr;
    J27TouchView *m_j27View = nullptr;
};
