#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <QTimer>
#include <functional>

class ArrowView;
class PanelRowHeader;
class PrefixAndSuffixCell;
class PropertyTextView;
class QLabel;
class WdCounter;
class WdLabel;
class WdObject;
class WdSwitch;

// The rules of the counter's number fields, apart from their widgets.
namespace CounterFieldRules {

// Start and increment: an optional minus sign and at most eight digits.
// Anything else turns the text into the number before the last character
// (0 when there is none), so a stray letter or a paste keeps its number.
QString startText(const QString &typed);
// Leading-zero count: empty, or 1 … 100 (typed zeros in front stay).
QString leadingZerosText(const QString &typed);
// Page count: digits only, at most four.
QString pageDigits(const QString &typed);
// Whether the text holds a line break (Return, or a pasted one).
bool hasLineBreak(const QString &text);
QString withoutLineBreaks(const QString &text);

} // namespace CounterFieldRules

// The "页数" row: how many records the counter runs for, 0 being automatic
// ("自动"); a four-digit field with a plus/minus stepper.
class PageCountCell : public SLBaseView {
    Q_OBJECT
public:
    explicit PageCountCell(QWidget *parent = nullptr);

    qint64 page() const { return m_page; }
    void setPage(qint64 page) { m_page = page; }
    bool isEntering() const { return m_isEntering; }

    void setupObjPropertyWithEditLabel(WdLabel *label);
    void addAction();
    void subAction();

    std::function<void(qint64)> didChangePageCallBack;

    PropertyTextView *contentTextView() const { return m_contentTextView; }
    ArrowView *addBtn() const { return m_addBtn; }
    ArrowView *subBtn() const { return m_subBtn; }
    QString title() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textDidChange();
    void showPage();
    void send();

    qint64 m_page = 0;
    bool m_isEntering = false;
    QPointer<QObject> m_shown;
    QLabel *m_titleLabel;
    PropertyTextView *m_contentTextView;
    SLBaseView *m_actionView;
    ArrowView *m_addBtn;
    ArrowView *m_subBtn;
};

// The start number (type 0) or increment (type 1) row: a title and a field.
class SatrtAndIncrementCell : public SLBaseView {
    Q_OBJECT
public:
    explicit SatrtAndIncrementCell(QWidget *parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);
    bool isEntering() const { return m_isEntering; }
    static constexpr int rowHeight() { return 42; }

    void setupObjPropertyWithEditLabel(WdLabel *label);

    std::function<void(const QString &)> startContentChangeCllBack;
    std::function<void(const QString &)> incrementContentChangeCllBack;

    PropertyTextView *textView() const { return m_textView; }
    QString title() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textDidChange();

    int m_type = 0;
    bool m_isEntering = false;
    QPointer<QObject> m_shown;
    QLabel *m_titleLabel;
    PropertyTextView *m_textView;
};

// The "打印前导零" row: a switch and, while it is on, the count of "0"
// characters put before the number.
class LeadingZerosCell : public SLBaseView {
    Q_OBJECT
public:
    // How long a keystroke keeps refills off the field.
    static constexpr int kTypingHoldMs = 2000;

    explicit LeadingZerosCell(QWidget *parent = nullptr);

    bool isExpand() const { return m_isExpand; }
    bool isEntering() const { return m_isEntering; }
    int rowHeight() const { return m_isExpand ? 75 : 42; }

    void setupObjPropertyWithEditLabel(WdLabel *label);

    std::function<void(int)> expandCllBack;
    std::function<void(const QString &)> leadingZerosContentChangeCllBack;
    std::function<void(int)> reloadHeightCllBack;

    WdSwitch *mySwitch() const { return m_switch; }
    PropertyTextView *contentTextView() const { return m_contentTextView; }
    QString title() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void switchAction();
    void setIsExpand(bool expand);
    void textDidChange();
    void placeField();

    bool m_isExpand = false;
    bool m_isEntering = false;
    QPointer<QObject> m_shown;
    QTimer m_typingHold{this};
    WdSwitch *m_switch;
    QLabel *m_titleLabel;
    QLabel *m_increseLabel;
    SLBaseView *m_fieldBacking;
    PropertyTextView *m_contentTextView;
};

// The foldable "选项" block of the counter panel: page count, start,
// increment, prefix, suffix and leading zeros. Hands every edit to the
// panel through its blocks and reports its height: 84 plus each row's
// own below the page row (294 all closed, 393 all open).
class CounterOptionCell : public SLBaseView {
    Q_OBJECT
public:
    explicit CounterOptionCell(QWidget *parent = nullptr);

    bool isExpand() const { return m_isExpand; }
    double totalHeight() const;

    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Without a label the rows keep what they show.
    void setupObjPropertyWithTextModel(const WdObject &settings);

    // (expanded, height)
    std::function<void(int, double)> expandCllBack;
    std::function<void(int)> showPrefixCllBack;
    std::function<void(int)> showSuffixCllBack;
    std::function<void(int)> showLeadingZerosCllBack;
    std::function<void(const QString &)> leadingZerosContentChangeCllBack;
    // The height cut to a whole number.
    std::function<void(int)> reloadHeightCllBack;
    std::function<void(const QString &)> prefixContentChangeCllBack;
    std::function<void(const QString &)> suffixContentChangeCllBack;
    std::function<void(const QString &)> startContentChangeCllBack;
    std::function<void(const QString &)> incrementContentChangeCllBack;
    std::function<void(qint64)> didChangeCounterPageCallBack;

    PanelRowHeader *header() const { return m_header; }
    PageCountCell *pageCountCell() const { return m_pageCount; }
    SatrtAndIncrementCell *satrtCell() const { return m_start; }
    SatrtAndIncrementCell *incrementCell() const { return m_increment; }
    PrefixAndSuffixCell *prefixCell() const { return m_prefix; }
    PrefixAndSuffixCell *suffixCell() const { return m_suffix; }
    LeadingZerosCell *leadingZerosCell() const { return m_leadingZeros; }

    void clickExpandBtn();

private:
    void dealCallBack();
    void relayout();
    void expandCallAction();
    void reloadHCallAction();

    bool m_isExpand = true;
    PanelRowHeader *m_header;
    PageCountCell *m_pageCount;
    SatrtAndIncrementCell *m_start;
    SatrtAndIncrementCell *m_increment;
    PrefixAndSuffixCell *m_prefix;
    PrefixAndSuffixCell *m_suffix;
    LeadingZerosCell *m_leadingZeros;
};
