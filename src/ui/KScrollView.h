#pragma once

#include <QScrollArea>

// Plain grey scroll area.
class KScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit KScrollView(QWidget *parent = nullptr);
};
