#pragma once
// The program with its window, as main() launches it, and large label files
// written by the label's own save, for the benchmarks of large labels.
#include "app/widgets/AppDelegate.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "document/WdRect.h"
#include "document_window/HomePageVC.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace biglabel {

// Runs the window's loop until `done` holds (or `limitMs` has passed).
inline bool runUntil(const std::function<bool()> &done, qint64 limitMs = 60000)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

// Lets queued work and repaints run out.
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A label file written by the label's own save: `count` texts, each
// `chars` characters long, in rows of 20 small boxes from the top or, with
// `spread`, in ten rows of ten over the whole label.
inline QString labelFile(const QString &name, int count, qsizetype chars, bool spread = false)
{
    const QString path = TestEnv::freshHome() + QStringLiteral("/") + name + QStringLiteral(".kvl");
    auto label = WdLabel::initWithName(name, QString(), 100, 150, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < count; ++i) {
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = spread ? WdRect::rectWithX(2 + (i % 10) * 9.6, 2 + (i / 10 % 10) * 14.6, 9, 4)
                                   : WdRect::rectWithX(2 + (i % 20) * 4.8, 2 + (i / 20) % 140, 4.5, 0.9);
        text->setRect(r);
        text->setTranRect(r);
        QString content = QStringLiteral("Element %1 ").arg(i);
        if (content.size() < chars)
            content += QString(chars - content.size(), u'w');
        text->setContent(content);
        text->setIsCreated(true);
        label->addChild(text);
    }
    bool written = false;
    label->saveInfoToPath(path, [&](bool, const QString &) { written = true; });
    runUntil([&] { return written; }, 600000);
    MenuHelper::shared().setEditLabel(nullptr);
    return path;
}

// The program with its window, and labels opened from the desktop.
class Program {
public:
    Program()
    {
        // A home of its own; the label files stay in theirs.
        TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        m_app = std::make_unique<AppDelegate>();
        m_app->applicationDidFinishLaunching();
        window()->resize(1400, 900);
        window()->show();
        window()->activateWindow();
        settle();
    }
    ~Program()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuHelper::shared().setEditLabel(nullptr);
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    MainWindow *window() const { return m_app->newaLabelwindow(); }
    KVTabVC *tabs() const { return m_app->kvTabVC(); }
    // Opens the file into a tab and waits until the tab is there.
    HomePageVC *open(const QString &path, qint64 limitMs = 60000)
    {
        const int before = tabs()->documentCount();
        tabs()->openDocument(path);
        if (!runUntil([&] { return tabs()->documentCount() > before; }, limitMs))
            return nullptr;
        HomePageVC *page = tabs()->pageAt(before + 1);
        settle();
        return page;
    }

private:
    std::unique_ptr<AppDelegate> m_app;
};

} // namespace biglabel
