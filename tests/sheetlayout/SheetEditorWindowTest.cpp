/*
 * Drives the multi-row, multi-column window from a sheet label's info bar. It checks what Save,
 * Close and an invalid layout do to the label, its notices and the undo stack, and that the
 * window's buttons fit each language. The SheetEditor fixture builds a 2 × 3 sheet label with its
 * layout, an editor in mode 2 and the info bar. It also records two notice names and clears the
 * undo stack, so each test starts with nothing to undo. runWindow clicks the bar's button and
 * answers the modal window from a timer that fires inside the window's own event loop.
 */
#include "SheetFixture.h"

#include "canvas/widgets/WdLabelEditor.h"
#include "document/DzUndo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "document_window/WdLabelInfoView.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "ui/PreNextBtn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <functional>

namespace {

std::shared_ptr<WDMultiLineColumnInfo> sheetWithMargins(double w, double h, int cols, int rows)
{
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(w);
    info->setHeight(h);
    info->setColumnCount(cols);
    info->setRowCount(rows);
    info->setMarginLeft(2);
    info->setMarginRight(2);
    // Only the side margins are set, so a cell is (w − 4) / cols wide and h / rows high, and the
    // template takes that size: 100 × 150 split 2 × 3 gives 48 × 50.
    info->setTemplateWidth(info->cellWidth());
    info->setTemplateHeight(info->cellHeight());
    return info;
}

// An open sheet label of 2 × 3 cells of 48 × 50 mm on 100 × 150 mm paper,
// on a canvas in editing mode, with the label bar that opens the window.
class SheetEditor : public SheetPageTest {
protected:
    void SetUp() override
    {
        SheetPageTest::SetUp();
        label = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), 48, 50, 0, 2, false);
        old = sheetWithMargins(100, 150, 2, 3);
        // The label's layout object is kept in old, so tests can check by pointer that Save
        // replaces it and that undo restores that same object.
        RecordBinding::setMultiLineInfo(*label, old);
        // MenuHelper is told which label is being edited. TearDown clears this again, so no later
        // test sees a destroyed label.
        MenuHelper::shared().setEditLabel(label.get());
        window.resize(900, 640);
        editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        editor->setGeometry(0, 0, 900, 560);
        editor->setLabel(label.get());
        bar = new WdLabelInfoView(&window);
        bar->setGeometry(300, 600, 300, 40);
        window.show();
        bar->reloadLabelInfo();
        auto &center = NotificationCenter::shared();
        // Every posting of either notice name is appended to notices. The tokens are removed in
        // TearDown because the handlers capture this.
        for (const char *name : {"kDidChangeLabelHeightNotic", "kChangeTagWidthHeightNotic"})
            tokens << center.addObserver(QString::fromLatin1(name), [this](const Notification &n) { notices << n.name; });
        // Events queued by the setup run before the undo stack is cleaned, so afterwards only the
        // tests' own changes can be undone.
        QApplication::processEvents();
        DzUndo::clean();
    }
    void TearDown() override
    {
        for (auto token : tokens)
            NotificationCenter::shared().removeObserver(token);
        MenuHelper::shared().setEditLabel(nullptr);
        SheetPageTest::TearDown();
    }
    // Clicks the label bar as a user does and answers the modal window from inside its run.
    bool runWindow(const std::function<void(MultiLineColumnWindowVC &)> &answer)
    {
        bool answered = false;
        // The click opens a modal window whose run blocks mouseClick until it closes. A timer
        // polling every 20 ms therefore finds the active modal widget from inside that run and
        // answers it.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *w = qobject_cast<MultiLineColumnWindowVC *>(QApplication::activeModalWidget());
            if (!w)
                return;
            poll->stop();
            poll->deleteLater();
            answered = true;
            answer(*w);
            if (w->isVisible()) // a refused Save must not hang the test
                w->reject();
        });
        poll->start(20);
        EXPECT_TRUE(bar->infoButton()->isEnabled());
        QTest::mouseClick(bar->infoButton(), Qt::LeftButton);
        QApplication::processEvents();
        // answered stays false if no modal window appeared, and every caller asserts on it.
        return answered;
    }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WDMultiLineColumnInfo> old;
    QWidget window;
    WdLabelEditor *editor = nullptr;
    WdLabelInfoView *bar = nullptr;
    QList<NotificationCenter::Token> tokens;
    QStringList notices;
};

} // namespace

TEST_F(SheetEditor, SaveGivesTheLabelTheNewLayoutAndOneUndoTakesItBack)
{
    // Same label size on a larger sheet, and a new label size on the same sheet.
    struct Case { const char *paperW, *paperH; double w, h; bool sizeChanges; };
    // With 2 mm side margins, a 148 × 200 sheet of 3 × 4 cells gives (148 − 4) / 3 = 48 by 200 / 4
    // = 50, the old size. A 100 × 150 sheet gives 96 / 3 = 32 by 37.5.
    for (const Case &c : {Case{"148", "200", 48, 50, false}, Case{"100", "150", 32, 37.5, true}}) {
        SCOPED_TRACE(c.paperW);
        notices.clear();
        bool saveOn = false;
        ASSERT_TRUE(runWindow([&](MultiLineColumnWindowVC &w) {
            MultiLineColumnVC *page = w.multiLineColumnVC();
            EXPECT_EQ(w.windowTitle(), "New multi-row / multi-column label");
            EXPECT_EQ(text(page->widthView()), "100.0"); // the open label's layout
            EXPECT_EQ(text(page->columView()), "2");
            type(page->widthView(), c.paperW);
            type(page->heightView(), c.paperH);
            type(page->columView(), "3");
            type(page->rowView(), "4");
            saveOn = w.nextBtn()->enable();
            QTest::mouseClick(w.nextBtn(), Qt::LeftButton);
        }));
        ASSERT_TRUE(saveOn);
        const auto info = label->multiLineInfo();
        ASSERT_TRUE(info);
        EXPECT_NE(info, old);
        EXPECT_EQ(info->columnCount(), 3);
        EXPECT_EQ(info->rowCount(), 4);
        // One record per cell: 3 × 4 = 12, against 2 × 3 = 6 before Save.
        EXPECT_EQ(label->maxPageNumber(), 12);
        EXPECT_EQ(label->gapType(), 2);
        EXPECT_NEAR(label->labelWidth(), c.w, 1e-6);
        EXPECT_NEAR(label->labelHeight(), c.h, 1e-6);
        // The window's own two notices come last, in order; the label adds
        // one of the first kind for each of its sides that changed.
        ASSERT_GE(notices.size(), 2);
        EXPECT_EQ(notices.mid(notices.size() - 2), (QStringList{"kDidChangeLabelHeightNotic", "kChangeTagWidthHeightNotic"}));
        EXPECT_EQ(notices.count("kChangeTagWidthHeightNotic"), 1);
        // When the size changes the label adds more of the first notice, so that count is only
        // pinned when the size stays the same.
        if (!c.sizeChanges)
            EXPECT_EQ(notices.count("kDidChangeLabelHeightNotic"), 1);

        // One undo puts layout, size and record count back; redo the new ones.
        DzUndo::undo();
        EXPECT_EQ(label->multiLineInfo(), old);
        EXPECT_EQ(label->maxPageNumber(), 6);
        EXPECT_NEAR(label->labelWidth(), 48, 1e-6);
        EXPECT_NEAR(label->labelHeight(), 50, 1e-6);
        // Nothing is left to undo, which shows the whole Save was a single undo step.
        EXPECT_FALSE(DzUndo::canUndo());
        DzUndo::redo();
        EXPECT_EQ(label->multiLineInfo(), info);
        EXPECT_EQ(label->maxPageNumber(), 12);
        DzUndo::undo();
        // The editor never stores a layout for new labels.
        EXPECT_FALSE(WDMultiLineColumnInfo::unarchive());
    }
}

TEST_F(SheetEditor, CloseAndAWrongLayoutChangeNothing)
{
    ASSERT_TRUE(runWindow([&](MultiLineColumnWindowVC &w) {
        // Close throws away the typed 5 columns.
        type(w.multiLineColumnVC()->columView(), "5");
        QTest::mouseClick(w.closeBtn(), Qt::LeftButton);
    }));
    ASSERT_TRUE(runWindow([&](MultiLineColumnWindowVC &w) {
        // Margins wider than the paper: Save is grey and does nothing.
        type(w.multiLineColumnVC()->leftMarginView(), "99");
        EXPECT_FALSE(w.nextBtn()->enable());
        QTest::mouseClick(w.nextBtn(), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
    }));
    EXPECT_EQ(label->multiLineInfo(), old);
    EXPECT_EQ(label->maxPageNumber(), 6);
    EXPECT_NEAR(label->labelWidth(), 48, 1e-6);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(DzUndo::canUndo());
}

TEST_F(SheetEditor, ButtonsAreWideEnoughForTheLanguage)
{
    struct Case { const char *lang; int least; };
    // German and Spanish need wider buttons than English and Japanese.
    for (const Case &c : {Case{"de", 72}, Case{"es", 72}, Case{"en", 53}, Case{"ja", 53}}) {
        SCOPED_TRACE(c.lang);
        setLanguage(QString::fromLatin1(c.lang));
        MultiLineColumnWindowVC w;
        EXPECT_GE(w.nextBtn()->width(), c.least);
        EXPECT_EQ(w.closeBtn()->width(), w.nextBtn()->width());
        // Next sits 48 points in from the window's right edge, and Close, just as wide, ends 12
        // points to the left of Next.
        EXPECT_EQ(w.nextBtn()->geometry().right() + 1, w.width() - 48);
        EXPECT_EQ(w.closeBtn()->geometry().right() + 1 + 12, w.nextBtn()->x());
        EXPECT_TRUE(UiTest::clippedTexts(&w).isEmpty()) << UiTest::clippedTexts(&w).join(", ").toStdString();
    }
}
