/*
 * Benchmarks of the address element and the local contacts store on one list of 5,000 contacts.
 * bigList builds the list. AddressLabel puts the list into the shared contacts tool, makes a new
 * label the edited label, creates an address element on it and prepares a ticked text naming
 * contacts 1 to 4,999. The tick and paging benchmarks start from that fixture, and the store
 * benchmark uses bigList alone.
 */
#include "contacts/ManagingContactsTool.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "support/TestEnv.h"
#include "util/CBArchiver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 5000;

std::shared_ptr<AddressGroupModel> bigList()
{
    auto g = std::make_shared<AddressGroupModel>();
    g->idField = 1;
    g->groupName = QStringLiteral("Customers");
    // Ids run from 1 to kContacts so the ids in the ticked text match idField; each address has
    // three lines, e.g. "Customer 7", "7 Long Street", "12345 Town".
    for (int i = 1; i <= kContacts; ++i) {
        auto c = std::make_shared<AddressModel>();
        c->idField = i;
        c->groupId = 1;
        c->address = QStringLiteral("Customer %1\n%1 Long Street\n12345 Town").arg(i);
        g->addressesArray().append(c);
    }
    return g;
}

// A label being edited with a key address element bound to 5,000 contacts,
// all but the last ticked.
struct AddressLabel {
    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WdAddress> element;
    QString ticked;

    AddressLabel()
    {
        TestEnv::freshHome();
        ManagingContactsTool::resetShared();
        // The list is installed before the element is created.
        ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{bigList()});
        label = WdLabel::initWithName(QStringLiteral("A"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        SLAddress settings;
        element = std::dynamic_pointer_cast<WdAddress>(
            label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
        // Builds "1,2,...,4999," with a trailing comma: every contact except the last.
        for (int i = 1; i < kContacts; ++i)
            ticked += QString::number(i) + u',';
    }
    // The edited-label pointer is cleared in the destructor body, before the members and so the
    // label itself are destroyed.
    ~AddressLabel()
    {
        MenuHelper::shared().setEditLabel(nullptr);
        ManagingContactsTool::resetShared();
    }
};

} // namespace

// One more tick on a list of 5,000: the contacts text grows and the label's
// contact block and record count are rebuilt.
static void BM_AddressTickAndBind(benchmark::State &state)
{
    AddressLabel fixture;
    for (auto _ : state) {
        // Each iteration binds twice, first to the 4,999 ticks and then to the text contactsWith
        // returns for the same ticks and kContacts.
        fixture.element->setContacts(fixture.ticked);
        fixture.element->setContacts(WdAddress::contactsWith(fixture.ticked, kContacts));
    }
    // The last bind in the loop is the contactsWith one, which is expected to leave 5,000 records.
    if (fixture.label->maxPageNumber() != kContacts)
        state.SkipWithError("the records do not follow the ticks");
    state.SetLabel("two binds per iteration");
}
BENCHMARK(BM_AddressTickAndBind)->Unit(benchmark::kMillisecond);

// Moving to another record of a label with 5,000 contact records.
static void BM_AddressPaging(benchmark::State &state)
{
    AddressLabel fixture;
    fixture.element->setContacts(fixture.ticked);
    int page = 1;
    for (auto _ : state) {
        // page % 4999 + 1 cycles through 1 to 4,999 and wraps back to 1 after 4,999.
        page = page % (kContacts - 1) + 1;
        fixture.label->jumpToPage(page, {});
    }
}
BENCHMARK(BM_AddressPaging)->Unit(benchmark::kMicrosecond);

// The local store of 5,000 contacts written and read back.
static void BM_ContactsStoreSaveAndLoad(benchmark::State &state)
{
    TestEnv::freshHome();
    const ManagingContactsTool::Lists lists{bigList()};
    for (auto _ : state) {
        const bool written = CBArchiver::shared().writeObject(lists, QStringLiteral("AddressGroupArray"));
        const auto back = CBArchiver::shared().readObject<ManagingContactsTool::Lists>(QStringLiteral("AddressGroupArray"));
        // The write result, the read-back and the first list's size of 5,000 are all checked each
        // iteration.
        if (!written || !back || back->first()->addressesArray().size() != kContacts)
            state.SkipWithError("the store did not round-trip");
    }
}
BENCHMARK(BM_ContactsStoreSaveAndLoad)->Unit(benchmark::kMillisecond);
