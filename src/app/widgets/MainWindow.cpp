#include "app/widgets/MainWindow.h"

#include <QPalette>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tabrino"));
    setObjectName(QStringLiteral("MainWindow"));
    // Dark theme: window background "#484852".
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x48, 0x48, 0x52));
    setPalette(pal);
    setAutoFillBackground(true);
    resize(1100, 720);
}
