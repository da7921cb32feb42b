#pragma once

#include <QWidget>
#include <functional>

class ActionTextView;
class WdSwitch;

// Character spacing (kind 0) or line spacing (kind 1) of a text, in points:
// an icon and a stepper field from 0 to 200. Built on first show or on the
// first value pushed in, whichever comes first; pushing never reports.
class StretchMarginView : public QWidget {
    Q_OBJECT
public:
    explicit StretchMarginView(int type, QWidget *parent = nullptr);
    int type() const { return m_type; }
    double counter() const { return m_counter; }
    void setCounter(double value);
    void setEditCallBack(std::function<void(double)> block) { m_editCallBack = std::move(block); }
    ActionTextView *rowHeightView() const { return m_rowHeightView; }
    bool isBuilt() const { return m_rowHeightView != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpView();
    int m_type;
    double m_counter = 0;
    std::function<void(double)> m_editCallBack;
    ActionTextView *m_rowHeightView = nullptr;
};

// Character width (kind 0) or height (kind 1) stretch: an icon and a switch.
class StretchTextMenuView : public QWidget {
    Q_OBJECT
public:
    explicit StretchTextMenuView(int type, QWidget *parent = nullptr);
    int type() const { return m_type; }
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void setCheckCallBack(std::function<void(bool)> block) { m_checkCallBack = std::move(block); }
    WdSwitch *mySwitch() const { return m_switch; }
    bool isBuilt() const { return m_switch != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpView();
    int m_type;
    bool m_isOn = false;
    std::function<void(bool)> m_checkCallBack;
    WdSwitch *m_switch = nullptr;
};
