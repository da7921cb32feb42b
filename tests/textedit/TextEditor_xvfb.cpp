/*
 * Runs two on-screen tests of in-place text editing under an X11 display, reading real
 * screenshots. Each test builds a label, makes it the shared MenuHelper's edit label, adds a text
 * child and double-clicks the canvas overlay to open the shared TextEditSession. The editor that
 * this opens is reached through TextEditorHost::current(). The first test checks where the editor
 * sits, that its text and both rulers are drawn, and the second types, ends the edit and scans the
 * screen below the paper.
 */
#include "canvas/widgets/WdLabelDrawHost.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "platform/UndoManager.h"
#include "ui/Theme.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "document_window/rulers/SLIndicatorView.h"
#include "document_window/textedit/SLTextView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "render/edit/TextEditSession.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QGridLayout>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

// A 60 × 40 mm label at zoom 2 with a Chinese and Latin text open in the
// editor: a bold run, a data tag, and rulers with their marks. On the screen
// the editor lies over the element inside the window and shows its text in
// ink, and both rulers carry their scale.
TEST(TextEditor, OpenEditorWithTagBoldRunAndRulers)
{
    // Screen grabs only mean something on a real X server, so any other platform plugin fails the
    // test at once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TextEditorHost::install();
    auto label = WdLabel::initWithName(QStringLiteral("S"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setRightBarIsOpen(true);
    auto excel = std::make_shared<DzExcel>();
    excel->setSheetRows({{QStringLiteral("Name")}, {QStringLiteral("Tabrino")}});
    label->setExcel(excel);

    QWidget window;
    window.setObjectName(QStringLiteral("TextEditorWindow"));
    auto *grid = new QGridLayout(&window);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The ruler given direction 0 goes in the cell above the canvas (0, 1) and the one given
    // direction 1 in the cell to its left (1, 0), each 18 pixels thick.
    auto *top = new SLIndicatorView;
    top->setDirection(0);
    top->setFixedHeight(18);
    auto *left = new SLIndicatorView;
    left->setDirection(1);
    left->setFixedWidth(18);
    const double zoom = 2;
    auto *host = new WdLabelDrawHost(label.get(), zoom);
    grid->addWidget(top, 0, 1);
    grid->addWidget(left, 1, 0);
    grid->addWidget(host, 1, 1);
    top->setScale(zoom);
    left->setScale(zoom);

    SLText settings;
    auto text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
    text->setRect(WdRect::rectWithX(4, 6, 52, 14));
    text->setContentType(2);
    text->setTextDataFormat(QStringLiteral("标签 Label $[([*data_1*])]"));
    text->setContent(QStringLiteral("标签 Label Tabrino"));
    // The session is expected to report this format without its trailing "&&", as the check after
    // the editor opens requires.
    text->setExcelTextFormat(QStringLiteral("3,5,1,0,0;&&"));
    window.resize(760, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));

    // Pixels per millimetre on the canvas: 2 × 100 / 25.4 ≈ 7.87. The point (20, 12) mm then lands
    // about 157 and 94 pixels past the margin, inside the text's 4–56 by 6–20 mm rectangle.
    const double k = zoom * 100 / 25.4;
    const QPoint p(int(WdLabelDrawHost::kMargin + 20 * k), int(WdLabelDrawHost::kMargin + 12 * k));
    QTest::mouseDClick(host->overlay(), Qt::LeftButton, {}, p);
    // Repainting and processing events lets the double click be handled before the session is
    // checked.
    host->overlay()->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(TextEditSession::shared().isOpen());
    SLTextView *view = TextEditorHost::current()->textView();
    // The data tag shows in the editor as an embedded object, which Qt's rich text stores as the
    // object replacement character.
    EXPECT_TRUE(view->toPlainText().contains(QChar(QChar::ObjectReplacementCharacter)));
    EXPECT_EQ(TextEditSession::shared().fields().excelTextFormat, QStringLiteral("3,5,1,0,0;"));

    // The element's rectangle, a pointer position, and the rectangle again are posted in label
    // millimetres before the grab, so the shot is taken after these notifications.
    NotificationCenter::shared().post(QStringLiteral("SLDidMovedObjectNotic"), nullptr,
                                      {{QStringLiteral("object"), QVariant::fromValue(WdRect::rectWithX(4, 6, 52, 14))}});
    NotificationCenter::shared().post(QStringLiteral("SLDidMovedMouseNotic"), nullptr,
                                      {{QStringLiteral("object"), QVariant::fromValue(WdRect::rectWithX(30, 20, 0, 0))}});
    NotificationCenter::shared().post(QStringLiteral("SLDidMovedObjectNotic"), nullptr,
                                      {{QStringLiteral("object"), QVariant::fromValue(WdRect::rectWithX(4, 6, 52, 14))}});
    const QImage shot = UiTest::grabScreen(QStringLiteral("text-editor-open.png"));
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(view->isVisible());
    const QRect editorOnScreen(view->mapToGlobal(QPoint(0, 0)), view->size());
    EXPECT_TRUE(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).contains(editorOnScreen));
    // Over the element: its rectangle on the canvas holds the editor's top left.
    const QRect elementOnScreen(host->mapToGlobal(QPoint(int(WdLabelDrawHost::kMargin + 4 * k), int(WdLabelDrawHost::kMargin + 6 * k))),
                                QSize(int(52 * k), int(14 * k)));
    // Four pixels of slack on each side absorb the rounding from the int casts of margin plus
    // millimetres times k.
    EXPECT_TRUE(elementOnScreen.adjusted(-4, -4, 4, 4).contains(editorOnScreen.topLeft()));
    // Pixels with lightness under 100 count as ink, and more than 100 of them inside the editor
    // means its text was drawn.
    const auto ink = [](QColor c) { return c.lightness() < 100; };
    EXPECT_GT(UiTest::countPixels(shot, editorOnScreen, ink), 100);
    for (SLIndicatorView *ruler : {top, left}) {
        QSet<QRgb> colours;
        const QRect r(ruler->mapToGlobal(QPoint(0, 0)), ruler->size());
        // The predicate always returns false and is used only to visit every ruler pixel and
        // collect its colours. Two or more colours means the ruler is not a flat fill.
        UiTest::countPixels(shot, r, [&](QColor c) {
            colours.insert(c.rgb());
            return false;
        });
        EXPECT_GE(colours.size(), 2) << "a ruler with its scale";
    }

    // Ends the session and clears the shared MenuHelper state, which was given a raw pointer to
    // this test's label.
    TextEditSession::shared().touchClick();
    MenuHelper::shared().setEditLabel(nullptr);
    MenuHelper::shared().setRightBarIsOpen(false);
}

// On a real screen: after typing into a text in place on the page's canvas
// and clicking away, the screen under and beside the label shows the page
// background again, without waiting for another zoom.
TEST(TextEditor, EndedEditLeavesTheScreenClean)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    TextEditorHost::install();
    auto label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    MenuHelper::shared().setRightBarIsOpen(true);
    QWidget window;
    window.resize(900, 640);
    auto *editor = new WdLabelEditor(&window);
    editor->setEditMode(2);
    editor->setGeometry(window.rect());
    editor->setLabel(label.get());
    SLText settings;
    auto text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
    text->setRect(WdRect::rectWithX(5, 5, 40, 10));
    text->setContent(QStringLiteral("ab"));
    text->setOldContent(QStringLiteral("ab"));
    text->setTextDataFormat(QStringLiteral("ab"));
    label->deselectAllChildren();
    label->undoManagerMain()->endEvent();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    ASSERT_TRUE(UiTest::settle());

    WdLabelView *paper = editor->labelView();
    WdLabelDrawView *overlay = editor->labelDrawView();
    const double k = paper->scale();
    // (20, 10) in paper units times the paper's scale falls inside the text's 5–45 by 5–15
    // rectangle. It goes through global coordinates because the click is sent to the overlay, not
    // the paper.
    const QPoint onText = overlay->mapFromGlobal(paper->mapToGlobal((QPointF(20, 10) * k).toPoint()));
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, onText);
    ASSERT_TRUE(UiTest::waitFor([] { return TextEditSession::shared().isOpen(); }));
    TextEditorHost *host = TextEditorHost::current();
    // Recorded while the editor is open, because the scan after the edit ends looks at where the
    // editor had been.
    const QRect editorArea = host->container()->geometry();
    host->textView()->setFocus();
    QTest::keyClicks(host->textView(), QStringLiteral("cdefgh"));
    ASSERT_TRUE(UiTest::settle());
    UiTest::grabScreen(QStringLiteral("text-editor-typing.png"));
    // A click near the top left of the host's button ends the edit, as the assertion below
    // requires.
    QTest::mouseClick(host->button(), Qt::LeftButton, {}, QPoint(3, 3));
    label->undoManagerMain()->endEvent();
    ASSERT_FALSE(TextEditSession::shared().isOpen());
    const QImage shot = UiTest::grabScreen(QStringLiteral("text-editor-ended.png"));

    const QRect labelArea(paper->mapTo(&window, QPoint(0, 0)), paper->size());
    // The shot is of the whole screen, so window points are mapped to global coordinates before
    // reading it.
    const auto screenColour = [&](QPoint p) { return shot.pixelColor(window.mapToGlobal(p)); };
    int checked = 0;
    // Columns step 3 pixels across the editor's old area and 2 past its right edge. Rows step 7
    // from 4 below the paper to 4 above the window's bottom, and every sample must show the
    // Divider colour.
    for (int x = editorArea.left(); x <= editorArea.right() + 2; x += 3)
        for (int y = labelArea.bottom() + 4; y < window.height() - 4; y += 7) {
            ASSERT_EQ(screenColour({x, y}), Theme::Divider.color()) << x << "," << y;
            ++checked;
        }
    // More than 100 samples keeps the test from passing on a scan area that is nearly empty.
    EXPECT_GT(checked, 100);
    MenuHelper::shared().setEditLabel(nullptr);
    MenuHelper::shared().setRightBarIsOpen(false);
}
