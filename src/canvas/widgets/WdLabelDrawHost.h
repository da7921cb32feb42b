#pragma once

#include <QWidget>

class WdLabel;
class WdLabelDrawView;

// A plain host for the overlay until the canvas exists: it places the label
// with a margin at a zoom, answers the editor questions of the label (edit
// mode 2, multi-select mode, zoom) and fills itself with the overlay.
class WdLabelDrawHost : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int editMode READ editMode)
    Q_PROPERTY(bool isMultiple READ isMultiple WRITE setIsMultiple)
    Q_PROPERTY(double scaleTimes READ scaleTimes WRITE setScaleTimes)
public:
    explicit WdLabelDrawHost(WdLabel *label, double scaleTimes = 1.0, QWidget *parent = nullptr);
    ~WdLabelDrawHost() override;

    int editMode() const { return 2; }
    bool isMultiple() const { return m_isMultiple; }
    void setIsMultiple(bool v) { m_isMultiple = v; }
    Q_INVOKABLE void openMultiple() { m_isMultiple = true; }
    // Ends multi-select mode, deselects everything and redraws.
    Q_INVOKABLE void closeMultiple();
    double scaleTimes() const { return m_scaleTimes; }
    void setScaleTimes(double v);
    WdLabelDrawView *overlay() const { return m_overlay; }
    // Margin around the label (points).
    static constexpr int kMargin = 20;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    WdLabel *m_label;
    WdLabelDrawView *m_overlay;
    bool m_isMultiple = false;
    double m_scaleTimes = 1.0;
};
