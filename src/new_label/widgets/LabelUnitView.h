#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ClickCatcher;
class QLabel;
class QListWidget;
class SLImageView;

// Drop-down of the unit that label sizes are shown in: millimetres or
// inches. It reports every pick; the application's unit stays as it is.
class LabelUnitView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 49.5;
    explicit LabelUnitView(QWidget *parent = nullptr);
    // The width that shows either unit name whole in the interface language.
    static int neededWidth();
    ~LabelUnitView() override;

    bool isMMUnit() const { return m_isMMUnit; }
    void setSelectedCallBack(std::function<void(bool mm)> b) { m_selected = std::move(b); }
    void setUpContentView();
    void clickBtn();
    void dismiss();
    bool isOpen() const { return m_open; }
    // Picks row 0 (millimetres) or 1 (inches) as a click would.
    void chooseRow(int row);

    QLabel *defaultNamelabel() const { return m_name; }
    QWidget *contentView() const { return m_content; }
    QListWidget *tableView() const { return m_table; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void reloadTable();

    bool m_isMMUnit = true;
    bool m_open = false;
    QLabel *m_name;
    SLImageView *m_arrow;
    QPointer<QWidget> m_content;
    QPointer<ClickCatcher> m_catcher;
    QListWidget *m_table = nullptr;
    std::function<void(bool)> m_selected;
};
