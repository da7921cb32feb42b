#pragma once

#include <QPushButton>

// Invisible hit button of the segmented controls; isSelected is the owner's flag.
class SLButton : public QPushButton {
    Q_OBJECT
public:
    explicit SLButton(QWidget *parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isSelected = false;
};
