// The road a new user takes: start, a new label, elements placed and edited
// with the tool bar, the panels and the mouse, saved, and reopened after a
// restart by a drop on the start page.
#include "app/widgets/AppDelegate.h"
#include "print/PrintJobTestSupport.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/sim/SimBleCentral.h"
#include "document_window/SLBottomBarView.h"
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "elements/WdText.h"
#include "document_window/ElementPanel.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/SLTextPropertyVC.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLDragView.h"
#include "ui/SLSavePanel.h"

#include <QMimeData>
#include <QScopeGuard>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QLabel> // before the text field, whose inline accessors need it
#include "ui/SLTextField.h"

namespace {

// What a reopened element must give back: its kind, its rectangle (the file
// keeps lengths to the thousandth of a millimetre) and its content.
struct ElementFacts {
    QString kind;
    QRectF rect;
    QString content;
    bool operator==(const ElementFacts &o) const
    {
        const auto same = [](double a, double b) { return std::abs(a - b) <= 0.0005 + 1e-9; };
        return kind == o.kind && content == o.content && same(rect.x(), o.rect.x()) && same(rect.y(), o.rect.y())
            && same(rect.width(), o.rect.width()) && same(rect.height(), o.rect.height());
    }
};

std::ostream &operator<<(std::ostream &os, const ElementFacts &f)
{
    return os << f.kind.toStdString() << " (" << f.rect.x() << "," << f.rect.y() << " " << f.rect.width() << "x"
              << f.rect.height() << ") \"" << f.content.toStdString() << "\"";
}

QList<ElementFacts> factsOf(const WdLabel &label)
{
    QList<ElementFacts> facts;
    for (const auto &e : label.children_()) {
        if (!e->isCreated())
            continue;
        // A text as it shows (an empty one shows, and is kept as, "Label").
        const auto *text = qobject_cast<const WdText *>(e.get());
        const auto *content = qobject_cast<const WdContentObject *>(e.get());
        facts << ElementFacts{e->metaObject()->className(), e->rect()->bounds(),
                              text      ? text->drawContent()
                              : content ? content->content().value_or(QString())
                                        : QString()};
    }
    return facts;
}

int liveCount(const WdLabel &label)
{
    return int(factsOf(label).size());
}

// A drag of the left button over the canvas overlay in label millimetres.
class CanvasHand {
public:
    CanvasHand(WdLabelEditor *editor, WdLabel *label)
        : m_editor(editor)
        , m_label(label)
    {
    }
    WdLabelDrawView *overlay() const { return m_editor->labelDrawView(); }
    QPoint at(QPointF mm) const
    {
        const QRectF paper = m_label->reSetRect();
        const double s = paper.width() / m_label->trueLabelWidth();
        return (paper.topLeft() + mm * s).toPoint();
    }
    void click(QPointF mm)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(overlay(), Qt::LeftButton, {}, at(mm));
    }
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mousePress(overlay(), Qt::LeftButton, {}, at(from));
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = at(from + (to - from) * (double(i) / steps));
            QMouseEvent move(QEvent::MouseMove, p, overlay()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(overlay(), &move);
            overlay()->repaint();
        }
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, at(to));
        QCoreApplication::processEvents();
    }

private:
    WdLabelEditor *m_editor;
    WdLabel *m_label;
};

class Road : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        WdConfigHelper::setDefaultLabelWidth(60);
        WdConfigHelper::setDefaultLabelHeight(40);
        COLUIHelper::setPresenter([this](const QString &t, const QString &m, const QString &) { alerts << t + "|" + m; });
        SLSavePanel::setRunner([this](const SLSavePanel::Request &, QWidget *) -> std::optional<SLSavePanel::Result> {
            return SLSavePanel::Result{{home + "/road.kvl"}, "road.kvl"};
        });
    }
    void TearDown() override
    {
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
    }
    // The program as main() starts it.
    static std::unique_ptr<AppDelegate> start()
    {
        auto delegate = std::make_unique<AppDelegate>();
        delegate->applicationDidFinishLaunching();
        MainWindow *window = delegate->newaLabelwindow();
        window->resize(1280, 860);
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return delegate;
    }
    static void click(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The wizard runs modally once New is pressed: answer it from inside its
    // loop as a user would (gap paper, rectangle, Next, width and height typed, Next).
    void answerWizardWith(const QString &width, const QString &height)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [=, this] {
            auto *wizard = qobject_cast<NewsGuideVC *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            poll->stop();
            poll->deleteLater();
            click(wizard->tagModeVC()->findChild<QWidget *>(QStringLiteral("mode0")));
            click(wizard->tagModeVC()->findChild<QWidget *>(QStringLiteral("shape0")));
            click(wizard->nextBtn());
            QTest::qWait(NewsGuideVC::kSlideMs + 80);
            LabelSizeVC *size = wizard->labelSizeVC();
            QTest::keyClicks(size->printWidthView()->printWTextFiled(), width);
            QTest::keyClicks(size->printHeightView()->printWTextFiled(), height);
            wizardReady = wizard->nextBtn()->enable();
            click(wizard->nextBtn());
            if (wizard->isVisible()) // a refused Next must not hang the road
                wizard->reject();
        });
        poll->start(20);
    }

    bool wizardReady = false;

    QString home;
    QStringList alerts;
};

} // namespace

TEST_F(Road, NewLabelPlacedEditedSavedAndReopened)
{
    QList<ElementFacts> saved;
    {
        // 1. The start tab shows.
        auto app = start();
        KVTabVC *tabs = app->kvTabVC();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabView()->currentWidget(), tabs->newsLabelVC());

        // 2. New, through the wizard's paper and size pages, opens a named
        // document tab with its canvas.
        answerWizardWith(QStringLiteral("60"), QStringLiteral("40"));
        click(UiTest::find<QPushButton>(tabs->newsLabelVC(), "newsButton"));
        EXPECT_TRUE(wizardReady);
        ASSERT_EQ(tabs->documentCount(), 1);
        HomePageVC *page = tabs->currentHomeVC();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(tabs->tabView()->currentWidget(), page);
        EXPECT_FALSE(tabs->fileNameArray().first().isEmpty());
        WdLabel *label = page->editLabel();
        ASSERT_NE(label, nullptr);
        WdLabelEditor *editor = page->labelEditor();
        ASSERT_TRUE(UiTest::waitFor([&] { return label->reSetRect().width() > 0; }));

        // 3. A text, a barcode and a shape from the tool bar and the panels' Add.
        for (int row : {0, 7, 4}) {
            click(page->leftSideBarView()->cellAt(row));
            ASSERT_TRUE(page->rightBarIsOpen());
            QWidget *shown = page->rightBarVC()->contentView()->currentWidget();
            QPushButton *add = nullptr;
            if (auto *barcode = qobject_cast<SLBarCodePropertyVC *>(shown))
                add = barcode->addButton();
            else if (auto *text = qobject_cast<SLTextPropertyVC *>(shown))
                add = text->addButton();
            else if (auto *placeholder = qobject_cast<PlaceholderPanel *>(shown))
                add = placeholder->addButton();
            click(add);
        }
        ASSERT_EQ(liveCount(*label), 3);
        QStringList kinds;
        for (const ElementFacts &f : factsOf(*label))
            kinds << f.kind;
        kinds.sort();
        EXPECT_EQ(kinds, (QStringList{"WdBarcode", "WdRectangle", "WdText"}));
        ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
        QTest::qWait(50);

        // The mouse on the canvas: select, drag, resize, marquee.
        CanvasHand hand(editor, label);
        std::shared_ptr<WdRectObject> shape;
        for (const auto &e : label->children_())
            if (QString(e->metaObject()->className()) == "WdRectangle")
                shape = e;
        ASSERT_NE(shape, nullptr);
        // Away from the others, so the pointer meets the shape only.
        const QRectF free(label->trueLabelWidth() - 22, label->trueLabelHeight() - 14, 14, 8);
        label->deselectAllChildren();
        hand.click({-4, -4}); // off the paper: nothing selected
        EXPECT_TRUE(label->selectedChildren().isEmpty());
        const QRectF start0 = shape->rect()->bounds();
        hand.click(start0.center());
        ASSERT_EQ(label->selectedChildren().size(), 1);
        EXPECT_EQ(label->selectedChildren().first(), shape);
        const QPointF by = free.topLeft() - start0.topLeft();
        hand.drag(start0.center(), start0.center() + by);
        const QRectF moved = shape->rect()->bounds();
        EXPECT_NEAR(moved.x(), start0.x() + by.x(), 0.3);
        EXPECT_NEAR(moved.y(), start0.y() + by.y(), 0.3);
        EXPECT_NEAR(moved.width(), start0.width(), 1e-6);
        // The bottom-right handle makes it 3 mm wider and 2 mm taller.
        hand.drag(moved.bottomRight(), moved.bottomRight() + QPointF(3, 2), 2);
        const QRectF resized = shape->rect()->bounds();
        EXPECT_NEAR(resized.width(), moved.width() + 3, 0.3);
        EXPECT_NEAR(resized.height(), moved.height() + 2, 0.3);
        EXPECT_NEAR(resized.x(), moved.x(), 0.3);
        // A band over the whole paper takes every element.
        hand.drag({-3, -3}, {label->trueLabelWidth() + 3, label->trueLabelHeight() + 3}, 6);
        EXPECT_EQ(label->selectedChildren().size(), 3);

        // Backspace deletes the selection; undo brings it back.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : page->window(), Qt::Key_Backspace);
        EXPECT_EQ(liveCount(*label), 0);
        click(UiTest::find(page->topBarView(), "undoBtn"));
        ASSERT_EQ(liveCount(*label), 3);

        // 4. Save from the top bar, the panel answering.
        saved = factsOf(*label);
        click(UiTest::find(page->topBarView(), "saveBtn"));
        ASSERT_TRUE(QFile::exists(home + "/road.kvl"));
        EXPECT_FALSE(label->needSave());
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join("\n").toStdString();
        EXPECT_TRUE(WdConfigHelper::recentlyUseLabelPathArr().contains(home + "/road.kvl"));
    }

    // 5. A restart, and the saved file dropped on the start page.
    auto app = start();
    KVTabVC *tabs = app->kvTabVC();
    SLDragView *drop = tabs->newsLabelVC()->dragView();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(home + "/road.kvl")});
    const QPoint at = drop->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(drop, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(drop, &dropped);
    ASSERT_EQ(tabs->documentCount(), 1);
    HomePageVC *page = tabs->currentHomeVC();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->editLabel(), nullptr);
    EXPECT_EQ(factsOf(*page->editLabel()), saved);
    EXPECT_EQ(tabs->fileNameArray().first(), "road");
    // The drop is remembered like a save: recent list and cover.
    ASSERT_TRUE(UiTest::waitFor([&] { return !MenuHelper::shared().openCoverWithLabelPath(home + "/road.kvl").isNull(); }, 3000));

    // 6. Print with one press of the bottom bar to the simulated Bluetooth LE
    // desktop printer: the page it decodes is the label's own raster.
    WdConfigHelper::setDefaultCopies(QStringLiteral("1"));
    BLEHelper &link = BLEHelper::shared();
    auto central = std::make_unique<sim::SimBleCentral>();
    sim::SimBleCentral *radio = central.get();
    link.setCentralManager(std::move(central));
    const BLEHelper::Services savedServices = link.services();
    auto desktop = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("DT-100")},
                                                {QStringLiteral("bluetoothName"), QStringLiteral("DT")},
                                                {QStringLiteral("instructionType"), QStringLiteral("1")}});
    desktop->setProductDpi(203);
    BLEHelper::Services services = savedServices;
    services.productsArray = [desktop] { return QList<std::shared_ptr<Product>>{desktop}; };
    services.getRecentlyConnectedDevice = [] { return QStringList(); };
    services.saveRecentlyConnectedDevice = [](const QString &) {};
    link.setServices(services);
    auto restore = qScopeGuard([&] {
        link.setServices(savedServices);
        link.setCentralManager(std::make_unique<sim::SimBleCentral>());
        link.setSelectedDeviceObj(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
    });
    sim::SimBlePrinter &printer = radio->addPrinter(sim::SimBlePrinter::Personality::Desktop, QStringLiteral("DT-1"));
    printer.initialCredits = 20;
    printer.grantEvery = 10;
    printer.grantAmount = 10;
    link.connectToPeripheral(printer.peripheral());
    ASSERT_TRUE(sim::runUntil([&] { return !link.lockSendData() && printer.commands().size() >= 3; }, 5000));
    sim::runFor(30);
    printer.clearRecords();
    MenuHelper::shared().setConnectDevice(link.selectedDeviceObj());
    WdLabel *reopened = page->editLabel();
    reopened->setPrintDotSize(MenuHelper::shared().printRoadDotSize());
    const QImage expected = MenuHelper::shared().bleDesktopPageImage(reopened->printedImage());
    reopened->setPrintDotSize(QSize());
    click(page->bottomToolView()->settingLeftBtn());
    ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !link.isPrinting(); }, 20000))
        << alerts.join("\n").toStdString();
    // The page has the label's size at the printer's dots, carries ink and is
    // the label's own raster; the print copy is drawn apart from the canvas's
    // label, so a few single dots on the edges of glyphs may fall the other way.
    const QByteArray rows = printer.pages().first().rows;
    const QByteArray want = printtest::expectedDesktopRaster(expected);
    ASSERT_EQ(rows.size(), want.size());
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](char b) { return uchar(b) != 0xFF; }));
    qsizetype differing = 0;
    for (qsizetype i = 0; i < want.size(); ++i)
        differing += want[i] != rows[i];
    EXPECT_LT(differing, want.size() / 100) << differing << " bytes differ";
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join("\n").toStdString();
}
