#include "app/widgets/MainWindow.h"

#include "app/widgets/KVTabVC.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {
class LogoView : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("LOGO"));
    }
};
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tabrino"));
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(UiImage::icon(QStringLiteral("LOGO")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel);
    setPalette(pal);
    setAutoFillBackground(true);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("content"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new QWidget(central);
    m_strip->setObjectName(QStringLiteral("titleStrip"));
    m_strip->setFixedHeight(20);
    m_logo = new LogoView(m_strip);
    m_logo->setObjectName(QStringLiteral("logo"));
    layout->addWidget(m_strip);
    layout->addStretch(1);
    setCentralWidget(central);
    resize(1100, 720);
}

QSizeF MainWindow::contentSizeForDpi(int dpi)
{
    const double q = dpi < 129 ? double(float(dpi) / 93.0f) : double(float(dpi) / 129.0f);
    const double f = 1.5 / q;
    return QSizeF(960 * f, 580 * f);
}

QSizeF MainWindow::minimumSizeForDpi(int dpi)
{
    const double g = 1.5 / double(float(dpi) / 93.0f);
    return QSizeF(768 * g, 435 * g);
}

void MainWindow::applyGeometry(int dpi)
{
    QSize content = contentSizeForDpi(dpi).toSize();
    QSize minimum = minimumSizeForDpi(dpi).toSize();
    // Never larger than the screen can show.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        content = content.boundedTo(avail.size());
        minimum = minimum.boundedTo(avail.size());
        resize(content);
        move(avail.center() - QPoint(content.width() / 2, content.height() / 2));
    } else {
        resize(content);
    }
    setMinimumSize(minimum);
}

void MainWindow::setKvTabVC(KVTabVC *tabs)
{
    m_tabs = tabs;
    auto *layout = static_cast<QVBoxLayout *>(centralWidget()->layout());
    // The tabs take the place of the stretch under the strip.
    if (QLayoutItem *stretch = layout->takeAt(1))
        delete stretch;
    layout->addWidget(tabs, 1);
    tabs->setKvWindow(this);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_logo->setGeometry(int((width() - 119) / 2.0), 4, 144, 12);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The save check decides; it quits the application itself.
    event->ignore();
    emit closeRequested();
}
