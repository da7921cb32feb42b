#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// Outline preview of a label: an ellipse or circle for the round shapes,
// and dashed lines marking the strip along the label's edges that the
// connected printer cannot print. It only draws; its owners set the values.
class WdMaskToBoundsTypeView : public QWidget {
    Q_OBJECT
public:
    explicit WdMaskToBoundsTypeView(QWidget *parent = nullptr);

    qint64 makeToBoundsType() const { return m_shape; }
    void setMakeToBoundsType(qint64 v);
    double leftBlank() const { return m_leftBlank; }
    void setLeftBlank(double v);
    double rightBlank() const { return m_rightBlank; }
    void setRightBlank(double v);
    double widthMM() const { return m_widthMM; }
    void setWidthMM(double v);
    double heightMM() const { return m_heightMM; }
    void setHeightMM(double v);
    // 1 vertical; anything else horizontal.
    qint64 labelDirectionType() const { return m_direction; }
    void setLabelDirectionType(qint64 v);
    // Fill of the label face under the outline (none for the round shapes).
    void setFaceColor(const std::optional<QColor> &c);
    void setCornerRadius(double r);

    // The unprintable margin in millimetres for the connected printer.
    double unprintableMargin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_shape = 0;
    double m_leftBlank = 0;
    double m_rightBlank = 0;
    double m_widthMM = 0;
    double m_heightMM = 0;
    qint64 m_direction = 0;
    std::optional<QColor> m_face;
    double m_radius = 0;
};
