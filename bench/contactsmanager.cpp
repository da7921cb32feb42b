/*
 * Benchmarks of the contacts manager window on a local list of 5,000 contacts. ManagerFixture
 * resets the shared contacts tool, fills it with one list, opens ManagingContactsTabVC and waits
 * for the lists page to fill. The benchmarks then drive that page: choosing the list again, typing
 * into the search field, and ticking and deleting 500 contacts while counting reload
 * notifications.
 */
#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "contacts/widgets/ManagingContactsVC.h"
#include "contacts/widgets/SearchContactView.h"
#include "contacts/widgets/ContactsDialogs.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

// The contacts manager on a local list of 5,000 contacts. Budgets: grouping
// and showing the lists page under 200 ms, a search keystroke under 50 ms,
// and deleting 500 ticked contacts ending in one refresh.

namespace {

struct ManagerFixture {
    std::unique_ptr<ManagingContactsTabVC> window;
    std::shared_ptr<AddressGroupModel> list;

    ManagerFixture()
    {
        TestEnv::freshHome();
        ManagingContactsTool::resetShared();
        fill();
        window = std::make_unique<ManagingContactsTabVC>();
        window->show();
        // The wait is for more than 5,000 rows because the page's rows also include section
        // headers; after 5 s the fixture carries on whether or not the page has filled.
        QTest::qWaitFor([&] { return window->listsPage()->dataSourceArray().size() > 5000; }, 5000);
    }
    ~ManagerFixture()
    {
        // The window goes before the shared tool is reset.
        window.reset();
        ManagingContactsTool::resetShared();
    }
    void fill()
    {
        list = std::make_shared<AddressGroupModel>();
        list->idField = 1;
        list->groupName = QStringLiteral("Many");
        for (int i = 1; i <= 5000; ++i) {
            auto c = std::make_shared<AddressModel>();
            c->idField = i;
            c->groupId = 1;
            // The first letter cycles by i % 26, so contact 27 becomes "Bontact 27, 27 Long
            // Street, Some Town 1", spreading the names over 26 leading letters.
            c->address = QStringLiteral("%1ontact %2, %3 Long Street, Some Town %4")
                             .arg(QChar(u'A' + i % 26)).arg(i).arg(i % 97).arg(i % 13);
            list->addressesArray().append(c);
        }
        ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{list});
    }
    ManagingContactsVC &page() { return *window->listsPage(); }
};

} // namespace

static void BM_ManagerChooseList(benchmark::State &state)
{
    ManagerFixture f;
    for (auto _ : state) {
        f.page().chooseList(f.list);
        // Processing events inside the timing includes the queued work the choice triggers.
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(f.page().dataSourceArray().size());
}
BENCHMARK(BM_ManagerChooseList)->Unit(benchmark::kMillisecond);

static void BM_ManagerSearchKeystroke(benchmark::State &state)
{
    ManagerFixture f;
    QLineEdit *field = f.page().searchView()->searchTextFiled();
    int typed = 0;
    for (auto _ : state) {
        // Clearing on every other step makes the field alternate between "C" and "CC".
        if (typed++ % 2 == 0)
            field->clear();
        // Shift with C types an upper-case C, the case of the generated names' leading letters.
        QTest::keyClick(field, Qt::Key_C, Qt::ShiftModifier);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ManagerSearchKeystroke)->Unit(benchmark::kMillisecond);

// Ticks 500 contacts and deletes them; the page refreshes once.
static void BM_ManagerDelete500(benchmark::State &state)
{
    int refreshes = 0;
    for (auto _ : state) {
        // Building the fixture and ticking are left out of the timing; a new fixture each
        // iteration restores the 500 contacts the last one deleted.
        state.PauseTiming();
        ManagerFixture f;
        // Row 0 is skipped and header rows are not ticked; the loop stops at 500 ticks or at the
        // last row.
        for (int row = 1, ticked = 0; ticked < 500 && row < f.page().dataSourceArray().size(); ++row)
            if (!f.page().dataSourceArray()[row]->isSectionHeader) {
                f.page().check(row);
                ++ticked;
            }
        int reloads = 0;
        QObject observer;
        // The observer counts every reload notification posted while the deletion runs.
        NotificationCenter::shared().addObserver(&observer, QStringLiteral("SLReloadAddressNotic"),
                                                 [&](const Notification &) { ++reloads; });
        state.ResumeTiming();
        f.page().clickDelBtn();
        f.page().delToolView()->clickDelListBtn();
        // Timing ends at the first reload, or after 5 s if none arrives.
        QTest::qWaitFor([&] { return reloads > 0; }, 5000);
        state.PauseTiming();
        // What the deletion handed back is in the posted events: a second
        // refresh would be counted here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Only the last iteration's count survives into the refreshes counter.
        refreshes = reloads;
        // The observer is removed before it goes out of scope at the end of the iteration.
        NotificationCenter::shared().removeObserver(&observer, QStringLiteral("SLReloadAddressNotic"));
        state.ResumeTiming();
    }
    state.counters["refreshes"] = refreshes;
}
BENCHMARK(BM_ManagerDelete500)->Unit(benchmark::kMillisecond)->Iterations(3);
