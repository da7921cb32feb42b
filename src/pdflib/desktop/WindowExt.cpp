#include "pdflib/desktop/WindowExt.h"

#include "platform/UserDefaults.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace WindowController {

namespace {

// How far each cascaded window lies from the one before, when the window
// system does not tell the height of a title bar.
constexpr int kCascadeStep = 22;

// The next point a window under the name cascades from, and the window
// that owns the name now.
QHash<QString, QPoint> &cascadePoints()
{
    static QHash<QString, QPoint> points;
    return points;
}
QHash<QString, QPointer<QWidget>> &nameOwners()
{
    static QHash<QString, QPointer<QWidget>> owners;
    return owners;
}

std::optional<QRect> storedFrame(const QString &name)
{
    const QVariantList list = UserDefaults::standard().objectForKey(frameDefaultsKey(name)).toList();
    if (list.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = list[i].toInt(&ok);
        if (!ok)
            return {};
    }
    const QRect frame(v[0], v[1], v[2], v[3]);
    if (frame.width() <= 0 || frame.height() <= 0)
        return {};
    // A frame from a screen that is gone is not restored.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return frame;
    }
    return {};
}

// Stores the window's geometry under the name a moment after it last moved
// or changed size, and when it is hidden.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget *window, QString name) : QObject(window), m_window(window), m_name(std::move(name))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(500);
        connect(&m_timer, &QTimer::timeout, this, &FrameKeeper::store);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                if (m_window->isVisible())
                    m_timer.start();
                break;
            case QEvent::Hide:
                store();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void store()
    {
        m_timer.stop();
        // The frame's corner (where move() puts a window) and the inside's size.
        const QRect g(m_window->frameGeometry().topLeft(), m_window->size());
        UserDefaults::standard().setObject(QVariantList{g.x(), g.y(), g.width(), g.height()}, frameDefaultsKey(m_name));
    }

    QWidget *m_window;
    QString m_name;
    QTimer m_timer;
};

// Puts the window's top-left corner at the point, inside the screen's free
// area (back to its top-left corner when it would run off), and gives the
// point the next window cascades from.
QPoint cascadeTopLeftFromPoint(QWidget *window, const QPoint &point)
{
    QPoint topLeft = point;
    if (QScreen *screen = QGuiApplication::screenAt(point)) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        if (topLeft.x() + size.width() > area.right() + 1 || topLeft.y() + size.height() > area.bottom() + 1)
            topLeft = area.topLeft();
    }
    window->move(topLeft);
    const int titleBar = window->geometry().y() - window->frameGeometry().y();
    const int step = titleBar > 0 ? titleBar : kCascadeStep;
    return topLeft + QPoint(step, step);
}

} // namespace

QString frameDefaultsKey(const QString &name)
{
    return QStringLiteral("WindowFrame ") + name;
}

void setWindowFrameAutosaveNameOrCascade(QWidget *window, const QString &name)
{
    if (!window || name.isEmpty())
        return;
    const std::optional<QPoint> stored = cascadePoints().contains(name) ? std::optional(cascadePoints().value(name))
                                                                         : std::nullopt;
    if (const auto frame = storedFrame(name)) {
        window->resize(frame->size());
        window->move(frame->topLeft());
    }
    QPointer<QWidget> &owner = nameOwners()[name];
    const bool taken = owner && owner != window;
    if (!taken && owner != window) {
        owner = window;
        new FrameKeeper(window, name);
    }
    const QPoint start = !taken || !stored ? window->pos() : *stored;
    cascadePoints()[name] = cascadeTopLeftFromPoint(window, start);
}

void beginSheetModalForWindow(QDialog *sheet, QWidget *parent, std::function<void(int)> completion)
{
    if (!sheet)
        return;
    if (parent)
        sheet->setParent(parent->window(), sheet->windowFlags());
    sheet->setWindowModality(Qt::WindowModal);
    if (completion)
        QObject::connect(sheet, &QDialog::finished, sheet, std::move(completion), Qt::SingleShotConnection);
    sheet->open();
}

void dismissSheet(QDialog *sheet, const QObject *sender)
{
    if (sheet)
        sheet->done(sender ? sender->property("tag").toInt() : 0);
}

} // namespace WindowController
