#pragma once

#include "panels/TextKindPropertyVC.h"

#include <functional>

class AddressBookCell;
class SLAddress;

// The panel of address elements (panel 1 of the right bar): the text-style
// row, the layout row and the address book section. Style changes edit the
// selected address elements (type code 9, one undo step each) and the
// template new address elements take; the address book binds the key
// address element to a contact list and its ticked contacts.
class SLAddressPropertyVC : public TextKindPropertyVC {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 9;

    explicit SLAddressPropertyVC(QWidget *parent = nullptr);
    ~SLAddressPropertyVC() override;

    void setAddAddressCallBack(std::function<void(SLAddress &)> block) { m_addAddressCallBack = std::move(block); }
    SLAddress &defaultAddress();
    // Whether the selection holds an address element.
    bool checkIsAddressContent() const { return checkIsContent(); }

    AddressBookCell *addressBookCell() const { return m_addressBookCell; }
    int addressBookRow() const { return m_addressBookRow; }
    double contentThreeHeight() const { return m_contentThreeHeight; }

protected:
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;
    void addAction() override;
    double layoutOpenHeight() const override;
    void verDisplayChanged(int verDisplay) override;

private:
    void setAddressBookHeight(double height);

    std::function<void(SLAddress &)> m_addAddressCallBack;
    AddressBookCell *m_addressBookCell = nullptr;
    int m_addressBookRow = -1;
    double m_contentThreeHeight = 294;
    double m_allCellHeight = 0;
};
