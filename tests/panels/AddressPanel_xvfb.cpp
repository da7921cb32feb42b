/*
 * Takes screenshots of the address panel in English and German; it needs a real X11 (xcb) display.
 * Each run builds a bare label set as MenuHelper's edit label, with no page around it. It stores a
 * Home list of four contacts of very different lengths and an empty Work list, and adds a key
 * address with two contacts ticked. It then shows an SLAddressPropertyVC on its own and saves
 * three images: the address book, the scrolled rows, and the whole panel with the list picker
 * dropped down. Before saving, it checks that no Chinese text remains in the panel and that no
 * text in the book is clipped.
 */
#include "contacts/AddressModel.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/AddressBookCell.h"
#include "contacts/widgets/ContactMenuView.h"
#include "context/MenuHelper.h"
#include "document/settings/SLAddress.h"
#include "elements/WdAddress.h"
#include "label/WdLabel.h"
#include "panels/SLAddressPropertyVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The address panel on the key address element of a label with a list of
// contacts, two of them ticked, the address book open; then the list
// picker dropped down over it.
void shootAddressPanel(const QString &language, const QString &file)
{
    // Any other platform, such as offscreen, fails here at once, because the images would not
    // match what users see.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TestEnv::freshHome();
    ManagingContactsTool::resetShared();
    DzLanguage::setLanguage(language);
    MenuHelper::shared().setAppLanguage(language);
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // Declared after label, so the guard runs before the label is destroyed and clears
    // MenuHelper's pointer to it first. It also runs when an ASSERT below returns early, so the
    // second language starts from reset shared state.
    auto restore = qScopeGuard([] {
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setAppLanguage(QString());
        ManagingContactsTool::resetShared();
        DzLanguage::setLanguage(QString());
    });
    auto home = std::make_shared<AddressGroupModel>();
    home->idField = 1;
    home->groupName = QStringLiteral("Home");
    const QStringList texts{QStringLiteral("Anna Berg, Main Street 1, 10115 Berlin"), QStringLiteral("Ben Cole"),
                            QStringLiteral("Cleo Dunn, 42 High Street, Flat 7, Springfield, United Kingdom"),
                            QStringLiteral("张三 北京市朝阳区")};
    for (int i = 0; i < texts.size(); ++i) {
        auto c = std::make_shared<AddressModel>();
        c->idField = i + 1;
        c->groupId = 1;
        c->address = texts[i];
        home->addressesArray().append(c);
    }
    auto work = std::make_shared<AddressGroupModel>();
    work->idField = 2;
    work->groupName = QStringLiteral("Work");
    ManagingContactsTool::shareInstance().setGroupArray(ManagingContactsTool::Lists{home, work});

    SLAddress settings;
    auto a = std::dynamic_pointer_cast<WdAddress>(label->createChild(0x10000, QVariant::fromValue<QObject *>(&settings)));
    ASSERT_TRUE(a);
    // Ticks the contacts with ids 1 and 3, the first and third texts above.
    a->setContacts(QStringLiteral("1,3,"));
    label->selectChild(a);

    SLAddressPropertyVC panel;
    panel.resize(234, 980);
    panel.move(20, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    AddressBookCell &book = *panel.addressBookCell();
    // Three entries means the two stored lists plus one more menu row, so the first fetch has
    // arrived.
    ASSERT_TRUE(UiTest::waitFor([&] { return book.menuView()->dataSourceArr().size() == 3; }));
    // Shown again after the fetch so the book reads the element's ticks against the loaded list.
    panel.showArrayProperty(label.get());
    EXPECT_EQ(book.rowBoxImage(1), QStringLiteral("CheckBox"));
    // The failure messages list every offending text, so one run names all of them.
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::clippedTexts(&book).isEmpty()) << UiTest::clippedTexts(&book).join(QStringLiteral("; ")).toStdString();
    QWidget *rows = panel.scrollView()->widget();
    EXPECT_TRUE(book.grab().toImage().save(UiTest::screenshotPath(QStringLiteral("book-") + file)));
    EXPECT_TRUE(rows->grab().toImage().save(UiTest::screenshotPath(file)));

    // Drops the picker open over the panel; the second downbtn closes it again before the panel
    // goes out of scope.
    book.menuView()->downbtn();
    ASSERT_TRUE(book.menuView()->isSelected());
    UiTest::waitForAnimations();
    EXPECT_TRUE(panel.grab().toImage().save(UiTest::screenshotPath(QStringLiteral("picker-") + file)));
    book.menuView()->downbtn();
}

} // namespace

TEST(AddressPanelScreenshot, AddressBookOpen)
{
    // The calls run in sequence; the German run relies on the guard of the English run having
    // reset the shared tool, languages and edit label.
    shootAddressPanel(QStringLiteral("en"), QStringLiteral("address-panel-en.png"));
    shootAddressPanel(QStringLiteral("de"), QStringLiteral("address-panel-de.png"));
}
