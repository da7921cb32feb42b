#pragma once

#include <QScrollArea>

// Scroll area of the picture grids: it scrolls by wheel only when it fills a
// window or page (isSystemLabelType); small grids in inspector rows hand the
// wheel on, so the panel around them scrolls.
class RecatanlyUseScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit RecatanlyUseScrollView(QWidget *parent = nullptr);

    bool isSystemLabelType() const { return m_isSystemLabelType; }
    void setIsSystemLabelType(bool v) { m_isSystemLabelType = v; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_isSystemLabelType = false;
};
