#pragma once

#include <QScrollArea>

// Scroll area of panels whose scrolling must not close open drop-down lists:
// it never posts the scroll notification, whatever the panel asks.
class PropertyScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit PropertyScrollView(QWidget *parent = nullptr);
};
