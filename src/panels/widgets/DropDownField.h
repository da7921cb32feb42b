#pragma once

#include "ui/SLBaseView.h"

class QLabel;

// What a key does to a drop-down field, closed or open: Space, Return and
// Down open it, Escape closes it, the rest go on to the field.
enum class DropDownKey { Open, Close, Pass };
DropDownKey dropDownKey(int key, bool isOpen);

// The closed look shared by the format menu, the calendar and the time
// fields: a dark 210 × 24 box with the shown text and an arrow, lighter
// under the pointer. A click, Space, Return or Down opens or closes; Escape
// closes.
class DropDownField : public SLBaseView {
    Q_OBJECT
public:
    explicit DropDownField(const QString &title, QWidget *parent = nullptr);

    // A null text leaves the shown text as it is.
    void setDefaulttitle(const QString &title);
    QString titleText() const;
    bool isOpenArrow() const { return m_open; }

    virtual void downbtn() = 0;
    virtual void clickTouchBtn() = 0;

protected:
    void setOpenArrow(bool open);
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titlelabel;
    bool m_open = false;
};
