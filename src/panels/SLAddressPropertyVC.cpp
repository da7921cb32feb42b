/*
 * Builds the address-element panel on the shared text-kind panel: a style row, a layout row and an
 * address book row, each sized through setRowHeight. The book row's height comes from two cell
 * callbacks that share m_allCellHeight. A wrapped border callback reopens the layout row whenever
 * the border is switched. New address elements take the SLAddress template, whose default height
 * is reset before each fill from defaults and each add.
 */
#include "panels/SLAddressPropertyVC.h"

#include "contacts/widgets/AddressBookCell.h"
#include "document/settings/SLAddress.h"
#include "label/WdLabel.h"
#include "panels/text/RightSideLayoutCell.h"

#include <QPointer>

namespace {
constexpr double kFolded = 25.5;
constexpr double kBookAtStart = 294;
constexpr double kBookChrome = 150;
constexpr double kLayoutWithBorder = 213;
constexpr double kLayoutPlain = 132;
} // namespace

SLAddressPropertyVC::SLAddressPropertyVC(QWidget *parent)
    : TextKindPropertyVC(Setup{QStringLiteral("地址"), kPanelType, 229, true, 8, QStringLiteral("address")},
                         std::make_unique<SLAddress>(), false, parent)
{
    setObjectName(QStringLiteral("SLAddressPropertyVC"));
    addStyleRow();
    addLayoutRow();
    m_addressBookCell = new AddressBookCell;
    m_addressBookRow = addRow(m_addressBookCell, m_contentThreeHeight);

    QPointer<SLAddressPropertyVC> self(this);
    // Open means the book's last reported content height plus 150 of chrome, e.g. 120 → 270;
    // folded means 25.5. The QPointer guards against the panel being gone when the cell calls.
    m_addressBookCell->setExpandCllBack([self](bool open) {
        if (self)
            self->setAddressBookHeight(open ? self->m_allCellHeight + kBookChrome : kFolded);
    });
    m_addressBookCell->setReloadCellHeightCllBack([self](float h) {
        if (!self)
            return;
        // Stored first so that a later open uses the new height; a folded book stays at 25.5 but
        // still remembers it.
        self->m_allCellHeight = h;
        self->setAddressBookHeight(self->m_addressBookCell->isExpand() ? double(h) + kBookChrome : kFolded);
    });
    // A border switched on or off opens the layout row at the height for it.
    RightSideLayoutCell *layout = rightSideLayoutCell();
    // The existing callback is kept and called first, so the border edit itself happens before the
    // row reopens.
    auto borderSwitched = layout->editBorderDisplayCallBack;
    layout->editBorderDisplayCallBack = [borderSwitched, layout](bool on) {
        if (borderSwitched)
            borderSwitched(on);
        if (layout->expandCllBack)
            layout->expandCllBack(true);
    };
    finishSetup();
}

SLAddressPropertyVC::~SLAddressPropertyVC() = default;

SLAddress &SLAddressPropertyVC::defaultAddress() { return static_cast<SLAddress &>(textTemplate()); }

void SLAddressPropertyVC::setAddressBookHeight(double height)
{
    m_contentThreeHeight = height;
    setRowHeight(m_addressBookRow, height);
}

double SLAddressPropertyVC::layoutOpenHeight() const
{
    return textTemplate().borderDisplay() ? kLayoutWithBorder : kLayoutPlain;
}

// Vertical text keeps its size; horizontal text sizes itself again.
void SLAddressPropertyVC::verDisplayChanged(int verDisplay)
{
    // Only the value 1 sets isAutoSize to false; every other value, 0 included, sets it to true.
    editUnguarded(verDisplay != 1, QStringLiteral("isAutoSize"));
}

void SLAddressPropertyVC::fillFromLabel(WdLabel &label)
{
    fillStyleRowsFromLabel(label);
    m_addressBookCell->setupObjPropertyWithEditLabel(&label);
}

void SLAddressPropertyVC::fillFromDefaults()
{
    fillStyleRowsFromDefaults();
    defaultAddress().setUpDefaultHeight();
}

void SLAddressPropertyVC::addAction()
{
    // The default height is set before the template is handed out, so the new element starts from
    // it.
    defaultAddress().setUpDefaultHeight();
    if (m_addAddressCallBack)
        m_addAddressCallBack(defaultAddress());
}
