#pragma once

#include <QScrollArea>

// Scroll area of the drop-down lists: a font menu gets slim visible scrollers
// on its own background, every other list shows no scrollers at all.
class BaseScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit BaseScrollView(bool isFontMenu, QWidget *parent = nullptr);

    bool isFontMenu() const { return m_isFontMenu; }

private:
    bool m_isFontMenu;
};
