#pragma once

#include <QAbstractButton>
#include <QColor>

// On/off switch of the panels and dialogs, read and written as `checked`.
// A mixed state reads as checked. Toggles by click and by Space.
class WdSwitch : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Off, On, Mixed };

    explicit WdSwitch(QWidget *parent = nullptr);

    bool checked() const { return m_state != State::Off; }
    void setChecked(bool on);
    State state() const { return m_state; }
    void setState(State state);

    // Kept for the panels that set them; the switch draws with the theme.
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &c) { m_tintColor = c; }
    QColor disabledBorderColor() const { return m_disabledBorderColor; }
    void setDisabledBorderColor(const QColor &c) { m_disabledBorderColor = c; }

    QSize sizeHint() const override { return QSize(32, 18); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    State m_state = State::Off;
    QColor m_tintColor;
    QColor m_disabledBorderColor;
};
