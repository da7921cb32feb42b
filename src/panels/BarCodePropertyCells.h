#pragma once

#include <QList>
#include <QPointer>
#include <optional>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class InvalidDataMark;
class PanelRowHeader;
class PropertyTextView;
class SizeModel;
class SLBarcode;
class SLDownMenuView;
class WdLabel;
class WdSwitch;
class WdBarcode;

// The first row of the barcode panel: symbology, content with its counter
// and invalid-data mark, the human-readable text switch, its position, font,
// size and style. It changes no element itself: every user change goes out
// through one of its blocks, and the panel fills it again from the label.
class BarCodePropertyOptionCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;

    explicit BarCodePropertyOptionCell(QWidget *parent = nullptr);
    ~BarCodePropertyOptionCell() override;

    // Blocks the panel sets.
    std::function<void(int)> expandCllBack;
    std::function<void(bool)> displayTextCllBack;
    std::function<void(int)> editTextIsHidenCallBack;
    std::function<void(int)> editTextFlagCallBack;
    std::function<void(const Entry &)> editCodeTypeCallBack;
    std::function<void(const QList<bool> &, int)> editFontStyleCallBack;
    std::function<void(const Entry &)> selectedFontSizeCallBack;
    std::function<void(const Entry &)> selectedFontNameCallBack;
    std::function<void(const QString &)> editContentCallBack;
    std::function<void(const QString &)> editContentFormatCallBack;
    std::function<void(const QString &)> editSelectedDataIndexsCallBack;

    qint64 barcodeType() const { return m_barcodeType; }
    bool isDsiplayText() const { return m_isDsiplayText; }
    // The open row's height, with the text options shown or not.
    double rowHeight(bool textShown) const;
    void setIsDsiplayText(bool shown);
    bool isExpand() const { return m_isExpand; }

    // Fills the row from the label's last selected element, or from the defaults.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithModel(const SLBarcode &model);
    // Shows the invalid-data mark when the last selected barcode's content
    // would not print as a barcode of its symbology.
    void checkContentData();

    // The symbology entries in menu order, the sizes of the size menu.
    const QList<Entry> &barCodeTypeArr() const { return m_barCodeTypeArr; }
    const QList<Entry> &fontHeightArr() const { return m_fontHeightArr; }
    // The shown symbology code for a menu title (Code 39 for an unknown one).
    static qint64 encodeModeForTitle(const QString &title);

    PropertyTextView *contentTextView() const { return m_contentTextView; }
    SLDownMenuView *codeTypeMenuView() const { return m_codeTypeMenuView; }
    SLDownMenuView *fontHeightMenuView() const { return m_fontHeightMenuView; }
    SLDownMenuView *fontMenuView() const { return m_fontMenuView; }
    QString counterText() const;
    bool isWarningShown() const;
    QToolButton *checkboxOne() const { return m_checkboxOne; }
    QToolButton *checkboxTwo() const { return m_checkboxTwo; }
    WdSwitch *textDisplaySwitch() const { return m_textDisplaySwitch; }
    QToolButton *styleButton(int index) const { return m_styleButtons.value(index); }
    QPushButton *expandButton() const;

private:
    void setUpView();
    void chooseSymbology(const Entry &entry);
    void showCounter(qsizetype length, int limit);
    void textDidChange();
    void changeTextFormat();
    void setUpTextRichViewWithFormat(const QString &format, WdLabel *label, WdBarcode *element);
    void checkState(bool first);
    void switchAction();
    void clickExpandBtn();
    void setChecks(bool above);
    QList<WdBarcode *> selectedBarcodes() const;
    WdLabel *label() const;

    qint64 m_barcodeType = 0;
    bool m_isDsiplayText = true;
    bool m_isExpand = true;
    int m_textLenght = 20;
    bool m_filling = false;
    QList<Entry> m_barCodeTypeArr;
    QList<Entry> m_fontHeightArr;
    QList<Entry> m_fontArr;
    // The element the box shows, so a refill while the user types into it
    // for the same element leaves the box alone.
    QPointer<QObject> m_shownElement;
    std::optional<QString> m_reported; // the shown element's content after the box's last report
    QPointer<WdLabel> m_label;

    PanelRowHeader *m_header = nullptr;
    SLDownMenuView *m_codeTypeMenuView = nullptr;
    PropertyTextView *m_contentTextView = nullptr;
    QLabel *m_textLengthLabel = nullptr;
    InvalidDataMark *m_warnningView = nullptr;
    WdSwitch *m_textDisplaySwitch = nullptr;
    QWidget *m_containerView = nullptr;
    QToolButton *m_checkboxOne = nullptr;
    QToolButton *m_checkboxTwo = nullptr;
    SLDownMenuView *m_fontMenuView = nullptr;
    SLDownMenuView *m_fontHeightMenuView = nullptr;
    QList<QToolButton *> m_styleButtons;
};

// The second row: the four rotations as one row of buttons.
class BarCodePropertyLayoutCell : public QWidget {
    Q_OBJECT
public:
    explicit BarCodePropertyLayoutCell(QWidget *parent = nullptr);

    std::function<void(int)> expandCllBack;
    std::function<void(int)> editObjectOrientationCallBack;

    void setupObjPropertyWithEditLabel(WdLabel *label);
    void setupObjPropertyWithModel(const SLBarcode &model);
    // The marked rotation button, -1 before the first fill that found one.
    int selectedIndex() const { return m_selectedIndex; }
    QToolButton *button(int index) const { return m_buttons.value(index); }
    QPushButton *expandButton() const;
    bool isExpand() const { return m_isExpand; }

private:
    void select(int index);

    bool m_isExpand = true;
    int m_selectedIndex = -1;
    PanelRowHeader *m_header = nullptr;
    QList<QToolButton *> m_buttons;
};
