/*
 * Checks TextEditCommit::clickText, which stores a finished edit's document into the selected text
 * or table cell. Each check compares the stored content, the data format, the edit flag, and
 * whether an undo step was made. The fixture closes the undo event after each change, so canUndo
 * reflects only the commit under test.
 */
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document_window/textedit/TextEditCommit.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/UndoManager.h"
#include "render/edit/DataFieldTags.h"
#include "util/SizeModel.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A 60 by 40 label with one selected text in edit state; the setup event is closed before any test
// runs.
class Commit : public ::testing::Test {
protected:
    void SetUp() override
    {
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        SLText settings;
        text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
        label->selectChild(text);
        text->setIsEdit(true);
        end();
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }
    // Closes the current undo event, so one commit becomes one undo step.
    void end() { label->undoManagerMain()->endEvent(); }
    void commit(const QString &typed)
    {
        QTextDocument doc;
        doc.setPlainText(typed);
        TextEditCommit::clickText(&doc, label.get(), label.get());
        end();
    }
    // The data format is set to the content, so a plain commit has an unchanged baseline.
    void set(const QString &content, const QString &old)
    {
        text->setContent(content);
        text->setOldContent(old);
        text->setTextDataFormat(content);
        end();
    }
    QString content() const { return text->content().value_or(QString()); }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WdText> text;
};

TEST_F(Commit, PlainTextCases)
{
    struct Case {
        const char *name;
        QString content, old, typed;
        QString expected, format;
        bool step;
    };
    // Typed text that is only a space, or that equals the content, stores nothing and makes no
    // step. Clearing the sample "Label" keeps it. Clearing "abc" stores "_noContent_" but keeps
    // the format "abc", in one step.
    const QList<Case> cases = {
        {"single space ends only", "abc", "abc", " ", "abc", "abc", false},
        {"same text", "abc", "abc", "abc", "abc", "abc", false},
        {"new text", "abc", "abc", "xyz", "xyz", "xyz", true},
        {"cleared sample", "Label", "Label", "", "Label", "Label", false},
        {"cleared text", "abc", "abc", "", "_noContent_", "abc", true},
    };
    for (const Case &c : cases) {
        set(c.content, c.old);
        // Emptying the undo stack makes canUndo report only this commit.
        label->undoManagerMain()->removeAllActions();
        // Set again because each commit clears the edit flag.
        text->setIsEdit(true);
        commit(c.typed);
        EXPECT_EQ(content(), c.expected) << c.name;
        EXPECT_EQ(text->textDataFormat().value_or(QString()), c.format) << c.name;
        EXPECT_FALSE(text->isEdit()) << c.name;
        EXPECT_EQ(label->undoManagerMain()->canUndo(), c.step) << c.name;
    }
    // "_noContent_" is taken out of a stored format.
    set(QStringLiteral("abc"), QStringLiteral("abc"));
    text->setTextDataFormat(QStringLiteral("ab_noContent_c"));
    commit(QString());
    EXPECT_EQ(text->textDataFormat().value_or(QString()), QStringLiteral("abc"));
}

TEST_F(Commit, ABoundTextStoresColumnTitlesAndPlaceholders)
{
    // An object-replacement character tagged with a record stores the record's title "Name" in the
    // content. In the format it stores the placeholder numbered by the record's index, 2.
    text->setContentType(2);
    auto record = std::make_shared<SizeModel>();
    record->setTitleStr(QStringLiteral("Name"));
    record->setIndex(2);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("ab"));
    QTextCharFormat tag;
    tag.setObjectType(DataFieldTags::kObjectType);
    tag.setProperty(DataFieldTags::kModelProperty, QVariant::fromValue(record));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), tag);
    TextEditCommit::clickText(&doc, label.get(), label.get());
    end();
    EXPECT_EQ(content(), QStringLiteral("abName"));
    EXPECT_EQ(text->textDataFormat().value_or(QString()), QStringLiteral("ab$[([*data_2*])]"));
    label->undoManagerMain()->undo();
    // One undo takes the whole commit back.
    EXPECT_NE(content(), QStringLiteral("abName"));
}

TEST_F(Commit, AClearedCellIsEmptyAndTheTableIsSelectedAfterwards)
{
    SLTable settings;
    auto table = std::static_pointer_cast<WdTable>(label->createChild(ClassType::Table, &settings));
    // cellWithRow gives two cells of one column, both put in edit state, so the test can show that
    // a commit ends editing in both.
    auto cell = table->cellWithRow(1, 1);
    auto other = table->cellWithRow(2, 1);
    ASSERT_TRUE(cell && other);
    cell->setContent(QStringLiteral("x"));
    cell->setIsEdit(true);
    other->setIsEdit(true);
    label->deselectAllChildren();
    // Appending to the list makes the cell the only selected child.
    label->selectedChildren().append(cell);
    end();
    commit(QString());
    // value_or("?") tells an empty stored string apart from no content at all.
    EXPECT_EQ(cell->content().value_or(QStringLiteral("?")), QString());
    EXPECT_FALSE(cell->isEdit());
    EXPECT_FALSE(other->isEdit());
    ASSERT_FALSE(label->selectedChildren().isEmpty());
    EXPECT_EQ(label->selectedChildren().last(), table);
}

} // namespace
