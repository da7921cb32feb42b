/*
 * Builds one fixture and times three operations on the address book cell of its panel. The fixture
 * fills the shared contacts tool with a single list of 5,000 contacts, makes a label with one
 * address element, selects that element, and shows the panel filled from the label. Each benchmark
 * makes its own fixture, and the fixture's destructor clears the shared tool and the edit label
 * again.
 */
#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/SearchContactView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "label/WdLabel.h"
#include "panels/SLAddressPropertyVC.h"
#include "platform/UndoManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

// The address panel on the key address element of a label bound to a list
// of 5,000 contacts. Budgets: a tick (the "contacts" write and the rebuild
// of the records) and a search keystroke under 50 ms; the section's reload
// with every row measured under 200 ms.
namespace {
struct BookFixture {
    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WdAddress> address;
    std::unique_ptr<SLAddressPropertyVC> panel;

    BookFixture()
    {
        // The shared tool is cleared first, so only this one list is there when the panel loads.
        ManagingContactsTool::resetShared();
        auto list = std::make_shared<AddressGroupModel>();
        list->idField = 1;
        list->groupName = QStringLiteral("Many");
        for (int i = 1; i <= 5000; ++i) {
            auto c = std::make_shared<AddressModel>();
            c->idField = i;
            c->groupId = 1;
            // The street and town numbers use i modulo 97 and 13, so the rows also differ apart
            // from their leading number.
            c->address = QStringLiteral("Contact %1, %2 Long Street, Some Town %3").arg(i).arg(i % 97).arg(i % 13);
            list->addressesArray().append(c);
        }
        ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{list});
        label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        SLAddress settings;
        address = std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
        label->selectChild(address);
        panel = std::make_unique<SLAddressPropertyVC>();
        panel->resize(234, 900);
        panel->show();
        // The panel is on screen before it is filled from the label.
        QTest::qWaitForWindowExposed(panel.get());
        panel->showArrayProperty(label.get());
    }
    ~BookFixture()
    {
        // The panel goes first, while the edit label it was filled from is still set.
        panel.reset();
        MenuHelper::shared().setEditLabel(nullptr);
        ManagingContactsTool::resetShared();
    }
    AddressBookCell &book() { return *panel->addressBookCell(); }
};
} // namespace

static void BM_AddressTick(benchmark::State &state)
{
    BookFixture f;
    UndoManager &history = *f.label->undoManagerMain();
    // The row number runs from 1 to 4000 and then starts again: after 4000, 4000 % 4000 + 1 gives
    // 1, and after 1 it gives 2.
    int row = 1;
    for (auto _ : state) {
        f.book().check(row);
        // Closing the undo event each time makes every tick a record of its own.
        history.endEvent();
        row = row % 4000 + 1;
    }
    // This reads the label's page count once all the ticks have run.
    state.counters["records"] = double(f.label->maxPageNumber());
}
BENCHMARK(BM_AddressTick)->Unit(benchmark::kMillisecond);

static void BM_AddressSearchKeystroke(benchmark::State &state)
{
    BookFixture f;
    QLineEdit *field = f.book().searchContactView()->searchTextFiled();
    int typed = 0;
    for (auto _ : state) {
        // Back to the whole list now and then, so every step narrows 5,000 rows.
        if (typed++ % 2 == 0)
            field->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ShiftModifier);
        // Events queued by the keystroke run inside the timed iteration.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AddressSearchKeystroke)->Unit(benchmark::kMillisecond);

static void BM_AddressBookReload(benchmark::State &state)
{
    BookFixture f;
    // This is the single 5,000-contact list the fixture put into the shared tool.
    const auto list = ManagingContactsTool::shareInstance().groupArray()->first();
    for (auto _ : state) {
        f.book().chooseList(list);
        // repaint paints at once, so the paint is counted in the time.
        f.panel->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AddressBookReload)->Unit(benchmark::kMillisecond);
