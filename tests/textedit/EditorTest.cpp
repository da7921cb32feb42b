/*
 * Drives the in-place text editor through EditorFixture: typing, style and size runs, backspace,
 * paste, input methods, and the events that end an edit. Each test then checks the stored text,
 * run lists and undo steps. The run lists read "start,length,bold,underline,italic;", as shown by
 * the bold, underline and italic cases below. A few tests use the editor widgets or
 * TextEditSession alone, without the fixture.
 */
#include "EditorFixture.h"

#include "platform/NotificationCenter.h"
#include "render/edit/DataFieldTags.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

namespace {

using Editor = EditorFixture;

TEST_F(Editor, TypingThenClickingAwayStoresTheTextAsOneUndoStep)
{
    open();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("aa bbb cc"));
    view()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view(), QStringLiteral("d!"));
    // Counted after typing, so the single extra step shows that all typing and the commit form one
    // step.
    const int steps = label->undoManagerMain()->undoStepCount();
    clickAway();
    EXPECT_EQ(label->undoManagerMain()->undoStepCount(), steps + 1);
    EXPECT_FALSE(session().isOpen());
    EXPECT_FALSE(text->isEdit());
    EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("aa bbb ccd!"));
    label->undoManagerMain()->undo();
    EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("aa bbb cc"));
    EXPECT_EQ(label->undoManagerMain()->undoStepCount(), steps);
}

TEST_F(Editor, BoldingTheMiddleWordWritesOneRunAndUnboldingNone)
{
    open();
    select(3, 3);
    style("textIsBlod", true);
    // Bold over "bbb" (start 3, length 3) sets the third field; un-bolding removes the run rather
    // than leaving a run of zeros.
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("3,3,1,0,0;"));
    style("textIsBlod", false);
    EXPECT_EQ(session().fields().textFormat, QString());
    // Italic and underline runs as well.
    select(0, 2);
    style("textIsitalics", true);
    select(7, 2);
    style("textIsUnderLine", true);
    // Italic sets the fifth field and underline the fourth; runs are listed by start.
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("0,2,0,0,1;7,2,0,1,0;"));
    clickAway();
    EXPECT_EQ(text->textFormat().value_or(QString()), QStringLiteral("0,2,0,0,1;7,2,0,1,0;"));
    label->undoManagerMain()->undo();
    EXPECT_EQ(text->textFormat().value_or(QString()), QString());
}

TEST_F(Editor, TypingAfterABoldRunIsBoldAndBackspaceFollowsTheRuns)
{
    open();
    select(3, 3);
    style("textIsBlod", true);
    select(6, 0);
    QTest::keyClicks(view(), QStringLiteral("X"));
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("aa bbbX cc"));
    // Typing right at the run's end extends it: 3,3 becomes 3,4.
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("3,4,1,0,0;"));

    // No selection: the character before the caret, once.
    select(8, 0);
    QTest::keyClick(view(), Qt::Key_Backspace);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("aa bbbXcc"));
    // In "aa bbbX cc", backspace at 8 removes the space at 7, leaving the caret at 7. The run 3..6
    // is untouched.
    EXPECT_EQ(editor()->selectedRange(), (TextRange{7, 0}));
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("3,4,1,0,0;"));
    // A selection of two or more goes whole; one character as well.
    select(2, 3);
    QTest::keyClick(view(), Qt::Key_Backspace);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("aabXcc"));
    // Deleting " bb" at 2..4 leaves "bX" of the run, now starting at 2.
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("2,2,1,0,0;"));
    select(0, 1);
    QTest::keyClick(view(), Qt::Key_Backspace);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("abXcc"));
    EXPECT_EQ(session().fields().textFormat, QStringLiteral("1,2,1,0,0;"));
    select(0, 0);
    // Backspace at the start with no selection changes nothing.
    QTest::keyClick(view(), Qt::Key_Backspace);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("abXcc"));
}

TEST_F(Editor, PartialSizeOfAnAutomaticTextSwitchesAutomaticSizeOffInTheSameStep)
{
    text->setIsAutoSize(true);
    endEvent();
    open();
    select(0, 2);
    NotificationCenter::shared().post(QStringLiteral("SLEditFontSizeNotic"), nullptr,
                                      {{QStringLiteral("titleStr"), sizeKey(20)}});
    EXPECT_TRUE(session().isChangeFontSize());
    EXPECT_TRUE(session().fields().fontSizeFormat.startsWith(QStringLiteral("0,2,")));
    // Moves the caret to the end before committing, so no selection is open.
    select(9, 0);
    clickAway();
    EXPECT_FALSE(text->isAutoSize());
    EXPECT_FALSE(text->fontSizeFormat().value_or(QString()).isEmpty());
    label->undoManagerMain()->undo();
    // One undo restores both the automatic size and the empty size list, which shows that they
    // were stored in one step.
    EXPECT_TRUE(text->isAutoSize());
    EXPECT_EQ(text->fontSizeFormat().value_or(QString()), QString());
}

TEST_F(Editor, SavingWhileEditingEndsTheEditFirst)
{
    open();
    select(0, 2);
    style("textIsBlod", true);
    NotificationCenter::shared().post(QStringLiteral("SLSaveLabelNotic"));
    EXPECT_FALSE(session().isOpen());
    EXPECT_EQ(text->textFormat().value_or(QString()), QStringLiteral("0,2,1,0,0;"));
    // The file written next holds the bold run.
    const auto reread = label->copyThroughText();
    ASSERT_TRUE(reread);
    auto *copy = qobject_cast<WdText *>(reread->children_().value(0).get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->textFormat().value_or(QString()).startsWith(QStringLiteral("0,2,1,0,0")));
}

TEST_F(Editor, AZoomChangeOrATabSwitchEndsTheEditKeepingWhatWasTyped)
{
    // Each notification must end the edit on its own; each round adds one 'z'.
    for (const char *name : {"SLSetScalTimeNotic", "SelectedTabIndexNotic"}) {
        open();
        view()->moveCursor(QTextCursor::End);
        QTest::keyClicks(view(), QStringLiteral("z"));
        NotificationCenter::shared().post(QString::fromLatin1(name));
        EXPECT_FALSE(session().isOpen()) << name;
        EXPECT_TRUE(text->content().value_or(QString()).endsWith(u'z')) << name;
        endEvent();
    }
    EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("aa bbb cczz"));
}

TEST_F(Editor, EscapeEndsTheEditKeepingWhatWasTyped)
{
    open();
    view()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view(), QStringLiteral("q"));
    const int steps = label->undoManagerMain()->undoStepCount();
    QTest::keyClick(view(), Qt::Key_Escape);
    QApplication::processEvents();
    endEvent();
    EXPECT_FALSE(session().isOpen());
    EXPECT_FALSE(text->isEdit());
    EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("aa bbb ccq"));
    EXPECT_EQ(label->undoManagerMain()->undoStepCount(), steps + 1);
}

TEST_F(Editor, AnEmptyTextOpensAnEmptyEditor)
{
    setContent(QString());
    host->overlay()->repaint();
    open();
    EXPECT_EQ(view()->toPlainText(), QString());
}

TEST_F(Editor, PasteTakesBoundedPlainTextAndDropsAreRefused)
{
    open();
    view()->moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<b>x</b>"));
    data->setText(QString(SLTextView::kMaxPaste + 50, u'p'));
    QApplication::clipboard()->setMimeData(data);
    view()->paste();
    // The HTML part is ignored and the text is cut to kMaxPaste characters after the 9 of "aa bbb
    // cc".
    EXPECT_EQ(view()->toPlainText().size(), 9 + SLTextView::kMaxPaste);
    EXPECT_FALSE(view()->acceptDrops());
}

// Input-method sequences: the preedit is shown but stored nowhere; only a
// commit is an insertion, styled like the text before it.
TEST_F(Editor, InputMethodCompositionsInsertOnlyWhatIsCommitted)
{
    struct Step {
        QString preedit;
        QString commit;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
        QString expected;
        QString style;
    };
    const QList<Case> cases = {
        {"commit after preedit", {{QStringLiteral("zh"), {}}, {QStringLiteral("zhong"), {}}, {{}, QStringLiteral("中")}},
         QStringLiteral("aa bbb中 cc"), QStringLiteral("3,4,1,0,0;")},
        {"cancelled", {{QStringLiteral("zh"), {}}, {{}, {}}}, QStringLiteral("aa bbb cc"), QStringLiteral("3,3,1,0,0;")},
        {"commit with a new preedit", {{QStringLiteral("pq"), {}}, {QStringLiteral("rs"), QStringLiteral("啊")}, {{}, QStringLiteral("不")}},
         QStringLiteral("aa bbb啊不 cc"), QStringLiteral("3,5,1,0,0;")},
    };
    for (const Case &c : cases) {
        // Each case starts from "aa bbb cc" with "bbb" bold and the caret right after the run.
        open();
        select(3, 3);
        style("textIsBlod", true);
        select(6, 0);
        for (const Step &s : c.steps) {
            // An event with no preedit and no commit cancels the composition.
            QInputMethodEvent event(s.preedit, {});
            if (!s.commit.isEmpty())
                event.setCommitString(s.commit);
            QApplication::sendEvent(view(), &event);
            if (!s.preedit.isEmpty()) {
                // While composing the stored text and the runs stay as they were.
                EXPECT_TRUE(view()->isComposing()) << c.name;
                EXPECT_FALSE(view()->toPlainText().contains(s.preedit)) << c.name;
            }
        }
        EXPECT_EQ(view()->toPlainText(), c.expected) << c.name;
        EXPECT_EQ(session().fields().textFormat, c.style) << c.name;
        // Commits, and the undo that follows restores the text for the next case.
        session().touchClick();
        endEvent();
        label->undoManagerMain()->undo();
        endEvent();
    }
}

TEST_F(Editor, TheCaretRectangleFollowsTheZoomForInputMethods)
{
    open();
    view()->moveCursor(QTextCursor::End);
    const QRect caret = view()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The rectangle handed to input methods is the view's own cursor rectangle, so it follows the
    // zoom.
    EXPECT_EQ(caret, view()->cursorRect());
    EXPECT_GT(caret.x(), 0);
    EXPECT_LT(caret.right(), view()->width());
}

TEST(EditorPlacement, TurnedTextsGetAnEditorOfTheTurnedBox)
{
    const QRectF r = TextEditSession::editorRect({10, 20}, QRectF(1, 2, 40, 10), 2, 90);
    // At 90 degrees, the position is the origin plus the rect's corner times the scale: 10+1×2=12
    // and 20+2×2=24. The height is the text's width times the scale, 40×2=80.
    EXPECT_EQ(r, QRectF(12, 24, 35, 80));
    EXPECT_EQ(TextEditSession::editorRect({0, 0}, QRectF(0, 0, 40, 10), 2, 180), QRectF(0, 0, 95, 20));
}

TEST(EditorView, BackspaceDeletesAloneOnlyWithoutRunLists)
{
    SLTextScrollView container;
    container.resize(200, 40);
    container.show();
    // A 200-wide container gives its text view a width of 185, and a scale of 0 falls back to 1.
    EXPECT_EQ(container.editTextV()->width(), 185);
    container.setScale(0);
    EXPECT_EQ(container.scale(), 1);
    SLTextView *v = container.editTextV();
    v->setPlainText(QStringLiteral("abc"));
    v->moveCursor(QTextCursor::End);
    int calls = 0;
    v->setDeleteBackwardCallBack([&] { ++calls; });
    QTest::keyClick(v, Qt::Key_Backspace);
    EXPECT_EQ(v->toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(calls, 0);
    // Once a size run list is set, backspace calls only the callback and leaves the text as it is.
    v->setFontSizeFormat(QStringLiteral("0,2,33.00,Arial;"));
    QTest::keyClick(v, Qt::Key_Backspace);
    EXPECT_EQ(v->toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(calls, 1);
}

// The same edit at three zooms gives the same run lists.
TEST_F(Editor, RunListsDoNotDependOnTheZoom)
{
    QStringList lists;
    for (double z : {0.5, 1.0, 3.0}) {
        setZoom(z);
        open();
        select(3, 3);
        style("textIsBlod", true);
        NotificationCenter::shared().post(QStringLiteral("SLEditFontSizeNotic"), nullptr,
                                          {{QStringLiteral("titleStr"), sizeKey(20)}});
        select(9, 0);
        QTest::keyClicks(view(), QStringLiteral("e"));
        clickAway();
        EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("aa bbb cce")) << z;
        lists << text->textFormat().value_or(QString()) + u'&' + text->fontSizeFormat().value_or(QString());
        // Undo restores the text, so each zoom edits the same "aa bbb cc".
        label->undoManagerMain()->undo();
        endEvent();
    }
    EXPECT_TRUE(lists.first().startsWith(QStringLiteral("3,3,1,0,0;&")));
    EXPECT_EQ(lists.at(1), lists.first());
    EXPECT_EQ(lists.at(2), lists.first());
}

} // namespace

TEST_F(Editor, TypingIntoAnAutomaticSizeKeepsTheWholeTextInTheBox)
{
    text->setIsAutoSize(true);
    setContent(QStringLiteral("ab"));
    host->overlay()->repaint();
    endEvent();
    open();
    view()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view(), QStringLiteral("cdefghijklmnopqrstuv"));
    // The whole text fits the editor; nothing is scrolled out of sight.
    EXPECT_LE(view()->document()->size().height(), view()->viewport()->height() + 1);
    clickAway();
    EXPECT_EQ(text->content().value_or(QString()), QStringLiteral("abcdefghijklmnopqrstuv"));
    EXPECT_TRUE(text->isAutoSize());
}
