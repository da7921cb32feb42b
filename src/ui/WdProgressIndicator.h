#pragma once

#include <QWidget>

// A thin horizontal progress bar: a light track over the whole width and the
// done part in blue, three device pixels thick at any scale.
class WdProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit WdProgressIndicator(QWidget *parent = nullptr);

    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    double minValue() const { return m_min; }
    void setMinValue(double value) { m_min = value; }
    double maxValue() const { return m_max; }
    void setMaxValue(double value);

    // Line thickness in points for a device pixel ratio.
    static double lineWidthFor(double devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    double m_min = 0;
    double m_max = 100;
};
