#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ArrowView;
class ActionTextView;
class QLabel;
class QPushButton;
class RightRoundView;
class SizeModel;
class SLBgColorView;
class SLDownMenuView;
class SLSegmentView;
class SLText;
class StretchMarginView;
class StretchTextMenuView;
class WdLabel;
class WdSwitch;

// The format row of the text-like panels: font, size with auto size and a
// stepper, stretch and spacing, style, direction, alignment, colours and the
// paragraph indent. It changes no element: the host fills it and turns each
// report into an edit.
class RightSideBarCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    explicit RightSideBarCell(QWidget *parent = nullptr);
    ~RightSideBarCell() override;

    // Fills from the label's last selected element; nothing changes without one.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Fills from a default-settings object (text, counter, date, address).
    void setupObjPropertyWithModel(const SLText &model);

    bool isTextType() const { return m_isTextType; }
    // The text panel's row: its four in-place controls are handed to the app
    // context and never take focus, so the in-place editor keeps its selection.
    void setIsTextType(bool v);
    double currentFontPound() const { return m_currentFontPound; }
    void setCurrentFontPound(double v) { m_currentFontPound = v; }
    const QList<Entry> &fontArr();
    const QList<Entry> &fontSizeArr();
    const QList<Entry> &retractArray();
    bool isExpand() const { return m_isExpand; }
    void closeExpand();
    void clickExpandBtn();
    void addAction();
    void subAction();
    // Hides the colour panels on a label with a roll (the roll fixes colours).
    void reloadConsumableLayout();

    SLDownMenuView *fontSizeView() const { return m_fontSizeView; }
    SLDownMenuView *fontmenuView() const { return m_fontmenuView; }
    WdSwitch *autoSizeSwitch() const { return m_autoSizeSwitch; }
    StretchTextMenuView *stretchTextHorizontalmenuView() const { return m_stretchH; }
    StretchTextMenuView *stretchTextVerticalmenuView() const { return m_stretchV; }
    StretchMarginView *stretchMarginHorizontalmenuView() const { return m_charSpace; }
    StretchMarginView *stretchMarginVerticalmenuView() const { return m_lineSpace; }
    SLSegmentView *textStyleSegment() const { return m_textStyleSegment; }
    SLSegmentView *textDirectionSegment() const { return m_textDirectionSegment; }
    SLSegmentView *textHorizontalSegment() const { return m_textHorizontalSegment; }
    SLSegmentView *textVerticalSegment() const { return m_textVerticalSegment; }
    RightRoundView *fontColorView() const { return m_fontColorView; }
    SLBgColorView *bgColorView() const { return m_bgColorView; }
    QWidget *fontColorContainerView() const { return m_fontColorContainer; }
    QWidget *bgColorContainerView() const { return m_bgColorContainer; }
    QPushButton *fontColorButton() const { return m_fontColorButton; }
    QPushButton *bgColorButton() const { return m_bgColorButton; }
    SLDownMenuView *retractMenuView() const { return m_retractMenuView; }
    ActionTextView *retractInputView() const { return m_retractInputView; }
    QLabel *retractLabel() const { return m_retractLabel; }
    QPushButton *expandButton() const { return m_expandButton; }

    // Reports (the host installs them; unset ones do nothing).
    std::function<void(const Entry &)> selectedFontSizeCallBack;
    std::function<void(const Entry &)> selectedFontNameCallBack;
    std::function<void(const QList<bool> &, int)> editFontStyleCallBack;
    std::function<void(int)> editFontHorAlignmentCallBack;
    std::function<void(int)> editFontVerAlignmentCallBack;
    std::function<void(int)> editVerDisplayCallBack;
    std::function<void(bool)> stretchHorizontalCheckCallBack;
    std::function<void(bool)> stretchVerticalCheckCallBack;
    std::function<void(double)> editCharSpaceCallBack;
    std::function<void(double)> editLineSpaceCallBack;
    std::function<void(int)> addFonetSizeCallBack;
    std::function<void(int)> subFonetSizeCallBack;
    std::function<void(bool)> editFontAutoSizeCallBack;
    std::function<void(QWidget *)> editTextColorCallBack;
    std::function<void(QWidget *)> editBGColorCallBack;
    std::function<void(int)> editParagraphStyleCllBack;
    std::function<void(int)> ediIndentWidthCllBack;
    std::function<void(bool)> expandCllBack;

    // The size-table title for a height in mm (whole point sizes 1 to 288).
    static QString sizeTitleForHeight(double mm, double *pound = nullptr);
    // The font-title rule: the system and PingFang faces read as "Default".
    static QString fontTitle(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpView();
    QWidget *setUpColorPanel(QWidget *container, const QString &image, int type);
    void fillInPlace(WdLabel *label, QObject *element);
    void registerControls();
    void setParagraph(qint64 style);

    bool m_isTextType = false;
    bool m_isExpand = true;
    double m_currentFontPound = 0;
    QList<Entry> m_fontArr, m_fontSizeArr, m_retractArray;
    bool m_fontArrBuilt = false, m_fontSizeArrBuilt = false, m_retractBuilt = false;

    QLabel *m_arrowImageV = nullptr;
    QPushButton *m_expandButton = nullptr;
    SLDownMenuView *m_fontmenuView = nullptr;
    SLDownMenuView *m_fontSizeView = nullptr;
    ArrowView *m_addBtn = nullptr;
    ArrowView *m_subBtn = nullptr;
    WdSwitch *m_autoSizeSwitch = nullptr;
    QLabel *m_autoLabel = nullptr;
    StretchTextMenuView *m_stretchH = nullptr;
    StretchTextMenuView *m_stretchV = nullptr;
    StretchMarginView *m_charSpace = nullptr;
    StretchMarginView *m_lineSpace = nullptr;
    SLSegmentView *m_textStyleSegment = nullptr;
    SLSegmentView *m_textDirectionSegment = nullptr;
    SLSegmentView *m_textHorizontalSegment = nullptr;
    SLSegmentView *m_textVerticalSegment = nullptr;
    QWidget *m_fontColorContainer = nullptr;
    QWidget *m_bgColorContainer = nullptr;
    RightRoundView *m_fontColorView = nullptr;
    SLBgColorView *m_bgColorView = nullptr;
    QPushButton *m_fontColorButton = nullptr;
    QPushButton *m_bgColorButton = nullptr;
    QLabel *m_retractLabel = nullptr;
    QWidget *m_retractContent = nullptr;
    SLDownMenuView *m_retractMenuView = nullptr;
    ActionTextView *m_retractInputView = nullptr;
};
