#pragma once

#include "ui/SLBaseView.h"

#include <QPlainTextEdit>
#include <functional>

class QLabel;
class QTimer;
class WdLabel;
class WdSwitch;

// The pattern box of the custom-format row: black text on white, a grey
// "yyyy-MM-dd HH:mm:ss" while empty and not focused.
class CustomTimeTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CustomTimeTextView(QWidget *parent = nullptr);
    static const QString &placeholder();
    // Whether the grey placeholder shows now.
    bool showsPlaceholder() const;

protected:
    // The user's input is marked for the fills of the box (TypedBoxes).
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The switch row of a free date pattern. The typed pattern reaches the host
// 0.5 s after the last keystroke; a pattern ICU cannot use is held back with
// a plain hint, so the element keeps the pattern it has.
class CustomTimeFormatCell : public SLBaseView {
    Q_OBJECT
public:
    explicit CustomTimeFormatCell(QWidget *parent = nullptr);

    bool isExpand() const { return m_isExpand; }
    void setIsExpand(bool expand);
    // 132 while the switch is on, 42 while it is off.
    int rowHeight() const { return m_isExpand ? 132 : 42; }

    void setupObjPropertyWithEditLabel(WdLabel *label);

    std::function<void(int)> expandCllBack;
    std::function<void(const QString &)> contentChangeCllBack;
    std::function<void(int)> reloadHeightCllBack;

    WdSwitch *switchControl() const { return m_switch; }
    CustomTimeTextView *textView() const { return m_textView; }
    QLabel *hintLabel() const { return m_hint; }

private:
    void textChanged();
    void send();

    bool m_isExpand = false;
    bool m_filling = false;
    QString m_pending;
    WdSwitch *m_switch;
    QLabel *m_titleLabel;
    QLabel *m_hint;
    CustomTimeTextView *m_textView;
    QTimer *m_sendTimer;
};
