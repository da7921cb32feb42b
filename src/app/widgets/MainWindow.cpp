/*
 * Builds the window's content column: a fixed 20-high strip holding the painted logo, above a
 * stretch that setKvTabVC later swaps for the tabs. Sizes come from the screen resolution and are
 * kept inside the screen's available area twice, once before showing with a guessed title bar and
 * again after showing with the real frame. Closing is handed to whatever listens for
 * closeRequested.
 */
#include "app/widgets/MainWindow.h"

#include "app/widgets/KVTabVC.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {
// Paints the LOGO image stretched over its whole rectangle; resizeEvent gives it its place in the
// strip.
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
    // Below 129 the resolution is divided by 93, from 129 on by 129, and sizes scale by 1.5 over
    // that ratio: 93 gives a factor of 1.5 and 1440 by 870, while 186 gives about 1.04 and about
    // 998 by 603.
    const double q = dpi < 129 ? double(float(dpi) / 93.0f) : double(float(dpi) / 129.0f);
    const double f = 1.5 / q;
    return QSizeF(960 * f, 580 * f);
}

QSizeF MainWindow::minimumSizeForDpi(int dpi)
{
    // The minimum always divides by 93: 93 gives 1152 by 652.5, and 186 gives 576 by 326.25.
    const double g = 1.5 / double(float(dpi) / 93.0f);
    return QSizeF(768 * g, 435 * g);
}

void MainWindow::applyGeometry(int dpi)
{
    resize(contentSizeForDpi(dpi).toSize());
    setMinimumSize(minimumSizeForDpi(dpi).toSize());
    fitToScreen(true);
}

void MainWindow::fitToScreen(bool centre)
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    // The window manager's frame counts too: known once shown, before that
    // a title bar's worth is kept free.
    QMargins frame(0, 40, 0, 0);
    if (isVisible() && windowHandle())
        frame = QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    // Room is the available area less the frame, kept at least 1 by 1; the minimum is lowered
    // first so that shrinking to the room is not refused.
    const QSize room = avail.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    setMinimumSize(minimumSize().boundedTo(room));
    const QSize size = this->size().boundedTo(room);
    if (size != this->size())
        resize(size);
    QRect outer(QPoint(), size.grownBy(frame));
    if (centre)
        outer.moveCenter(avail.center());
    else
        outer.moveTopLeft(frameGeometry().topLeft());
    // std::max keeps the clamp's upper bound from falling below its lower one when the window is
    // wider than the screen, which then pins it to the left; with 1920 available and a 1000-wide
    // frame, the left lands between 0 and 920.
    outer.moveLeft(std::clamp(outer.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - outer.height())));
    move(outer.topLeft());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // With the real frame known, the whole window is kept on the screen.
    QMetaObject::invokeMethod(this, [this] { fitToScreen(false); }, Qt::QueuedConnection);
}

void MainWindow::setKvTabVC(KVTabVC *tabs)
{
    m_tabs = tabs;
    // Index 1 holds the constructor's stretch only on the first call, so this expects to be called
    // once.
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
    // The logo sits 4 from the top, with its left at half of the width less 119, truncated: a
    // 1100-wide window puts it at 490.
    m_logo->setGeometry(int((width() - 119) / 2.0), 4, 144, 12);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The save check decides; it quits the application itself.
    event->ignore();
    emit closeRequested();
}
