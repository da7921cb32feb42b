#pragma once

#include "ui/SLBaseView.h"

#include <QLineEdit>
#include <functional>

class QLabel;
class WdLabel;
class WdSwitch;

// One-line text field of the prefix and suffix rows: black text on the
// white backing, line breaks never kept (also when pasted).
class PrefixAndSufixTextView : public QLineEdit {
    Q_OBJECT
public:
    explicit PrefixAndSufixTextView(QWidget *parent = nullptr);

protected:
    // The user's input is marked for the fills of the box (TypedBoxes).
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The switch row that puts a fixed text before (type 0) or after (type 1)
// the value of a date/time or counter element. Every edit of the text goes
// to the host at once; the row changes no element itself.
class PrefixAndSuffixCell : public SLBaseView {
    Q_OBJECT
public:
    explicit PrefixAndSuffixCell(QWidget *parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);
    bool isExpand() const { return m_isExpand; }
    void setIsExpand(bool expand);
    // 75 while the switch is on, 42 while it is off.
    int rowHeight() const { return m_isExpand ? 75 : 42; }

    // Fills the row from the label's last selected date/time or counter element.
    void setupObjPropertyWithEditLabel(WdLabel *label);

    std::function<void(int)> expandCllBack;
    std::function<void(const QString &)> prefixContentChangeCllBack;
    std::function<void(const QString &)> suffixContentChangeCllBack;
    std::function<void(int)> reloadHeightCllBack;

    WdSwitch *switchControl() const { return m_switch; }
    PrefixAndSufixTextView *contentTextView() const { return m_contentTextView; }
    QString title() const;

private:
    void textChanged(const QString &text);
    void switchChanged();

    int m_type = 0;
    bool m_isExpand = false;
    WdSwitch *m_switch;
    QLabel *m_titleLabel;
    SLBaseView *m_backing;
    PrefixAndSufixTextView *m_contentTextView;
};
