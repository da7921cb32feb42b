/*
 * Takes screenshots of the contacts manager in German: the lists tab with the "Customers" list and
 * two contacts ticked, the Google tab with five held names, and the delete-list page. The shared
 * contacts tool is given one list of six contacts and a Google entry built in memory, so no
 * sign-in or server is used. The language and the shared tool are put back at the end so that
 * later tests in the same run start from Chinese and an empty tool.
 */
#include "contacts/GoogleApi.h"
#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/ContactMenuView.h"
#include "contacts/widgets/ManagingContactsTabVC.h"
#include "contacts/widgets/ManagingContactsVC.h"
#include "context/MenuHelper.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<AddressGroupModel> customers()
{
    auto g = std::make_shared<AddressGroupModel>();
    g->idField = 1;
    g->groupName = QStringLiteral("Customers");
    qint64 id = 0;
    for (const char *text : {"Ann Smith, 2 Hill Road, 10115 Berlin", "Bob Jones, 14 Lake Street, 80331 Munich",
                             "Brigitte Bauer, Am Markt 3, 50667 Köln", "Cleo Park, 7 Mill Lane, 50667 Cologne",
                             "Dieter Müller, Hauptstraße 120, Gebäude B, 3. Stock, Zimmer 301, 70173 Stuttgart, Deutschland",
                             "Eve Adams, 1 Bridge Street, Leeds"}) {
        auto c = std::make_shared<AddressModel>();
        c->idField = ++id;
        c->groupId = 1;
        c->address = QString::fromUtf8(text);
        // Left over from elsewhere: the page shows no tick it does not count.
        c->isSelected = id == 6;
        g->addressesArray().append(c);
    }
    return g;
}

} // namespace

// Both tabs of the contacts manager in German: the lists page with two
// contacts ticked, the Google page with held names.
TEST(ContactsManagerScreenshot, ListsAndGoogleTabs)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    DzLanguage::setLanguage(QStringLiteral("de"));
    MenuHelper::shared().setAppLanguage(QStringLiteral("de"));
    ManagingContactsTool::resetShared();
    auto &tool = ManagingContactsTool::shareInstance();
    tool.setGroupArray(ManagingContactsTool::Lists{customers()});
    auto api = std::make_shared<GoogleApi>();
    for (const char *n : {"Anna Berg", "Ärztehaus Mitte", "Bernd Krüger", "Carla Ruiz", "1. FC Fans"}) {
        auto c = std::make_shared<Connection>();
        auto name = std::make_shared<Name>();
        name->displayName = QString::fromUtf8(n);
        c->names << name;
        api->connections << c;
    }
    tool.setCurrentGoogleApi(api);

    ManagingContactsTabVC window;
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    ManagingContactsVC &page = *window.listsPage();
    // Rows include section headers, so the page is filled once there are more rows than the six
    // contacts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.dataSourceArray().size() > 6; }, 3000));
    // check takes row indexes, headers included, and the two checks leave exactly two contacts
    // selected.
    page.check(3);
    page.check(6);
    const QImage lists = UiTest::grabScreen(QStringLiteral("contacts-manager-lists.png"));
    ASSERT_FALSE(lists.isNull());
    EXPECT_EQ(page.menuView()->titleText(), QStringLiteral("Customers"));
    EXPECT_EQ(page.selectedContactArray().size(), 2);
    // Every label fits the page.
    for (QLabel *l : {page.allContactStatusLabel(), page.contactLabel(), page.selectedStatusLabel()})
        EXPECT_TRUE(page.rect().contains(l->geometry())) << qPrintable(l->text());

    // Clicking the Google tab title switches the window to tab 1.
    QTest::mouseClick(window.googleTextF(), Qt::LeftButton);
    const QImage google = UiTest::grabScreen(QStringLiteral("contacts-manager-google.png"));
    ASSERT_FALSE(google.isNull());
    EXPECT_EQ(window.selectedTabViewItemIndex(), 1);

    // After this sequence, and once queued work has run, the window shows the delete page at index
    // 2.
    page.toolBtn2Action();
    window.listAction();
    page.toolBtn2Action();
    BackgroundWork::runQueued();
    EXPECT_EQ(window.selectedTabViewItemIndex(), 2);
    ASSERT_FALSE(UiTest::grabScreen(QStringLiteral("contacts-manager-delete-list.png")).isNull());
    // Restores the language and the shared tool so that tests run later in the same process are
    // not affected.
    MenuHelper::shared().setAppLanguage(QString());
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    ManagingContactsTool::resetShared();
}
