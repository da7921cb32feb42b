#pragma once

#include <QWidget>
#include <functional>

class ActionTextView;
class WdSwitch;

// A row of the text panel's spacing and stretch controls: an icon of its
// kind and one control, made on first show or on the first value pushed in,
// whichever comes first.
class StretchRowView : public QWidget {
    Q_OBJECT
public:
    int type() const { return m_type; }

protected:
    StretchRowView(int type, QWidget *parent);
    virtual void setUpView() = 0;
    virtual QString iconName() const = 0;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    int m_type;
};

// Character spacing (kind 0) or line spacing (kind 1) of a text, in points:
// an icon and a stepper field from 0 to 200; pushing a value never reports.
class StretchMarginView : public StretchRowView {
    Q_OBJECT
public:
    explicit StretchMarginView(int type, QWidget *parent = nullptr);
    double counter() const { return m_counter; }
    void setCounter(double value);
    void setEditCallBack(std::function<void(double)> block) { m_editCallBack = std::move(block); }
    ActionTextView *rowHeightView() const { return m_rowHeightView; }
    bool isBuilt() const { return m_rowHeightView != nullptr; }

protected:
    void setUpView() override;
    QString iconName() const override;

private:
    double m_counter = 0;
    std::function<void(double)> m_editCallBack;
    ActionTextView *m_rowHeightView = nullptr;
};

// Character width (kind 0) or height (kind 1) stretch: an icon and a switch.
class StretchTextMenuView : public StretchRowView {
    Q_OBJECT
public:
    explicit StretchTextMenuView(int type, QWidget *parent = nullptr);
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void setCheckCallBack(std::function<void(bool)> block) { m_checkCallBack = std::move(block); }
    WdSwitch *mySwitch() const { return m_switch; }
    bool isBuilt() const { return m_switch != nullptr; }

protected:
    void setUpView() override;
    QString iconName() const override;

private:
    bool m_isOn = false;
    std::function<void(bool)> m_checkCallBack;
    WdSwitch *m_switch = nullptr;
};
