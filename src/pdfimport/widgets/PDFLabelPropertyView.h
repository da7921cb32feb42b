#pragma once

#include "pdfimport/PdfImportRules.h"
#include "ui/SLBaseView.h"

#include <QPointer>
#include <functional>
#include <memory>

class KVDirectionSegmentView;
class KVPaperInfo;
class LabelNameMenuView;
class LabelSizeList;
class PreNextBtn;
class Product;
class QLabel;
class SLImageView;
class SLTextField;

// The last step of PDF import, laid by an editor over its right half: the
// label size (typed, or a cloud label type for the printers that have
// them), the label direction and the content direction. Every change goes
// back through a callback so that the editor's previews follow; "导入"
// hands the label description over, "上一步" returns to the cut step.
class PDFLabelPropertyView : public SLBaseView {
    Q_OBJECT
public:
    static constexpr QSize kSize{405, 528};

    using NextActionCallBack = std::function<void(const QString &name, qint64 masksToBoundsType, qint64 gapType,
                                                  bool isPrintHorizontal, double width, double height,
                                                  const std::shared_ptr<KVPaperInfo> &paperInfo)>;
    using PaperChangeCallBack =
        std::function<void(const std::shared_ptr<LabelSizeList> &size, double width, double height)>;

    explicit PDFLabelPropertyView(QWidget *parent = nullptr);
    ~PDFLabelPropertyView() override;

    // How many pages are ticked in the editor's overview; asked again on
    // every "WdThumbnailDidSelectedNotic".
    void setThumbnails(std::function<int()> tickedCount) { m_tickedCount = std::move(tickedCount); }
    // Sizes in mm the grid-cut editor gives; shown in the display unit.
    void setPaperWidth(double mm);
    void setPaperHeight(double mm);

    void setNextActionCallBack(NextActionCallBack b) { m_nextAction = std::move(b); }
    void setSegmentSelectedCallBack(std::function<void(int)> b);
    void setSelectedDirectionCallBack(std::function<void(int)> b) { m_selectedDirection = std::move(b); }
    void setPaperChangeCallBack(PaperChangeCallBack b) { m_paperChange = std::move(b); }
    void setPreCallBack(std::function<void()> b) { m_pre = std::move(b); }

    void fetchLabelSizeData(const std::shared_ptr<Product> &printer);
    // A cloud label type chosen in the menu.
    void chooseLabelSize(const std::shared_ptr<LabelSizeList> &record);

    bool canNext() const;
    void calculatWH();
    void resetTextString();
    void resetTextFiled();
    void reloadContent();
    void reloadLabelDirectionView();
    void clickNextBtn();
    void clickPreBtn();
    void clickHorizontalBtn();
    void clickVerticalBtn();

    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    const PdfImportRules::SizeLimits &limits() const { return m_limits; }
    int labelDirectionType() const { return m_labelDirectionType; }
    int selectedThumbnailsCount() const { return m_selectedThumbnailsCount; }
    const std::shared_ptr<LabelSizeList> &currentSizeList() const { return m_currentSizeList; }

    SLTextField *printWTextFiled() const { return m_printWTextFiled; }
    SLTextField *printHTextFiled() const { return m_printHTextFiled; }
    QLabel *placolderLabelOne() const { return m_placolderLabelOne; }
    QLabel *placolderLabelTwo() const { return m_placolderLabelTwo; }
    QLabel *mmLabel0() const { return m_mmLabel0; }
    QLabel *mmLabel1() const { return m_mmLabel1; }
    SLImageView *horizontalImgV() const { return m_horizontalImgV; }
    SLImageView *verticalImgV() const { return m_verticalImgV; }
    KVDirectionSegmentView *textStyleSegment() const { return m_textStyleSegment; }
    PreNextBtn *importBtn() const { return m_importBtn; }
    PreNextBtn *preBtn() const { return m_preBtn; }
    QWidget *labelSizeView() const { return m_labelSizeView; }
    LabelNameMenuView *labelNameMenuView() const { return m_labelNameMenuView; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpRightContentClipView();
    void setUpLabelSizeView(int top);
    void controlTextDidChange();
    void thumbnailDidSelectedNotic();
    void reloadImportBtn();
    SLTextField *makeField(QWidget *box, QLabel **placeholder);
    static bool decimalComma();

    double m_paperWidth = 0;
    double m_paperHeight = 0;
    bool m_mm = true;
    PdfImportRules::SizeLimits m_limits;
    int m_labelDirectionType = 1;
    int m_selectedThumbnailsCount = 1;
    bool m_cloudSizes = false;
    bool m_fetched = false;
    std::shared_ptr<LabelSizeList> m_currentSizeList;
    std::function<int()> m_tickedCount;

    NextActionCallBack m_nextAction;
    std::function<void(int)> m_segmentSelected;
    std::function<void(int)> m_selectedDirection;
    PaperChangeCallBack m_paperChange;
    std::function<void()> m_pre;

    QWidget *m_labelSizeView = nullptr;
    LabelNameMenuView *m_labelNameMenuView = nullptr;
    SLTextField *m_printWTextFiled = nullptr;
    SLTextField *m_printHTextFiled = nullptr;
    QLabel *m_placolderLabelOne = nullptr;
    QLabel *m_placolderLabelTwo = nullptr;
    QLabel *m_mmLabel0 = nullptr;
    QLabel *m_mmLabel1 = nullptr;
    SLImageView *m_horizontalImgV = nullptr;
    SLImageView *m_verticalImgV = nullptr;
    KVDirectionSegmentView *m_textStyleSegment = nullptr;
    PreNextBtn *m_importBtn = nullptr;
    PreNextBtn *m_preBtn = nullptr;
};
