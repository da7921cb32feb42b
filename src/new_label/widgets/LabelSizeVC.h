#pragma once

#include "new_label/CreateLabelArgs.h"
#include "new_label/LabelSizeRules.h"

#include <QWidget>
#include <functional>
#include <memory>

class ImageButton;
class RadioKeys;
class SizeModel;
class LabelSizeInputMenuView;
class QLabel;
class SLBaseView;
class WdMaskToBoundsTypeView;
class WdSwitch;

// Step 2 of the wizard for gap and black-mark paper: width and height (or
// the diameter of a round label) typed or picked from the catalogue's size
// menus, portrait or landscape, printing turned by 180 degrees, and a
// scaled preview of the shape with its size beside it. For the "557" model
// it also asks for the unprintable left and right margins. Next stores the
// size as the default of the next new label and calls the create block.
class LabelSizeVC : public QWidget {
    Q_OBJECT
public:
    explicit LabelSizeVC(QWidget *parent = nullptr);

    // The narrowest page that shows every text of the language whole, for
    // the unit and printer in use.
    static int requiredWidth();

    qint64 makeToBoundsType() const { return m_shape; }
    void setMakeToBoundsType(qint64 shape);
    qint64 labelDirectionType() const { return m_direction; }
    bool isContinuousPaper() const { return m_continuous; }
    bool isBlackTag() const { return m_isBlackTag; }
    void setIsBlackTag(bool v) { m_isBlackTag = v; }
    const std::shared_ptr<KVPaperInfo> &paperInfo();
    LabelSizeRules::Limits limits() const { return m_limits; }
    double currentLabelMMWidth() const { return m_result.labelWidthMM; }
    double currentLabelMMHeight() const { return m_result.labelHeightMM; }
    double currentPrintLeft() const { return m_result.leftMM; }
    double currentPrintRight() const { return m_result.rightMM; }

    void setTextChangeCallBack(std::function<void()> b) { m_textChange = std::move(b); }
    bool canNext() const;
    // Fills the fields from the stored default size.
    void viewWillAppear();
    void nextStepWithBlock(const CreateLabelCallBack &block);
    void resetAllUI();

    void clickVerticalBtn();
    void clickHorizontalBtn();
    void calculatWH();

    LabelSizeInputMenuView *printWidthView() const { return m_width; }
    LabelSizeInputMenuView *printHeightView() const { return m_height; }
    LabelSizeInputMenuView *printLeftView() const { return m_left; }
    LabelSizeInputMenuView *printRightView() const { return m_right; }
    WdMaskToBoundsTypeView *labelView() const { return m_labelView; }
    QLabel *horizontalSizeLabel() const { return m_underCaption; }
    QLabel *verticalSizeLabel() const { return m_besideCaption; }
    WdSwitch *rotate180Switch() const { return m_rotate; }

protected:
    LabelSizeVC(bool continuous, QWidget *parent);
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Columns {
        int fieldX = 0;
        int inputWidth = 0;
        int panelMinX = 0;
        int required = 0;
    };
    static Columns columnsFor(bool isMm, bool is557);
    void layoutPreview();
    void build();
    QLabel *rowTitle(const QString &text, int y, const QString &name);
    LabelSizeInputMenuView *input(const QList<std::shared_ptr<SizeModel>> &rows, double max, double min, int y,
                                  const QString &name, QLabel **unit);
    void setUpDirectionView(int y);
    void reloadLabelDirectionView();
    void setDirection(qint64 direction);
    void reloadMakeToBoundsView();
    void reloadLabelViewWithWH(double w, double h);
    void applyDefault(bool width);
    void coupleMenus(LabelSizeInputMenuView *from, LabelSizeInputMenuView *to, bool fromWidth);
    void changed();

    bool m_continuous = false;
    bool m_isBlackTag = false;
    bool m_is557 = false;
    bool m_isMm = true;
    Columns m_columns;
    qint64 m_shape = 0;
    qint64 m_direction = 1;
    LabelSizeRules::Limits m_limits{};
    LabelSizeRules::Result m_result;
    std::shared_ptr<KVPaperInfo> m_paperInfo;
    std::function<void()> m_textChange;

    SLBaseView *m_labelSizeView = nullptr;
    QLabel *m_firstTitle = nullptr;
    QLabel *m_heightTitle = nullptr;
    QLabel *m_widthUnit = nullptr;
    QLabel *m_heightUnit = nullptr;
    LabelSizeInputMenuView *m_width = nullptr;
    LabelSizeInputMenuView *m_height = nullptr;
    LabelSizeInputMenuView *m_left = nullptr;
    LabelSizeInputMenuView *m_right = nullptr;
    QLabel *m_previewTitle = nullptr;
    SLBaseView *m_previewPanel = nullptr;
    WdMaskToBoundsTypeView *m_labelView = nullptr;
    QLabel *m_underCaption = nullptr;
    QLabel *m_besideCaption = nullptr;
    ImageButton *m_verticalBtn = nullptr;
    ImageButton *m_horizontalBtn = nullptr;
    RadioKeys *m_directionKeys = nullptr; // the pair is one Tab stop, arrows choose
    WdSwitch *m_rotate = nullptr;
};

// The size page of continuous paper: no height row; labels start 10 mm high.
class ContinuousPaperVC : public LabelSizeVC {
    Q_OBJECT
public:
    explicit ContinuousPaperVC(QWidget *parent = nullptr);
};
