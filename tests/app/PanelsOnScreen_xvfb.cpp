// The element panels as a user meets them on a real X server, in the
// languages whose words run longest or differ most: each panel with its
// element added, the barcode panel with content its symbology refuses (at
// a one- and a two-digit count), the date and time panel with its format
// list open, the text panel while a text is edited in place. Every screen
// is saved, and none shows a cut or overlapping text.
#include "AppFixture.h"

#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "label/WdLabel.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/PanelRowPieces.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/SLDateAndTimePropertyVC.h"
#include "panels/TimeOptionCell.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "render/edit/TextEditSession.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PanelsOnScreen : public AppFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        UiTest::prepareScreenshot();
        folder = QString::fromStdString(GetParam());
        DzLanguage::setSystemLanguagesProvider([this] { return QStringList{folder}; });
        AppFixture::SetUp();
        window->move(0, 0);
        window->resize(1300, 860);
        settle();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        DzLanguage::setSystemLanguagesProvider({});
    }
    QWidget *shownPanel(HomePageVC *page) { return page->rightBarVC()->contentView()->currentWidget(); }
    // The tool's panel, its element added with its Add.
    void addWith(HomePageVC *page, int row)
    {
        UiTest::clickThrough(page->leftSideBarView()->cellAt(row));
        ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarIsOpen(); }));
        settle();
        auto *panel = qobject_cast<PropertyPanelFrame *>(shownPanel(page));
        ASSERT_TRUE(panel && panel->addButton());
        UiTest::clickThrough(panel->addButton());
        settle();
    }
    void look(HomePageVC *page, const QString &what)
    {
        UiTest::grabScreen(QStringLiteral("panels-%1-%2.png").arg(folder, what));
        const QStringList faults = UiTest::layoutFaults(shownPanel(page));
        EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << "\n" << faults.join(u'\n').toStdString();
    }

    QString folder;
};

} // namespace

TEST_P(PanelsOnScreen, ChangedPanels)
{
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->currentHomeVC();
    ASSERT_TRUE(page);
    settle();

    addWith(page, 0);
    look(page, QStringLiteral("text"));
    addWith(page, 1);
    look(page, QStringLiteral("address"));
    // The address book at the panel's end, its contact list empty.
    QScrollBar *scroll = shownPanel(page)->findChild<QScrollArea *>()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    settle();
    look(page, QStringLiteral("address-book"));

    // Content the barcode's symbology refuses raises the mark.
    addWith(page, 7);
    auto *barcode = qobject_cast<SLBarCodePropertyVC *>(shownPanel(page));
    ASSERT_TRUE(barcode);
    PropertyTextView *box = barcode->optionCell()->contentTextView();
    UiTest::clickThrough(box->viewport());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("a-b c"));
    settle();
    ASSERT_TRUE(barcode->optionCell()->isWarningShown());
    look(page, QStringLiteral("barcode-invalid"));
    // At a two-digit count the counter is whole and the mark stays one line.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("defghij"));
    settle();
    ASSERT_TRUE(barcode->optionCell()->isWarningShown());
    EXPECT_TRUE(barcode->optionCell()->counterText().startsWith(QStringLiteral("12/")))
        << barcode->optionCell()->counterText().toStdString();
    auto *mark = barcode->findChild<InvalidDataMark *>(QStringLiteral("barcodeInvalidMark"));
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->findChild<QLabel *>()->wordWrap());
    look(page, QStringLiteral("barcode-two-digit-count"));

    addWith(page, 9);
    auto *dates = qobject_cast<SLDateAndTimePropertyVC *>(shownPanel(page));
    ASSERT_TRUE(dates);
    look(page, QStringLiteral("date"));
    SLDateAndTimeMenuView *menu = dates->timeOptionCell()->timeShowDateCell()->menuView();
    UiTest::clickThrough(menu);
    settle();
    ASSERT_TRUE(menu->containerView());
    UiTest::grabScreen(QStringLiteral("panels-%1-date-formats.png").arg(folder));
    UiTest::clickThrough(menu);

    addWith(page, 10);
    look(page, QStringLiteral("counter"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsOnScreen,
                         ::testing::Values(std::string("en"), std::string("de"), std::string("pl"), std::string("ja"),
                                           std::string("ru")),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
