#pragma once

#include <QMainWindow>

// The single main window. The launch sequence fills it with the document
// tabs; for now it is the empty frame with its title.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};
