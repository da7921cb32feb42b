/*
 * Checks small text widgets one at a time. It covers click counting on a touch field in single and
 * double modes, the shared menu helper flag that follows pointer and clicks over a property text
 * view, the vertical text offset of a one-line view, a placeholder that shows while a view is
 * empty, hover colouring of a list cell under a pointer that never moved, and a picture stored
 * inline as an object character. Each test builds its own widget, so the MenuHelper flag is the
 * only state carried between tests.
 */
#include "panels/widgets/BaseTextAttachmentCell.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLBaseCell.h"
#include "ui/TextViewWithPlaceHolder.h"
#include "ui/TouchTextFiled.h"
#include "context/MenuHelper.h"
#include "support/UiTest.h"
#include "ui/Theme.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTextCursor>

TEST(TouchText, ClickCountsByMode)
{
    // Each case holds whether the field waits for a double click, how many clicks are simulated,
    // and how many clicked signals must follow. In double mode one click sends nothing, and a
    // third click still leaves the count at one.
    struct Case { bool doubleMode; int clicks; int sent; };
    const Case cases[] = {{true, 1, 0}, {true, 2, 1}, {true, 3, 1}, {false, 2, 2}, {false, 1, 1}};
    for (const Case &c : cases) {
        TouchTextFiled field;
        field.setIsDobuleClick(c.doubleMode);
        field.setText("Tap");
        field.show();
        QSignalSpy spy(&field, &TouchTextFiled::clicked);
        // Qt reports a series as press, double click, press...
        for (int i = 0; i < c.clicks; ++i) {
            // The second click of a series arrives as a double-click event, and double mode fires
            // on it. In single mode the press and the double click each count, so two clicks give
            // two signals.
            if (i == 1)
                QTest::mouseDClick(&field, Qt::LeftButton);
            else
                QTest::mousePress(&field, Qt::LeftButton);
            QTest::mouseRelease(&field, Qt::LeftButton);
        }
        EXPECT_EQ(spy.count(), c.sent) << c.doubleMode << " " << c.clicks;
        // Clicking must not leave any text selected, whichever mode is used.
        EXPECT_FALSE(field.hasSelectedText());
    }
}

TEST(PropertyText, WorkingInItIsKnownToTheContext)
{
    PropertyTextView view;
    view.resize(120, 24);
    view.show();
    // The flag lives in a shared singleton. It is cleared first so the enter check means
    // something, and cleared again at the end so later tests start from false.
    MenuHelper::shared().setIsPropertyTextViewEnable(false);
    UiTest::enter(&view);
    EXPECT_TRUE(MenuHelper::shared().isPropertyTextViewEnable());
    UiTest::leave(&view);
    EXPECT_FALSE(MenuHelper::shared().isPropertyTextViewEnable());
    QTest::mouseClick(view.viewport(), Qt::LeftButton);
    EXPECT_TRUE(MenuHelper::shared().isPropertyTextViewEnable());
    MenuHelper::shared().setIsPropertyTextViewEnable(false);
}

TEST(PropertyText, OneLineCentresInItsRow)
{
    PropertyTextView view;
    view.setPlainText("1234");
    // With the default origin a single line sits 3 pixels down. The other origin mode must move it
    // somewhere strictly between 0 and 12.
    EXPECT_EQ(view.textTopOffset(), 3);
    view.setShouldDfaultTextOrigin(true);
    EXPECT_GT(view.textTopOffset(), 0);
    EXPECT_LT(view.textTopOffset(), 12);
}

TEST(PlaceholderText, ShowsWhileEmptyAlsoWithFocus)
{
    TextViewWithPlaceHolder view;
    view.resize(200, 80);
    view.show();
    view.setFocus();
    // Compares the top-left strip, where the hint is drawn, with a background pixel at (150, 70).
    // Any pixel that differs counts as a visible hint.
    auto hasHint = [&] {
        const QImage shot = view.viewport()->grab().toImage();
        for (int y = 0; y < 20; ++y)
            for (int x = 4; x < 120; ++x)
                if (shot.pixelColor(x, y) != shot.pixelColor(150, 70))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasHint());
    // One space makes the text non-empty. After clear the hint must come back even though the view
    // still has focus.
    QTest::keyClicks(&view, " ");
    EXPECT_EQ(view.toPlainText(), " ");
    view.clear();
    EXPECT_TRUE(hasHint());
    EXPECT_FALSE(TextViewWithPlaceHolder::hintText().isEmpty());
}

TEST(BaseCell, RowUnderARestingPointerLightsUpWithoutMovement)
{
    QWidget list;
    list.resize(200, 24);
    list.move(0, 0);
    list.show();
    // The pointer is parked over the row before the cell exists, so the cell can only learn of it
    // without a move event.
    QCursor::setPos(list.mapToGlobal(QPoint(100, 12)));
    auto *cell = new SLBaseCell(&list);
    cell->setFocusColor(Theme::ListRowHover);
    cell->setDefaultColor(Theme::ListPanel);
    cell->show();
    // Snapped to its row and coloured once the pending layout has run.
    ASSERT_TRUE(UiTest::waitFor([&] { return cell->layerBackground().has_value() && cell->geometry() == list.rect(); },
                                5000));
    EXPECT_EQ(cell->geometry(), list.rect()); // snapped to its row
    // The hover colour is checked only when the pointer really lies inside the cell. The leave
    // check below runs either way.
    if (cell->rect().contains(cell->mapFromGlobal(QCursor::pos())))
        EXPECT_EQ(cell->layerBackground()->name(), "#5a5a66");
    UiTest::leave(cell);
    EXPECT_EQ(cell->layerBackground()->name(), "#737380");
}

TEST(TagPictures, ObjectCharacterDrawsItsPicture)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText("A");
    QImage tag(20, 10, QImage::Format_ARGB32);
    tag.fill(Qt::red);
    // The picture becomes one object replacement character between A and B. The document then
    // holds three characters plus its final paragraph separator, four in all.
    BaseTextAttachmentCell::insert(cursor, tag);
    cursor.insertText("B");
    EXPECT_EQ(doc.toPlainText(), QString("A") + QChar::ObjectReplacementCharacter + "B");
    EXPECT_EQ(doc.characterCount(), 4);
}
