// The road a new user takes: start, a new label, elements placed and edited
// with the tool bar, the panels and the mouse, saved, and reopened after a
// restart by a drop on the start page, then printed to the simulated
// Bluetooth LE printer and through a private print server to a USB printer.
// The printed pages are checked against what the file's own facts say the
// label shows, never against the program's drawing of it.
#include "app/widgets/AppDelegate.h"
#include "render/BarcodeDecodeSupport.h"
#include "context/SystemPrintHooks.h"
#include "devices/widgets/WdDeviceListView.h"
#include "elements/WdBarcode.h"
#include "elements/WdRectangle.h"
#include "print/system/UsbModelLookup.h"
#include "printer/UsbMonitoringTool.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimJobParser.h"
#include "support/usb/CataloguePrinter.h"
#include "support/usb/FakeUsbBackend.h"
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
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/SLTextPropertyVC.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/BackgroundWork.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLDragView.h"
#include "ui/SLSavePanel.h"

#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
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

// The dots a printed page must show of the label, worked out from the
// reopened file's facts with no drawing code of the program: the page is the
// label at 7.9 dots a millimetre (the desktop printers' 203 dpi), paper away
// from every element's frame, ink inside each frame, the shape's outline on
// its frame's ring all round (as far as it lies on the label), and the
// barcode has the bars of its content: Code 39 draws five bars a character,
// start and stop included. Edges may fall a dot or two either way
// (resampling, rounding of strokes). A page drawn at the printer's own dots
// must also read back, by a scanner's decoder, as the barcode's content.
class PageCheck {
public:
    static constexpr double kDotsPerMM = 7.9;
    static constexpr int kEdge = 2;
    enum class Dots { Own, Resampled };

    PageCheck(const sim::SimPage &page, Dots dots, const QList<ElementFacts> &facts, const WdRectangle &shape,
              const WdBarcode &barcode)
        : m_page(page)
        , m_dots(dots)
        , m_facts(facts)
        , m_symbology(barcode.encodeMode())
        , m_shapeRect(shape.rect()->bounds())
        , m_shapeKind(shape.rectangleType())
        , m_shapeLine(std::max(shape.lineWidth(), 1 / kDotsPerMM))
        , m_shapeFilled(shape.bgAlpha() != 0 && !shape.fillColor().value_or(QString()).isEmpty())
    {
    }

    void expectShowsLabel(QSizeF labelMM) const
    {
        // The page is the label: its width to the byte the raster rounds to.
        EXPECT_EQ(m_page.width(), int(labelMM.width() * kDotsPerMM) / 8 * 8);
        EXPECT_EQ(m_page.height, int(std::lround(labelMM.height() * kDotsPerMM)));
        expectPaperAwayFromElements();
        for (const ElementFacts &f : m_facts)
            EXPECT_GT(inkIn(dots(f.rect)), 20) << f;
        expectShapeOutline();
        expectBarcodeReads();
    }

private:
    QRect dots(const QRectF &mm) const
    {
        return QRect(QPoint(int(std::floor(mm.left() * kDotsPerMM)), int(std::floor(mm.top() * kDotsPerMM))),
                     QPoint(int(std::ceil(mm.right() * kDotsPerMM)) - 1, int(std::ceil(mm.bottom() * kDotsPerMM)) - 1));
    }
    bool dot(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_page.width() && y < m_page.height && m_page.isDot(x, y);
    }
    int inkIn(const QRect &r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += dot(x, y) ? 1 : 0;
        return n;
    }
    void expectPaperAwayFromElements() const
    {
        QRegion near;
        for (const ElementFacts &f : m_facts)
            near += dots(f.rect).adjusted(-kEdge, -kEdge, kEdge, kEdge);
        int stray = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < m_page.height; ++y)
            for (int x = 0; x < m_page.width(); ++x)
                if (dot(x, y) && !near.contains(QPoint(x, y))) {
                    if (stray++ == 0)
                        first = QPoint(x, y);
                }
        EXPECT_EQ(stray, 0) << "ink outside every element, first at " << first.x() << "," << first.y();
    }
    // Where the outline of the shape lies, for a point in millimetres: 1 on
    // the ring, 0 inside it, -1 outside the shape. Ellipses and rectangles.
    int shapeZone(QPointF p) const
    {
        const QRectF outer = m_shapeRect;
        const QRectF inner = outer.adjusted(m_shapeLine, m_shapeLine, -m_shapeLine, -m_shapeLine);
        const auto inEllipse = [&](const QRectF &r) {
            if (r.width() <= 0 || r.height() <= 0)
                return false;
            const double dx = (p.x() - r.center().x()) / (r.width() / 2), dy = (p.y() - r.center().y()) / (r.height() / 2);
            return dx * dx + dy * dy <= 1;
        };
        const bool ellipse = m_shapeKind == 0;
        const bool inOuter = ellipse ? inEllipse(outer) : outer.contains(p);
        const bool inInner = ellipse ? inEllipse(inner) : inner.contains(p);
        return !inOuter ? -1 : inInner ? 0 : 1;
    }
    void expectShapeOutline() const
    {
        if (m_shapeKind != 0 && m_shapeKind != 1) {
            ADD_FAILURE() << "no check for shape kind " << m_shapeKind;
            return;
        }
        const QRect area = dots(m_shapeRect).adjusted(-kEdge, -kEdge, kEdge, kEdge);
        const auto zoneOfDot = [&](int x, int y) { return shapeZone(QPointF(x + 0.5, y + 0.5) / kDotsPerMM); };
        // Away from the ring's edges: paper inside (unless filled) and out.
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int zone = zoneOfDot(x, y);
                if (zone == 1)
                    continue;
                bool settled = true;
                for (int dy = -kEdge; dy <= kEdge && settled; ++dy)
                    for (int dx = -kEdge; dx <= kEdge && settled; ++dx)
                        settled = zoneOfDot(x + dx, y + dy) == zone;
                if (settled && dot(x, y) != (zone == 0 && m_shapeFilled))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "dots of the shape off its outline";
        // The ring has ink all round: near every point of its middle line.
        const QRectF mid = m_shapeRect.adjusted(m_shapeLine / 2, m_shapeLine / 2, -m_shapeLine / 2, -m_shapeLine / 2);
        int gaps = 0;
        for (int i = 0; i < 72; ++i) {
            QPointF p;
            if (m_shapeKind == 0) {
                const double a = i * M_PI / 36;
                p = mid.center() + QPointF(std::cos(a) * mid.width() / 2, std::sin(a) * mid.height() / 2);
            } else {
                const double t = (i % 18) / 18.0;
                p = i < 18   ? QPointF(mid.left() + t * mid.width(), mid.top())
                    : i < 36 ? QPointF(mid.right(), mid.top() + t * mid.height())
                    : i < 54 ? QPointF(mid.right() - t * mid.width(), mid.bottom())
                             : QPointF(mid.left(), mid.bottom() - t * mid.height());
            }
            const QPoint d((p * kDotsPerMM).toPoint());
            if (d.x() < kEdge || d.y() < kEdge || d.x() >= m_page.width() - kEdge || d.y() >= m_page.height - kEdge)
                continue; // off the label: cut
            gaps += inkIn(QRect(d, d).adjusted(-kEdge, -kEdge, kEdge, kEdge)) > 0 ? 0 : 1;
        }
        EXPECT_EQ(gaps, 0) << "points of the outline without ink";
    }
    void expectBarcodeReads() const
    {
        for (const ElementFacts &f : m_facts) {
            if (f.kind != QLatin1String("WdBarcode"))
                continue;
            // Rows through the top of the bars, above the human-readable line.
            const QRect box = dots(f.rect);
            if (m_symbology == 0) {
                const int bars = 5 * int(f.content.size() + 2);
                for (int i = 1; i <= 3; ++i) {
                    const int y = box.top() + box.height() * i / 10;
                    int runs = 0;
                    for (int x = box.left() - kEdge; x <= box.right() + kEdge; ++x)
                        runs += dot(x, y) && !dot(x - 1, y) ? 1 : 0;
                    EXPECT_EQ(runs, bars) << "bars on row " << y << " of " << f;
                }
            } else {
                ADD_FAILURE() << "no bar count for symbology " << m_symbology;
            }
            if (m_dots == Dots::Own) {
                const QImage page = m_page.image();
                const QImage code = page.copy(box.adjusted(-12, -12, 12, 12).intersected(page.rect()));
                const BarcodeDecode::Read read = BarcodeDecode::read(code);
                EXPECT_TRUE(read.valid) << f;
                EXPECT_EQ(read.text, f.content) << f;
            }
        }
    }

    const sim::SimPage &m_page;
    Dots m_dots;
    QList<ElementFacts> m_facts;
    qint64 m_symbology;
    QRectF m_shapeRect;
    qint64 m_shapeKind;
    double m_shapeLine;
    bool m_shapeFilled;
};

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
    // Never a double click: QTest hands clicks straight to the widget, where
    // no double click is made of them.
    void click(QPointF mm)
    {
        QTest::mouseClick(overlay(), Qt::LeftButton, {}, at(mm));
    }
    void drag(QPointF from, QPointF to, int steps = 4)
    {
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
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, TestEnv::kPatienceMs));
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
            UiTest::waitForAnimations();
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
            else if (auto *panel = qobject_cast<PropertyPanelFrame *>(shown))
                add = panel->addButton();
            click(add);
        }
        ASSERT_EQ(liveCount(*label), 3);
        QStringList kinds;
        for (const ElementFacts &f : factsOf(*label))
            kinds << f.kind;
        kinds.sort();
        EXPECT_EQ(kinds, (QStringList{"WdBarcode", "WdRectangle", "WdText"}));
        ASSERT_TRUE(UiTest::waitFor([&] { return page->rightBarWidth() == 234; }));
        BackgroundWork::runQueued(); // the canvas laid out for the narrower room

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

    WdLabel *reopened = page->editLabel();
    std::shared_ptr<WdRectangle> reopenedShape;
    std::shared_ptr<WdBarcode> reopenedBarcode;
    for (const auto &e : reopened->children_()) {
        if (auto shape = std::dynamic_pointer_cast<WdRectangle>(e))
            reopenedShape = shape;
        if (auto barcode = std::dynamic_pointer_cast<WdBarcode>(e))
            reopenedBarcode = barcode;
    }
    ASSERT_NE(reopenedShape, nullptr);
    ASSERT_NE(reopenedBarcode, nullptr);
    const QSizeF labelMM(reopened->trueLabelWidth(), reopened->trueLabelHeight());

    // 6. Print with one press of the bottom bar to the simulated Bluetooth LE
    // desktop printer: the page it decodes shows the label.
    {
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
        printer.clearRecords();
        MenuHelper::shared().setConnectDevice(link.selectedDeviceObj());
        click(page->bottomToolView()->settingLeftBtn());
        ASSERT_TRUE(sim::runUntil([&] { return printer.pages().size() == 1 && !link.isPrinting(); }, 20000))
            << alerts.join("\n").toStdString();
        EXPECT_TRUE(printer.errors().isEmpty()) << printer.errors().join('\n').toStdString();
        SCOPED_TRACE("Bluetooth LE page");
        PageCheck(printer.pages().first(), PageCheck::Dots::Own, factsOf(*reopened), *reopenedShape, *reopenedBarcode)
            .expectShowsLabel(labelMM);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join("\n").toStdString();
    }

    // 7. The same label to a USB printer through a private print server with
    // the label driver (its description and filter program in front of the
    // capture backend): one job of one page of the label's size arrives at
    // the printer's address, and that page shows the label.
    CupsTestServer server;
    QString error;
    // No skip: without a print server the road fails loudly.
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    server.makeDefault();
    ASSERT_TRUE(server.installFilter(QStringLiteral(TABRINO_LABEL_FILTER), &error)) << error.toStdString();
    ASSERT_TRUE(server.addQueue(QStringLiteral("J237"), QStringLiteral("usb://Maker/J237?serial=7"), QStringLiteral("J237"),
                                &error, QStringLiteral(TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd")))
        << error.toStdString();
    UsbModelLookup::setDelays(0, 0);
    FakeUsbScope usb;
    auto unplug = qScopeGuard([] {
        UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
        watcher.services().productsArray = {};
        watcher.setDataArr({});
        watcher.setSelectedDeviceObj(nullptr);
        watcher.driverCheckDelayMs = 3000;
        UsbModelLookup::setDelays(1000, 2000);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setPrinterInfoArray({});
    });
    const auto usbPrinter = plugCataloguePrinter(usb.backend(), 0x01200000);
    ASSERT_TRUE(sim::runUntil([&] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer == usbPrinter && printer->deviceIsConnected();
    }, 10000));
    ASSERT_TRUE(sim::runUntil([&] { return page->bottomToolView()->leftView()->shownText().startsWith(QStringLiteral("Z9")); }, 5000))
        << page->bottomToolView()->leftView()->shownText().toStdString();
    ASSERT_TRUE(sim::runUntil([&] { return page->bottomToolView()->printButtonEnabled(); }, 5000));
    click(page->bottomToolView()->settingLeftBtn());
    ASSERT_TRUE(sim::runUntil([&] { return !server.capturedJobs().isEmpty(); }, 30000))
        << alerts.join("\n").toStdString() << server.logTail().toStdString();
    ASSERT_EQ(server.capturedJobs().size(), 1);
    const std::optional<CupsTestServer::Job> job = server.waitForJob(server.capturedJobs().first().id);
    ASSERT_TRUE(job) << server.logTail().toStdString();
    EXPECT_EQ(job->deviceUri, QStringLiteral("usb://Maker/J237?serial=7"));
    EXPECT_EQ(job->copies, 1);
    QList<sim::SimPage> pages;
    sim::DesktopJobParser parser;
    parser.onPage = [&](const sim::SimPage &p) { pages << p; };
    parser.feed(job->data);
    EXPECT_TRUE(parser.errors().isEmpty()) << parser.errors().join('\n').toStdString();
    EXPECT_EQ(parser.pending(), 0);
    ASSERT_EQ(pages.size(), 1) << server.logTail().toStdString();
    // The printer is told the label's size in whole millimetres of the
    // page, whose size is in whole points: at most a point and a millimetre less.
    static const QRegularExpression sizeLine(QStringLiteral("^SIZE (\\d+) mm,(\\d+) mm$"));
    const QRegularExpressionMatch size = sizeLine.match(pages.first().header.value(0));
    ASSERT_TRUE(size.hasMatch()) << pages.first().header.join(" | ").toStdString();
    const double point = 25.4 / 72;
    for (const auto &[told, label] : {std::pair(size.captured(1).toDouble(), labelMM.width()),
                                      std::pair(size.captured(2).toDouble(), labelMM.height())}) {
        EXPECT_LE(told, label);
        EXPECT_GT(told, label - 1 - point);
    }
    {
        SCOPED_TRACE("print server page");
        PageCheck(pages.first(), PageCheck::Dots::Resampled, factsOf(*reopened), *reopenedShape, *reopenedBarcode)
            .expectShowsLabel(labelMM);
    }
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join("\n").toStdString();
}
