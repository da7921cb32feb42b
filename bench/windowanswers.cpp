// How long the real window keeps a user waiting with large labels: the
// program's window shown and exposed on an X server, painting as it does for
// a user, while another thread asks it something every 10 ms. Each benchmark
// reports the longest gap between two answers of the window's loop (target:
// under a second), the canvas's paints meanwhile and the pixels they
// covered, and the load of the machine (one-minute average).
//
// Needs an X server:
//   QT_QPA_PLATFORM=xcb DISPLAY=:NN build/bench/bench_windowanswers
#include "BigLabelProgram.h"
#include "canvas/widgets/WdLabelDrawView.h"

#include <QFile>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using biglabel::labelFile;
using biglabel::Program;
using biglabel::runUntil;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Another thread posts a question to the window's thread every 10 ms; the
// window's loop answers each when it comes back to it. The longest gap
// between two answers is how long the window could not answer anybody.
class WindowAnswers {
public:
    WindowAnswers()
    {
        m_lastAnswer = Clock::now();
        // The asker runs its own loop: a timer there posts the questions.
        auto *timer = new QTimer;
        timer->setInterval(10);
        timer->moveToThread(&m_asker);
        QObject::connect(timer, &QTimer::timeout, timer, [this] {
            const Clock::time_point asked = Clock::now();
            QMetaObject::invokeMethod(
                &m_receiver,
                [this, asked] {
                    const Clock::time_point now = Clock::now();
                    m_longestGap = std::max(m_longestGap, std::chrono::duration<double, std::milli>(now - m_lastAnswer).count());
                    m_longestWait = std::max(m_longestWait, std::chrono::duration<double, std::milli>(now - asked).count());
                    m_lastAnswer = now;
                },
                Qt::QueuedConnection);
        });
        QObject::connect(&m_asker, &QThread::started, timer, qOverload<>(&QTimer::start));
        QObject::connect(&m_asker, &QThread::finished, timer, &QObject::deleteLater);
        m_asker.start();
    }
    ~WindowAnswers()
    {
        m_asker.quit();
        m_asker.wait();
        // Questions still queued go unanswered.
        QCoreApplication::removePostedEvents(&m_receiver);
    }
    WindowAnswers(const WindowAnswers &) = delete;
    WindowAnswers &operator=(const WindowAnswers &) = delete;
    double longestGapMs() const { return m_longestGap; }
    double longestWaitMs() const { return m_longestWait; }

private:
    QObject m_receiver;
    QThread m_asker;
    Clock::time_point m_lastAnswer;
    double m_longestGap = 0;
    double m_longestWait = 0;
};

// The canvas's paints: how many, the pixels they covered, and when the last
// one came.
class CanvasPaints : public QObject {
public:
    explicit CanvasPaints(QWidget *canvas)
        : m_canvas(canvas)
    {
        if (canvas)
            canvas->installEventFilter(this);
        m_last = Clock::now();
    }
    ~CanvasPaints() override
    {
        if (m_canvas)
            m_canvas->removeEventFilter(this);
    }
    void reset()
    {
        m_count = 0;
        m_pixels = 0;
    }
    int count() const { return m_count; }
    double megaPixels() const { return double(m_pixels) / 1e6; }
    double msSinceLast() const { return msSince(m_last); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_canvas && event->type() == QEvent::Paint) {
            ++m_count;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                m_pixels += qint64(r.width()) * r.height();
            m_last = Clock::now();
        }
        return false;
    }

private:
    QPointer<QWidget> m_canvas;
    int m_count = 0;
    qint64 m_pixels = 0;
    Clock::time_point m_last;
};

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readLine().split(' ').value(0).toDouble();
}

bool onScreen(benchmark::State &state)
{
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        return true;
    state.SkipWithError("needs the window on an X server: QT_QPA_PLATFORM=xcb and DISPLAY");
    return false;
}

// Runs the window's loop until the canvas has not painted for `quietMs`
// and `atLeastMs` have passed since `since`.
void runUntilQuiet(const CanvasPaints &paints, Clock::time_point since, double atLeastMs, double quietMs = 1000)
{
    runUntil([&] { return msSince(since) >= atLeastMs && paints.msSinceLast() >= quietMs; }, 600000);
}

// Opens the label and waits until the window has shown it and is quiet.
HomePageVC *openShown(Program &program, const QString &path, benchmark::State &state)
{
    if (!QTest::qWaitForWindowExposed(program.window())) {
        state.SkipWithError("the window was not shown");
        return nullptr;
    }
    HomePageVC *page = program.open(path, 600000);
    if (!page) {
        state.SkipWithError("the label did not open");
        return nullptr;
    }
    CanvasPaints paints(page->findChild<WdLabelDrawView *>());
    runUntilQuiet(paints, Clock::now(), 1000);
    return page;
}

void reportCommon(benchmark::State &state, const WindowAnswers &answers, const CanvasPaints &paints)
{
    state.counters["longestGapMs"] = answers.longestGapMs();
    state.counters["longestWaitMs"] = answers.longestWaitMs();
    state.counters["canvasPaints"] = paints.count();
    state.counters["paintedMpx"] = paints.megaPixels();
    state.counters["load"] = loadAverage();
}

} // namespace

// Ctrl+A, then one arrow key, on a label of 20,000 texts shown whole in the
// window. Besides the common counters: the paints of the canvas after the
// arrow and the pixels they covered.
static void BM_WindowSelectAllAndNudge20k(benchmark::State &state)
{
    if (!onScreen(state))
        return;
    const QString path = labelFile(QStringLiteral("many"), 20000, 0);
    Program program;
    HomePageVC *page = openShown(program, path, state);
    if (!page)
        return;
    int round = 0;
    for (auto _ : state) {
        WdLabel *label = page->editLabel();
        CanvasPaints paints(page->findChild<WdLabelDrawView *>());
        WindowAnswers answers;
        const Clock::time_point start = Clock::now();
        QTest::keyClick(program.window(), Qt::Key_A, Qt::ControlModifier);
        runUntilQuiet(paints, start, 0, 500);
        const int selectPaints = paints.count();
        paints.reset();
        QWidget *focus = QApplication::focusWidget();
        const Clock::time_point nudged = Clock::now();
        QTest::keyClick(focus ? focus : program.window(), round++ % 2 ? Qt::Key_Left : Qt::Key_Right);
        runUntilQuiet(paints, nudged, 3000);
        state.counters["selected"] = double(label->selectedChildren().size());
        state.counters["selectPaints"] = selectPaints;
        reportCommon(state, answers, paints);
        state.PauseTiming();
        label->deselectAllChildren();
        label->reloadDraw({});
        runUntilQuiet(paints, Clock::now(), 0, 500);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowSelectAllAndNudge20k)->Unit(benchmark::kMillisecond)->Iterations(2);

// Save of a label of 105 MB (100 texts of 1 MiB) to its own file, as Save
// does it, with the save's progress shown over the window.
static void BM_WindowSave105MB(benchmark::State &state)
{
    if (!onScreen(state))
        return;
    const QString path = labelFile(QStringLiteral("heavy"), 100, qsizetype(1) << 20, true);
    Program program;
    HomePageVC *page = openShown(program, path, state);
    if (!page)
        return;
    for (auto _ : state) {
        page->editLabel()->setNeedSave(true);
        CanvasPaints paints(page->findChild<WdLabelDrawView *>());
        WindowAnswers answers;
        const Clock::time_point start = Clock::now();
        bool saved = false;
        page->saveLabelSelf([&] { saved = true; });
        if (!runUntil([&] { return saved; }, 600000)) {
            state.SkipWithError("the save did not finish");
            break;
        }
        state.counters["saveMs"] = msSince(start);
        runUntilQuiet(paints, start, 0, 500);
        reportCommon(state, answers, paints);
    }
    state.counters["fileMB"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(BM_WindowSave105MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opening a label whose one text is `range(0)` MiB long, from the hand-over
// to the desktop until the window is quiet with the text shown (the text
// first shows as the tab comes; the paints counted are those after it).
static void BM_WindowOpenOneLongText(benchmark::State &state)
{
    if (!onScreen(state))
        return;
    const QString path = labelFile(QStringLiteral("long"), 1, qsizetype(state.range(0)) << 20);
    Program program;
    if (!QTest::qWaitForWindowExposed(program.window())) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        WindowAnswers answers;
        const Clock::time_point start = Clock::now();
        HomePageVC *page = program.open(path, 600000);
        if (!page) {
            state.SkipWithError("the label did not open");
            break;
        }
        state.counters["tabMs"] = msSince(start);
        CanvasPaints paints(page->findChild<WdLabelDrawView *>());
        runUntilQuiet(paints, Clock::now(), 3000);
        state.counters["openMs"] = msSince(start);
        reportCommon(state, answers, paints);
        state.PauseTiming();
        program.tabs()->closeTab(program.tabs()->documentCount());
        biglabel::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpenOneLongText)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
