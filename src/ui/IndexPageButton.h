#pragma once

#include <QPushButton>

// The start page's tile button: a hand pointer over it, the arrow elsewhere.
class IndexPageButton : public QPushButton {
    Q_OBJECT
public:
    explicit IndexPageButton(QWidget *parent = nullptr);
};
