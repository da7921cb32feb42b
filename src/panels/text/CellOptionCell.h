#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ActionTextView;
class QLabel;
class QPushButton;
class WdLabel;

// The table-cell row: the height of the selected cell's table row and the
// width of its column, each a stepper field in the user's unit. It reports
// values in millimetres; the panel resizes the table.
class CellOptionCell : public QWidget {
    Q_OBJECT
public:
    explicit CellOptionCell(QWidget *parent = nullptr);

    void setupObjPropertyWithEditLabel(WdLabel *label);
    bool isExpand() const { return m_isExpand; }
    void clickExpandBtn();
    WdLabel *currentLabel() const;

    std::function<void(bool)> expandCllBack;
    std::function<void(float)> didChangeRowHeightCallBack;
    std::function<void(float)> didChangeColWidthCallBack;
    std::function<void(float)> didCustomRowHeightCallBack;
    std::function<void(float)> didCustomColWidthCallBack;

    ActionTextView *rowHeightView() const { return m_rowHeightView; }
    ActionTextView *columWidthView() const { return m_columWidthView; }
    QPushButton *expandButton() const { return m_expandButton; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isExpand = true;
    QPointer<WdLabel> m_currentLabel;
    QLabel *m_arrowImageV = nullptr;
    QPushButton *m_expandButton = nullptr;
    ActionTextView *m_rowHeightView = nullptr;
    ActionTextView *m_columWidthView = nullptr;
};
