/*
 * Fixture for border picker tests, built on the picker fixture's loopback server. Setup serves
 * three border groups, one border list and a PNG frame picture for each border, then installs the
 * picker. It also records the object of every "SLInsertBorderNotic" notification in posted.
 * withPickerFromPanel opens the picker the way a user does, from the border panel's add button on
 * the page's right bar, and runs the test steps while the picker is shown. Teardown runs in the
 * reverse order: it removes the observer, deletes any picker windows, unregisters the picker
 * window and then tears down the base fixture.
 */
#pragma once
// The border picker opened from the border panel of a real page, and a
// loopback cloud serving border groups, their borders and pictures.
#include "PickerFixture.h"

#include "document/settings/SLBorder.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdBorderObject.h"
#include "materials/widgets/BorderRecordStore.h"
#include "materials/widgets/BorderTabVC.h"
#include "panels/SLLabelBorderVC.h"
#include "platform/NotificationCenter.h"

#include <QPushButton>
#include <QTimer>

namespace bordertest {

using pickertest::api;
using pickertest::png;

// A border picture: a 40 × 40 frame, black ring on white.
inline QByteArray framePng()
{
    // The image is filled black and then its inner 24 × 24 square from (8, 8) is painted white,
    // which leaves a black ring 8 pixels wide. The PNG is encoded into memory rather than written
    // to a file.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 40, 40), Qt::black);
    p.fillRect(QRect(8, 8, 24, 24), Qt::white);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Corners 8 × 8 and edge runs 8 long of the 40 × 40 frame picture.
inline QString piecesJson()
{
    // All eight pieces are 8 × 8, and their cut values are strings. The corners sit at 0 and 32,
    // so 32 + 8 reaches the 40-pixel edge; the edge pieces are centred at (40 − 8) / 2 = 16.
    return QStringLiteral(R"([{"location":0,"cutPointX":"0","cutPointY":"32","cutPointW":"8","cutPointH":"8"},
        {"location":1,"cutPointX":"32","cutPointY":"32","cutPointW":"8","cutPointH":"8"},
        {"location":2,"cutPointX":"0","cutPointY":"0","cutPointW":"8","cutPointH":"8"},
        {"location":3,"cutPointX":"32","cutPointY":"0","cutPointW":"8","cutPointH":"8"},
        {"location":4,"cutPointX":"16","cutPointY":"32","cutPointW":"8","cutPointH":"8"},
        {"location":5,"cutPointX":"16","cutPointY":"0","cutPointW":"8","cutPointH":"8"},
        {"location":6,"cutPointX":"0","cutPointY":"16","cutPointW":"8","cutPointH":"8"},
        {"location":7,"cutPointX":"32","cutPointY":"16","cutPointW":"8","cutPointH":"8"}])");
}

class BorderPickerTest : public pickertest::PickerTest {
public:
    void SetUp() override { setUpBorders(true); }
    void TearDown() override { tearDownBorders(); }

    // Passing false sets up the picker without serving any border data, for tests that run without
    // the cloud.
    void setUpBorders(bool withCloud)
    {
        setUpPicker(withCloud);
        if (withCloud)
            serveBorders({"rose.png", "vine.png", "star.png"});
        BorderTabVC::install();
        // The observer object is the key later used to remove this subscription.
        NotificationCenter::shared().addObserver(&observer, QStringLiteral("SLInsertBorderNotic"),
                                                 [this](const Notification &n) { posted << n.object; });
    }
    void tearDownBorders()
    {
        NotificationCenter::shared().removeObserver(&observer);
        // Deletes every picker window, visible or not, so the next test never finds one left over
        // from this test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<BorderTabVC *>(w))
                delete d;
        COLWindowHelper::unregisterWindow(BorderTabVC::kStoryboardName, BorderTabVC::kStoryboardID);
        tearDownPicker();
    }

    // Three groups; every group lists `names` (the server tells requests
    // apart by path only); frameType and initialScale differ per border.
    void serveBorders(const QStringList &names)
    {
        server->setJson("GET", api("/frame/groupList"), R"({"message":"success","data":[
            {"id":1,"frameGroupName":"Floral"},{"id":2,"frameGroupName":"Classic"},{"id":3,"frameGroupName":"Festive"}]})");
        QByteArray json = R"({"message":"success","data":{"records":[)";
        // Border i gets id i + 1, name "b<id>" and initial scale 0.5 + 0.25·i, giving 0.5, 0.75
        // and 1. Every record but the first is prefixed with a comma.
        for (int i = 0; i < names.size(); ++i)
            json += QStringLiteral(R"(%1{"id":%2,"frameName":"b%2","frameType":0,"initialScale":"%3","frameUrl":"%4","details":%5})")
                        .arg(i ? "," : "")
                        .arg(i + 1)
                        .arg(QString::number(0.5 + i * 0.25))
                        .arg(frameUrl(names[i]), piecesJson())
                        .toUtf8();
        // Closes the records array and the two enclosing objects opened above.
        server->setJson("GET", api("/frame/frameList"), json + "]}}");
        for (const QString &name : names)
            server->setReply("GET", QStringLiteral("/frames/") + name, {200, framePng(), "image/png"});
    }
    QString frameUrl(const QString &name) const { return server->host() + QStringLiteral("/frames/") + name; }

    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLLabelBorderVC *panel() const
    {
        // Yields null if the border panel's view is not an SLLabelBorderVC.
        return qobject_cast<SLLabelBorderVC *>(bar()->panel(RightSideBarVC::Border)->view());
    }
    static BorderTabVC *shownBorderPicker()
    {
        // Hidden pickers are skipped, so a picker that was closed but not deleted is not returned.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<BorderTabVC *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Presses the border panel's library button and runs `steps` while the
    // picker is up; the picker is closed afterwards if the steps left it open.
    void withPickerFromPanel(const std::function<void(BorderTabVC *)> &steps)
    {
        bar()->selectIndex(RightSideBarVC::Border);
        bar()->showArrayProperty(label());
        // The add button is used only after the right bar has opened and reached its full width of
        // 234.
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
        panel()->reloadAddButton();
        ASSERT_TRUE(panel()->addButton()->isEnabled());
        bool ran = false;
        // The steps are queued before the click because the check after the click expects them to
        // have run by the time the click returns.
        QTimer::singleShot(0, [&] {
            BorderTabVC *picker = nullptr;
            const bool up = UiTest::waitFor([&] { return (picker = shownBorderPicker()) && picker->isSetUp(); }, 5000);
            EXPECT_TRUE(up);
            if (up) {
                // It opens on the favourites.
                EXPECT_TRUE(UiTest::waitFor([&] { return picker->tabBarView()->isFavoriteSelected(); }));
                steps(picker);
            }
            ran = true;
            // Whatever the steps did, a picker still shown is closed so that control can return
            // from the click.
            if (BorderTabVC *left = shownBorderPicker())
                left->clickCloseBtn();
        });
        QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
        ASSERT_TRUE(ran);
    }

    // Shows the group at `position` through its strip entry; waits for its borders.
    static BorderLogoVC *showGroup(BorderTabVC *picker, int position)
    {
        QTest::mouseClick(picker->tabBarView()->tabbarItemArray()[position], Qt::LeftButton);
        // The group's page is the child one index past its position in the strip.
        auto *tab = qobject_cast<BorderLogoVC *>(picker->childAt(position + 1));
        EXPECT_TRUE(tab);
        if (tab)
            EXPECT_TRUE(UiTest::waitFor([&] { return tab->isLoaded(); }, 5000));
        return tab;
    }
    static int rowOfBorder(BorderGridVC *tab, const QString &url)
    {
        // Returns the index of the first border whose image name equals url, or −1 if none does.
        const auto &list = tab->contentDataArr();
        for (int i = 0; i < list.size(); ++i)
            if (list[i]->imageName() == url)
                return i;
        return -1;
    }
    std::shared_ptr<WdBorderObject> newestBorder() const
    {
        const auto &children = label()->children_();
        // Returns null when the label has no children or when its last child is not a border.
        return children.isEmpty() ? nullptr : std::dynamic_pointer_cast<WdBorderObject>(children.last());
    }

    QObject observer;
    QList<QObject *> posted;
};

} // namespace bordertest
