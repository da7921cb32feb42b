#include "context/MenuHelper.h"
#include "panels/widgets/DateFormatLists.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"

#include <QApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

// Builds the date format menu of a panel row and opens it, painted.
void openDateMenu(QWidget &host)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    auto *menu = new SLDateAndTimeMenuView(
        DateFormatLists::entries(DateFormatLists::Kind::ShortDate, std::nullopt, now),
        DateFormatLists::entries(DateFormatLists::Kind::LongDate, std::nullopt, now), QString(), &host);
    menu->setGeometry(12, 12, 210, 24);
    menu->show();
    menu->downbtn();
    host.repaint();
    delete menu;
}

} // namespace

// Opening the format menu the first time in a process: the ICU forms of the
// interface language are searched, then the list is built and painted.
// Budget: 100 ms.
static void BM_DateFormatMenuFirstOpen(benchmark::State &state)
{
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    QWidget host;
    host.resize(234, 700);
    host.show();
    for (auto _ : state) {
        state.PauseTiming();
        DateFormatLists::resetForTesting();
        state.ResumeTiming();
        openDateMenu(host);
    }
}
BENCHMARK(BM_DateFormatMenuFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every later opening, by any panel: the forms come from the cache.
// Budget: one 16 ms frame.
static void BM_DateFormatMenuLaterOpen(benchmark::State &state)
{
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    QWidget host;
    host.resize(234, 700);
    host.show();
    openDateMenu(host);
    for (auto _ : state)
        openDateMenu(host);
}
BENCHMARK(BM_DateFormatMenuLaterOpen)->Unit(benchmark::kMillisecond);

// One month step of the open calendar, repainted. Budget: one 16 ms frame.
static void BM_CalendarMonthStep(benchmark::State &state)
{
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    LXMCalendarView calendar;
    calendar.show();
    calendar.setupWithMonthDateComponents(2026, 3);
    for (auto _ : state) {
        calendar.nextAction();
        calendar.repaint();
    }
}
BENCHMARK(BM_CalendarMonthStep)->Unit(benchmark::kMillisecond);
