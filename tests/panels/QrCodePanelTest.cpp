/*
 * Tests the QR code panel through its real widgets: symbology and kind menus, content boxes with
 * their limits, counters and marks, date and time rows, data binding, and notices. The fixture
 * gives each test a shown, active panel over a fresh label, with usage tags collected in events.
 * addCode adds a code and empties the undo history, select puts codes in the panel, and paste and
 * choose act as a user would. After each action, tests call endEvent and then check the code, the
 * panel's defaultQRCode settings and the number of undo steps, often undoing the step to prove it
 * was a single one.
 */
#include "util/DzLanguage.h"
#include "support/TestEnv.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/CodeImageDecode.h"
#include "elements/DzBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdTimeCalendar.h"
#include "panels/PanelRowPieces.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/QrCodePropertyCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "panels/widgets/SLDateAndTimeMenuView.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "ui/UsageTag.h"
#include "util/SizeModel.h"
#include "support/ZoneScope.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <time.h>

namespace {

class QrPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        label = WdLabel::initWithName(QStringLiteral("Q"), QStringLiteral("S"), 80, 60, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        panel = std::make_unique<SLQrCodePropertyVC>();
        panel->resize(234, 900);
        panel->show();
        // Typing happens in the active window; the refill guard asks for the focus.
        panel->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get(), TestEnv::kPatienceMs));
        // Usage tags land in events; the delay of 0 lets
        // WithNothingSelectedOnlyTheSettingsChangeAndAddHandsThemOver see its tag without a long
        // wait.
        UsageTag::setRecorder([this](int tag) { events << tag; });
        UsageTag::setDelayMs(0);
    }
    void TearDown() override
    {
        // The recorder captures this, so it is cleared before the fixture goes away.
        UsageTag::setRecorder({});
        // The panel is destroyed before the shared edit label is cleared, while its label still
        // exists.
        panel.reset();
        MenuHelper::shared().setEditLabel(nullptr);
    }

    // Both the settings passed to createChild and the new code get the symbology and kind. The
    // creation step is then closed and cleared, so each test counts undo steps from zero.
    std::shared_ptr<WdQRCode> addCode(qint64 encodingType, qint64 kind)
    {
        SLQRCode settings;
        settings.setEncodingType(encodingType);
        settings.setQrCodeType(kind);
        auto q = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
        q->setEncodingType(encodingType);
        q->setQrCodeType(kind);
        endEvent();
        history().removeAllActions();
        return q;
    }
    // Clears the selection first, so the panel shows exactly the codes given, then refills the
    // panel.
    void select(const QList<std::shared_ptr<WdQRCode>> &codes)
    {
        label->deselectAllChildren();
        for (const auto &c : codes)
            label->selectChild(c);
        refresh();
    }
    void endEvent() { label->undoManagerMain()->endEvent(); }
    UndoManager &history() { return *label->undoManagerMain(); }
    void refresh() { panel->showArrayProperty(label.get()); }
    // Pastes over everything in the box, as a user with Ctrl+A, Ctrl+V.
    static void paste(PropertyTextView *box, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        // Ctrl+V goes through the box's own paste handling, so length limits and character filters
        // apply as they would for a user.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    static void choose(SLDownMenuView *menu, int row)
    {
        // Opens the drop-down before picking a row, as a click on the menu would.
        menu->downbtn();
        menu->chooseRow(row);
    }
    // Returns the first content cell, over kinds 0 to 9, whose keys include the given key, or
    // nullptr if none does. Callers also check that this cell is the one on show.
    QrContentCell *cellOf(const QString &key) const
    {
        for (qint64 kind = 0; kind <= 9; ++kind)
            if (auto *c = qobject_cast<QrContentCell *>(panel->contentCell(kind)); c && c->keys().contains(key))
                return c;
        return nullptr;
    }

    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLQrCodePropertyVC> panel;
    QList<int> events;
};

// Repeats a UTF-8 unit n times; for example, repeat("x", 3) is "xxx".
QString repeat(const char *unit, int n) { return QString::fromUtf8(unit).repeated(n); }

} // namespace

TEST_F(QrPanel, AfterLoadingThreeRowsShowTheTextKindOfQr)
{
    // On a fresh panel, the symbology and kind rows are 67.5 high and the text content row is 270.
    EXPECT_EQ(panel->rowHeight(0), 67.5);
    EXPECT_EQ(panel->rowHeight(1), 67.5);
    EXPECT_EQ(panel->rowHeight(2), 270);
    EXPECT_TRUE(panel->isRowShown(2));
    EXPECT_EQ(panel->encodingCell()->menu()->titleText(), QStringLiteral("QR Code"));
    EXPECT_EQ(panel->titleCell()->shownMenu()->titleText(), QStringLiteral("文本"));
    EXPECT_EQ(panel->shownContentCell(), panel->textCell());

    // Folding the kind row takes the content row away; folding the symbology row does not.
    QTest::mouseClick(panel->titleCell()->header()->button(), Qt::LeftButton);
    EXPECT_FALSE(panel->isRowShown(2));
    EXPECT_EQ(panel->rowHeight(1), 27);
    QTest::mouseClick(panel->titleCell()->header()->button(), Qt::LeftButton);
    QTest::mouseClick(panel->encodingCell()->header()->button(), Qt::LeftButton);
    EXPECT_EQ(panel->rowHeight(0), 27);
    EXPECT_TRUE(panel->isRowShown(2));

    choose(panel->titleCell()->qrKindMenu(), 4); // vCARD
    // The vCard form needs a 750-high content row, against 270 for text.
    EXPECT_EQ(panel->rowHeight(2), 750);
    EXPECT_EQ(panel->shownContentCell(), panel->vcardCell());
    EXPECT_EQ(panel->defaultQRCode().qrCodeType(), 4);
}

TEST_F(QrPanel, SymbologyChoiceSetsSymbologyAndKindAsOneStep)
{
    const struct {
        int row;
        qint64 encodingType;
        qint64 kind;
        QString kindTitle;
    } cases[] = {{1, 2, 7, "日期"}, {2, 1, 7, "日期"}, {3, 3, 7, "日期"}, {0, 0, 0, "文本"}};
    for (const auto &c : cases) {
        // Each case starts from the other state: the QR case starts from a date code of symbology
        // 2, and the others start from a QR text code. The choice therefore always changes both
        // values.
        const auto q = addCode(c.encodingType == 0 ? 2 : 0, c.encodingType == 0 ? 7 : 0);
        select({q});
        const qint64 beforeEncoding = q->encodingType(), beforeKind = q->qrCodeType();
        choose(panel->encodingCell()->menu(), c.row);
        endEvent();
        EXPECT_EQ(q->encodingType(), c.encodingType) << c.row;
        EXPECT_EQ(q->qrCodeType(), c.kind) << c.row;
        EXPECT_EQ(panel->defaultQRCode().encodingType(), c.encodingType);
        EXPECT_EQ(panel->titleCell()->shownMenu()->titleText(), c.kindTitle);
        EXPECT_EQ(panel->shownContentCell(), panel->contentCell(c.kind));
        // Symbology and kind change together as a single undo step, and one undo restores both.
        ASSERT_EQ(history().undoStepCount(), 1);
        history().undo();
        EXPECT_EQ(q->encodingType(), beforeEncoding);
        EXPECT_EQ(q->qrCodeType(), beforeKind);
    }
}

TEST_F(QrPanel, EverySymbologyWithDateContentEncodesTheDateItShows)
{
    // Switching to Han Xin, PDF 417 or Data Matrix makes the code a date;
    // the panel showed a date form the code did not hold, and the code drew
    // the error cross until the same form was chosen again.
    const struct {
        int row;
        qint64 encodingType;
        std::optional<ZXing::BarcodeFormat> format; // zxing-cpp reads no Han Xin
    } cases[] = {{1, 2, ZXing::BarcodeFormat::PDF417}, {2, 1, std::nullopt}, {3, 3, ZXing::BarcodeFormat::DataMatrix}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts from a QR text code, so the choice also changes the kind to a date.
        const auto q = addCode(0, 0);
        select({q});
        choose(panel->encodingCell()->menu(), c.row);
        endEvent();
        ASSERT_EQ(q->qrCodeType(), 7);
        EXPECT_FALSE(q->dateFormat().value_or(QString()).isEmpty());
        const QString shown = panel->dateCell()->menuTitle();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(q->drawContent(), shown);
        // Draws the code at 600 by 600 in its own symbology, so a decoder sees what is printed.
        const QImage image = DzBarcode::QRCodeWithString(q->drawContent(), 600, 600, q->encodingType());
        ASSERT_FALSE(image.isNull());
        // Cases without a format are only rendered, not decoded.
        if (c.format) {
            const auto r = CodeImageDecode::decode(image, *c.format);
            EXPECT_TRUE(r.valid);
            EXPECT_EQ(QString::fromUtf8(r.bytes), shown);
        }
        // One step, the pattern with it.
        ASSERT_EQ(history().undoStepCount(), 1);
        history().undo();
        EXPECT_EQ(q->encodingType(), 0);
        // The same undo also clears the date form that the switch filled in.
        EXPECT_TRUE(q->dateFormat().value_or(QString()).isEmpty());
    }
    // The time kind and a new code made from the settings hold their forms too.
    const auto t = addCode(2, 7);
    select({t});
    // Row 1 of the other-kinds menu gives kind 6, and its time form must match what the time row
    // shows.
    choose(panel->titleCell()->otherKindMenu(), 1); // time
    endEvent();
    ASSERT_EQ(t->qrCodeType(), 6);
    EXPECT_FALSE(t->timeFormat().value_or(QString()).isEmpty());
    EXPECT_EQ(t->drawContent(), panel->timeCell()->shownTime());
    SLQRCode settings;
    settings.setEncodingType(3);
    settings.setQrCodeType(7);
    // A code built straight from settings with symbology 3 and a date kind gets a drawable content
    // without the panel.
    const auto fresh = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->drawContent().isEmpty());
}

TEST_F(QrPanel, FixedDataAndSerialKindsEmptyTheirDataInTheSameStep)
{
    const struct {
        int row;
        qint64 kind;
        QString key;
    } cases[] = {{2, 8, "fixeData"}, {3, 9, "serialNumber"}};
    for (const auto &c : cases) {
        const auto q = addCode(2, 7);
        // Stores data first, so the test can show the kind switch empties it.
        q->setValueForKey(QStringLiteral("123"), c.key);
        select({q});
        choose(panel->titleCell()->otherKindMenu(), c.row);
        endEvent();
        EXPECT_EQ(q->qrCodeType(), c.kind);
        // The value is an empty string, not absent: the optional must hold a QString equal to the
        // empty one.
        EXPECT_EQ(q->valueForKey(c.key).value<std::optional<QString>>(), QString());
        EXPECT_EQ(panel->defaultQRCode().valueForKey(c.key).value<std::optional<QString>>(), QString());
        ASSERT_EQ(history().undoStepCount(), 1);
        history().undo();
        EXPECT_EQ(q->qrCodeType(), 7);
        // One undo brings back the old kind and the old data.
        EXPECT_EQ(q->valueForKey(c.key).value<std::optional<QString>>(), QStringLiteral("123"));
    }
}

TEST_F(QrPanel, TextRowKeepsAThousandAndRefusesTypingIntoAFullText)
{
    const auto q = addCode(0, 0);
    select({q});
    PropertyTextView *box = panel->textCell()->box(QStringLiteral("textContent"));
    // A paste of 1500 characters into a 1000-character box keeps the first 1000.
    paste(box, repeat("x", 1500));
    endEvent();
    EXPECT_EQ(box->toPlainText(), repeat("x", 1000));
    EXPECT_EQ(q->textContent(), repeat("x", 1000));
    EXPECT_EQ(panel->defaultQRCode().textContent(), repeat("x", 1000));
    EXPECT_EQ(panel->textCell()->counterText(QStringLiteral("textContent")), QStringLiteral("1000/1000 字符"));
    // The refill after the edit leaves the box the user types in alone.
    refresh();
    history().removeAllActions();
    QTextCursor c = box->textCursor();
    c.setPosition(500);
    box->setTextCursor(c);
    // A key typed into a full box, even mid-text at 500, is refused: the text stays at 1000 and no
    // step is recorded.
    QTest::keyClick(box, Qt::Key_Y);
    endEvent();
    EXPECT_EQ(box->toPlainText(), repeat("x", 1000));
    EXPECT_EQ(q->textContent(), repeat("x", 1000));
    EXPECT_EQ(history().undoStepCount(), 0);
}

TEST_F(QrPanel, WithNothingSelectedOnlyTheSettingsChangeAndAddHandsThemOver)
{
    // Shows the panel with no label, then clears the selection, so an edit can only reach the
    // default settings.
    panel->showArrayProperty(nullptr);
    label->deselectAllChildren();
    PropertyTextView *box = panel->textCell()->box(QStringLiteral("textContent"));
    paste(box, QStringLiteral("hello"));
    endEvent();
    EXPECT_EQ(panel->defaultQRCode().textContent(), QStringLiteral("hello"));
    // With no code selected, the edit creates no undo step.
    EXPECT_EQ(history().undoStepCount(), 0);
    std::optional<QString> added;
    panel->setAddQrCodeCallBack([&](SLQRCode &s) { added = s.textContent(); });
    // Add hands the current default settings to the callback, so a new code starts with the pasted
    // text.
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    EXPECT_EQ(added, QStringLiteral("hello"));
    // Waits up to five seconds for the recorder, then expects exactly one tag.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    EXPECT_EQ(events, QList<int>{180});

    // Two unbound codes: both take the text, as one step.
    const auto a = addCode(0, 0), b = addCode(0, 0);
    // Two codes without data binding are selected, so one paste must update both.
    select({a, b});
    paste(box, QStringLiteral("both"));
    endEvent();
    EXPECT_EQ(a->textContent(), QStringLiteral("both"));
    EXPECT_EQ(b->textContent(), QStringLiteral("both"));
    EXPECT_EQ(history().undoStepCount(), 1);
}

TEST_F(QrPanel, DeletingATagWithBackspaceKeepsTheOtherColumnAsOneStep)
{
    auto excel = std::make_shared<DzExcel>();
    // Three records of three columns; record 1 fills the bound columns 2 and 3 below.
    excel->setSheetRows({{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    label->setExcel(excel);
    label->setMaxPageNumber(3);
    const auto q = addCode(0, 0);
    q->setContentType(WdContentObject::Data);
    q->setTextDataFormat(QStringLiteral("P$[([*data_2*])]$[([*data_3*])]"));
    q->setSelectedDataIndexs(QStringLiteral("2,3"));
    // The content is "P" followed by columns 2 and 3 of record 1, as the format would produce.
    q->setTextContent(QStringLiteral("P") + excel->stringWithCol(2, 1) + excel->stringWithCol(3, 1));
    label->jumpToPage(1, {});
    select({q});
    PropertyTextView *box = panel->textCell()->box(QStringLiteral("textContent"));
    // The box shows "P" plus one object replacement character for each bound column, 3 characters
    // in all.
    ASSERT_EQ(box->toPlainText().size(), 3);
    EXPECT_EQ(box->toPlainText().mid(1), QString(2, QChar::ObjectReplacementCharacter));
    history().removeAllActions();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    // Backspace at the end removes the last tag as a whole. The format drops its data_3 part, the
    // column list becomes "2", and the content loses column 3, all in one step.
    QTest::keyClick(box, Qt::Key_Backspace);
    endEvent();
    EXPECT_EQ(q->textDataFormat(), QStringLiteral("P$[([*data_2*])]"));
    EXPECT_EQ(q->selectedDataIndexs(), QStringLiteral("2"));
    EXPECT_EQ(q->textContent(), QStringLiteral("P") + excel->stringWithCol(2, 1));
    ASSERT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(q->textDataFormat(), QStringLiteral("P$[([*data_2*])]$[([*data_3*])]"));
    EXPECT_EQ(q->selectedDataIndexs(), QStringLiteral("2,3"));

    // Typing around the tags reports format and content, not the columns.
    refresh();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("Z"));
    // The letter typed after the tags goes into the format, and the bound column list stays as it
    // was.
    EXPECT_EQ(q->textDataFormat(), QStringLiteral("P$[([*data_2*])]$[([*data_3*])]Z"));
    EXPECT_EQ(q->selectedDataIndexs(), QStringLiteral("2,3"));

    // A record beyond the table shows the plain content.
    box->clearFocus();
    label->setMaxPageNumber(5);
    // Record 5 is past the three table rows, so the box shows the code's plain content rather than
    // tags.
    label->jumpToPage(5, {});
    refresh();
    EXPECT_EQ(box->toPlainText(), q->content().value_or(QString()));
}

// Every limit, counter and validity mark of the content rows, through the
// real boxes: what is pasted, what the box and the code keep, the counter
// and the mark.
TEST_F(QrPanel, LimitsCountersAndMarks)
{
    const QString emoji = QString::fromUtf8("😀");
    const struct {
        qint64 encodingType;
        qint64 kind;
        const char *key;
        QString pasted;
        qsizetype kept;
        QString counter; // empty: the row has no counter for it
        bool mark;
    } cases[] = {
        {0, 0, "textContent", repeat("t", 1500), 1000, "1000/1000 字符", false},
        {0, 0, "textContent", repeat("t", 999) + emoji, 999, "999/1000 字符", false},
        {0, 1, "phoneContent", repeat("1", 31), 30, "30/30 字符", true},
        {0, 1, "phoneContent", "13800138000", 11, "11/30 字符", false},
        {0, 1, "phoneContent", "134012345678", 12, "12/30 字符", false},
        {0, 1, "phoneContent", "23456789012", 11, "11/30 字符", false},
        {0, 1, "phoneContent", "abcdefghijk", 11, "11/30 字符", true},
        {0, 1, "phoneContent", "12345", 5, "5/30 字符", true},
        {0, 2, "emailAddress", "a@b.com", 7, "7/78 字符", false},
        {0, 2, "emailAddress", "a@b.museum", 10, "10/78 字符", true},
        {0, 2, "emailAddress", "ab.com", 6, "6/78 字符", true},
        {0, 2, "emailTitle", repeat("s", 79), 78, "78/78 字符", false},
        {0, 2, "emailMessage", repeat("m", 1001), 1000, "1000/1000 字符", false},
        {0, 3, "msgPhone", "1234567890", 10, "10/30 字符", true},
        {0, 3, "msgPhone", "12345678901", 11, "11/30 字符", false},
        {0, 3, "msgPhone", repeat("1", 31), 30, "30/30 字符", true},
        {0, 3, "msgTextContent", repeat("h", 41), 40, "40/40 字符", false},
        {0, 4, "VcardPhone", repeat("1", 31), 30, "30/30 字符", true},
        {0, 4, "VcardEmail", repeat("e", 79), 78, "78/78 字符", true},
        {0, 4, "VcardAddress", repeat("a", 1200), 1000, "", false},
        {0, 4, "VcardWeb", repeat("w", 1200), 1000, "", false},
        {0, 5, "webContent", repeat("w", 1500), 1000, "", false},
        {2, 8, "fixeData", repeat("f", 1900), 1850, "1850/1850 字符", false},
        {3, 8, "fixeData", repeat("f", 800), 777, "777/777 字符", false},
        {1, 8, "fixeData", repeat("f", 3000), 2714, "2714/2714 字符", false},
        {2, 9, "serialNumber", repeat("7", 2501), 2500, "2500/2500 字符", false},
        {3, 9, "serialNumber", repeat("7", 3200), 3116, "3116/3116 字符", false},
        {1, 9, "serialNumber", repeat("7", 7900), 7827, "7827/7827 字符", false},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        const auto q = addCode(c.encodingType, c.kind);
        select({q});
        QrContentCell *cell = cellOf(key);
        ASSERT_TRUE(cell) << c.key;
        ASSERT_EQ(panel->shownContentCell(), cell) << c.key;
        paste(cell->box(key), c.pasted);
        endEvent();
        // Kept counts UTF-16 units. For 999 t's and an emoji, the paste is 1001 units and the box
        // keeps 999, dropping the whole emoji rather than half of it; the counter reads 999.
        const QString kept = c.pasted.left(c.kept);
        EXPECT_EQ(cell->box(key)->toPlainText(), kept) << c.key << " " << c.pasted.size();
        EXPECT_EQ(q->valueForKey(key).value<std::optional<QString>>(), kept) << c.key;
        // The counter depends on the case: the vCard address and web rows and the web content row
        // have none (empty text). The fixed-data and serial limits change with the symbology, for
        // example fixed data allows 1850, 777 or 2714 for symbology 2, 3 or 1.
        EXPECT_EQ(cell->counterText(key), c.counter) << c.key;
        // The mark depends on content, not only length: 11 digits pass while 11 letters and 5
        // digits are marked, and an over-long phone number is marked after the cut to 30.
        EXPECT_EQ(cell->isMarkShown(key), c.mark) << c.key << " " << c.pasted.toStdString();
        // Dropping the focus lets the next case's refill update a box that the previous case typed
        // into.
        cell->box(key)->clearFocus();
    }
}

TEST_F(QrPanel, VcardMarksFollowEachRequiredAndCheckedField)
{
    const auto q = addCode(0, 4);
    select({q});
    QrContentCell *cell = panel->vcardCell();
    // Typing into a field other than the required and checked ones makes the marks appear on all
    // four of them.
    paste(cell->box(QStringLiteral("VcardCompany")), QStringLiteral("x"));
    for (const char *key : {"VcardName", "VcardLastName", "VcardPhone", "VcardEmail"})
        EXPECT_TRUE(cell->isMarkShown(QString::fromLatin1(key))) << key;
    paste(cell->box(QStringLiteral("VcardName")), QStringLiteral("Wei"));
    // Filling the name clears only its own mark; the last name is still empty and stays marked.
    EXPECT_FALSE(cell->isMarkShown(QStringLiteral("VcardName")));
    EXPECT_TRUE(cell->isMarkShown(QStringLiteral("VcardLastName")));

    // The wheel over a box scrolls the panel, not the box.
    panel->resize(234, 400);
    QScrollBar *bar = panel->scrollView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    PropertyTextView *address = cell->box(QStringLiteral("VcardAddress"));
    // One notch down (angle delta -120) sent to the address box's viewport must move the panel's
    // scroll bar.
    QWheelEvent wheel(QPointF(20, 20), address->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(address->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
}

TEST_F(QrPanel, SerialNumbersKeepTheirDigitsAsTyped)
{
    const struct {
        QString start;
        int caret;
        QString typed;
        QString kept;
    } cases[] = {
        {"123", 3, "a", "123"}, {"123", 1, "a", "123"}, {"007", 3, "a", "007"},
        {"", 0, "a", ""},       {"", 0, "-", ""},       {"99999999999999999999", 20, "x", "99999999999999999999"},
    };
    const auto q = addCode(2, 9);
    select({q});
    PropertyTextView *box = panel->serialNumberCell()->box(QStringLiteral("serialNumber"));
    for (const auto &c : cases) {
        box->setFocus();
        // Clears before each case; an empty start is not pasted, so the box stays empty.
        box->clear();
        if (!c.start.isEmpty())
            paste(box, c.start);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(c.caret);
        box->setTextCursor(cursor);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->toPlainText(), c.kept) << c.start.toStdString() << "+" << c.typed.toStdString();
        EXPECT_EQ(q->serialNumber(), c.kept);
    }
    // A pasted number with line breaks keeps only its digits: "12\n34\n5" becomes "12345".
    paste(box, QStringLiteral("12\n34\n5"));
    EXPECT_EQ(q->serialNumber(), QStringLiteral("12345"));
}

TEST_F(QrPanel, ASymbologySwitchCutsStoredDataToTheNewLimitsInTheSameStep)
{
    const auto q = addCode(2, 8);
    q->setFixeData(repeat("f", 1000));
    select({q});
    // Symbology 2 allows 1850 characters of fixed data, so 1000 fits.
    EXPECT_EQ(panel->fixDataCell()->counterText(QStringLiteral("fixeData")), QStringLiteral("1000/1850 字符"));
    choose(panel->encodingCell()->menu(), 3); // Data Matrix
    endEvent();
    EXPECT_EQ(q->encodingType(), 3);
    // Data Matrix allows 777, so the stored data is cut from 1000 to 777 in the same step as the
    // switch.
    EXPECT_EQ(q->fixeData(), repeat("f", 777));
    EXPECT_EQ(panel->fixDataCell()->limit(QStringLiteral("fixeData")), 777);
    ASSERT_EQ(history().undoStepCount(), 1);
    // One undo brings back the symbology, the kind and all 1000 characters.
    history().undo();
    EXPECT_EQ(q->encodingType(), 2);
    EXPECT_EQ(q->qrCodeType(), 8);
    EXPECT_EQ(q->fixeData(), repeat("f", 1000));
}

TEST_F(QrPanel, BindingAndViewingKeepSymbologyAndKindTogether)
{
    const auto pdf = addCode(2, 7);
    select({pdf});
    NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                      {{QStringLiteral("object"), QStringLiteral("1")}});
    endEvent();
    EXPECT_EQ(pdf->selectedDataIndexs(), QStringLiteral("1"));
    // Not the text kind, which a PDF417 code has not: fixed data shows the bound text.
    EXPECT_EQ(pdf->qrCodeType(), 8);
    EXPECT_EQ(panel->shownContentCell(), panel->fixDataCell());
    EXPECT_EQ(panel->defaultQRCode().encodingType(), 2);
    EXPECT_EQ(panel->defaultQRCode().qrCodeType(), 8);
    EXPECT_EQ(history().undoStepCount(), 1);

    const auto qr = addCode(0, 3);
    select({qr});
    NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                      {{QStringLiteral("object"), QStringLiteral("2")}});
    // A QR message code bound to a column switches to the text kind, 0.
    EXPECT_EQ(qr->qrCodeType(), 0);

    // Viewing a Data Matrix serial number while the settings are QR takes both.
    const auto dm = addCode(3, 9);
    // Sets the defaults to QR text before showing a Data Matrix serial code, so the selection must
    // overwrite both values.
    panel->defaultQRCode().setEncodingType(0);
    panel->defaultQRCode().setQrCodeType(0);
    select({dm});
    EXPECT_EQ(panel->defaultQRCode().encodingType(), 3);
    EXPECT_EQ(panel->defaultQRCode().qrCodeType(), 9);
}

TEST_F(QrPanel, APickedDayIsTheSameDayInEveryZone)
{
    for (const char *zone : {"Asia/Shanghai", "America/New_York"}) {
        // The time zone is set only for this case.
        ZoneScope tz(zone);
        const auto q = addCode(2, 7);
        q->setDateFormat(QStringLiteral("yyyy-MM-dd"));
        select({q});
        NotificationCenter::shared().post(
            QStringLiteral("SLSlelctedDateNotic"), nullptr,
            {{QStringLiteral("year"), 2024}, {QStringLiteral("month"), 3}, {QStringLiteral("day"), 5}});
        endEvent();
        // Noon UTC of 5 March 2024.
        EXPECT_EQ(q->dateOffset(), 1709640000) << zone;
        EXPECT_EQ(panel->defaultQRCode().dateOffset(), 1709640000) << zone;
        // The code formats its own offset back to the day picked, in the same zone.
        EXPECT_EQ(q->getDateValue(), QStringLiteral("2024-03-05")) << zone;
        refresh();
        EXPECT_EQ(panel->dateCell()->shownDay(), QStringLiteral("2024-03-05")) << zone;
    }
}

TEST_F(QrPanel, APickedTimeIsOneStepAndHiddenPanelsIgnorePicks)
{
    // Starts from known offsets so the undo below can be checked against them.
    const auto q = addCode(1, 6);
    q->setHourOffset(1);
    q->setMinuteOffset(2);
    q->setSecondOffset(3);
    q->setDateOffset(0);
    select({q});
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeNotic"), nullptr,
                                      {{QStringLiteral("object"), QDateTime(QDate(2024, 1, 2), QTime(7, 5, 9))}});
    endEvent();
    // Only the hour, minute and second of the picked date-time reach the code.
    EXPECT_EQ(q->hourOffset(), 7);
    EXPECT_EQ(q->minuteOffset(), 5);
    EXPECT_EQ(q->secondOffset(), 9);
    EXPECT_EQ(panel->defaultQRCode().hourOffset(), 7);
    ASSERT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(q->hourOffset(), 1);
    EXPECT_EQ(q->minuteOffset(), 2);
    EXPECT_EQ(q->secondOffset(), 3);

    // The panel of a page not on show (or of another document) leaves its codes alone.
    panel->hide();
    NotificationCenter::shared().post(QStringLiteral("SLSlelctedTimeNotic"), nullptr,
                                      {{QStringLiteral("object"), QDateTime(QDate(2024, 1, 2), QTime(9, 0, 0))}});
    EXPECT_EQ(q->hourOffset(), 1);
    panel->show();
    auto other = WdLabel::initWithName(QStringLiteral("O"), QStringLiteral("S"), 40, 30, 0, 0, false);
    // With another label in front, a date pick must not touch this panel's code.
    MenuHelper::shared().setEditLabel(other.get());
    NotificationCenter::shared().post(
        QStringLiteral("SLSlelctedDateNotic"), nullptr,
        {{QStringLiteral("year"), 2030}, {QStringLiteral("month"), 1}, {QStringLiteral("day"), 1}});
    EXPECT_EQ(q->dateOffset(), 0);
    // Puts this label back in front for the rest of the fixture.
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(QrPanel, DateAndTimeRowsShowTheCodesValueInItsForm)
{
    const struct {
        const char *zone;
        QString day;
    } zones[] = {{"America/New_York", "1969-12-31"}, {"Asia/Shanghai", "1970-01-01"}};
    for (const auto &z : zones) {
        ZoneScope tz(z.zone);
        const auto q = addCode(3, 7);
        q->setDateFormat(QStringLiteral("yyyy-MM-dd"));
        q->setDateOffset(0);
        select({q});
        EXPECT_EQ(panel->dateCell()->shownDay(), z.day) << z.zone;
        EXPECT_EQ(panel->dateCell()->menuTitle(), z.day) << z.zone;
    }
    const auto t = addCode(3, 6);
    t->setHourOffset(14);
    t->setMinuteOffset(5);
    t->setSecondOffset(9);
    t->setTimeFormat(QStringLiteral("HH:mm"));
    select({t});
    // An "HH:mm" form shows one colon and "HH:mm:ss" two; the second form shows the minutes and
    // seconds as "05:09".
    EXPECT_EQ(panel->timeCell()->shownTime().count(u':'), 1);
    // Changes the code directly, so a refresh is needed before the row shows the new form.
    t->setTimeFormat(QStringLiteral("HH:mm:ss"));
    refresh();
    EXPECT_EQ(panel->timeCell()->shownTime().count(u':'), 2);
    EXPECT_TRUE(panel->timeCell()->shownTime().contains(QStringLiteral("05:09")));
}

TEST_F(QrPanel, ChoosingAFormatWritesItsPatternIntoTheCodes)
{
    const auto q = addCode(2, 7);
    select({q});
    const auto &entries = panel->dateCell()->entries();
    ASSERT_FALSE(entries.isEmpty());
    // The last, a long form: below the two section titles.
    panel->dateCell()->menu()->downbtn();
    // The menu rows run two past the entry index, so the last entry is entries.size() - 1 + 2.
    panel->dateCell()->menu()->chooseRow(int(entries.size()) - 1 + 2);
    endEvent();
    ASSERT_TRUE(entries.last()->dateFormatter());
    // The code and the defaults both receive the entry's pattern, not its display text.
    EXPECT_EQ(q->dateFormat(), entries.last()->dateFormatter()->pattern);
    EXPECT_EQ(panel->defaultQRCode().dateFormat(), entries.last()->dateFormatter()->pattern);
    EXPECT_FALSE(panel->dateCell()->menuTitle().isEmpty());
}

// Codes filled through the panel read back, with a scanner's decoder, as
// the payload their kind defines.
TEST_F(QrPanel, FilledCodesDecodeToTheirPayload)
{
    // Renders the code's drawn content at 600 by 600 and decodes it as a QR code, expecting a
    // valid read.
    const auto read = [](const WdQRCode &q) {
        const QImage image = DzBarcode::QRCodeWithString(q.drawContent(), 600, 600, q.encodingType());
        const auto r = CodeImageDecode::decode(image, ZXing::BarcodeFormat::QRCode);
        EXPECT_TRUE(r.valid);
        return QString::fromUtf8(r.bytes);
    };

    const auto sms = addCode(0, 3);
    select({sms});
    paste(panel->messageCell()->box(QStringLiteral("msgPhone")), QStringLiteral("13800138000"));
    paste(panel->messageCell()->box(QStringLiteral("msgTextContent")), QStringLiteral("hello there"));
    // Phone and message join into an SMSTO payload.
    EXPECT_EQ(read(*sms), QStringLiteral("SMSTO:13800138000:hello there"));

    const auto mail = addCode(0, 2);
    select({mail});
    paste(panel->emailCell()->box(QStringLiteral("emailAddress")), QStringLiteral("a@b.com"));
    paste(panel->emailCell()->box(QStringLiteral("emailTitle")), QStringLiteral("Hi"));
    paste(panel->emailCell()->box(QStringLiteral("emailMessage")), QStringLiteral("See you"));
    // Address, subject and body go into a MATMSG payload ending with two semicolons.
    EXPECT_EQ(read(*mail), QStringLiteral("MATMSG:TO:a@b.com;SUB:Hi;BODY:See you;;"));

    const auto card = addCode(0, 4);
    select({card});
    const QList<QPair<const char *, QString>> fields{{"VcardName", "Wei"},
                                                     {"VcardLastName", "Li"},
                                                     {"VcardCompany", "Tabrino"},
                                                     {"VcardPhone", "13800138000"},
                                                     {"VcardEmail", "wei@example.com"}};
    for (const auto &[key, value] : fields)
        paste(panel->vcardCell()->box(QString::fromLatin1(key)), value);
    // The decoded vCard must start with BEGIN:VCARD and carry the name, organisation, phone and
    // email lines.
    const QString vcard = read(*card);
    EXPECT_TRUE(vcard.startsWith(QStringLiteral("BEGIN:VCARD"))) << vcard.toStdString();
    EXPECT_TRUE(vcard.contains(QStringLiteral("N:Wei;Li;;;")));
    EXPECT_TRUE(vcard.contains(QStringLiteral("ORG:Tabrino;")));
    EXPECT_TRUE(vcard.contains(QStringLiteral("TEL:13800138000")));
    EXPECT_TRUE(vcard.contains(QStringLiteral("EMAIL:wei@example.com")));
    // The decoded text equals drawContent, so the image carries exactly what the code draws.
    EXPECT_EQ(vcard, card->drawContent());
}

TEST_F(QrPanel, TypingInABoxIsOneStepAndTheBoxFollowsUndo)
{
    const auto a = addCode(0, 5);
    a->setWebContent(QStringLiteral("a.example"));
    select({a});
    PropertyTextView *box = panel->webCell()->box(QStringLiteral("webContent"));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    // Four key presses add "/xyz", and they are recorded as a single undo step.
    QTest::keyClicks(box, QStringLiteral("/xyz"));
    endEvent();
    EXPECT_EQ(a->webContent(), QStringLiteral("a.example/xyz"));
    ASSERT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(a->webContent(), QStringLiteral("a.example"));
    // The box follows undo and redo only after a refresh.
    refresh(); // as the page does after every change of the label
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a.example"));
    history().redo();
    refresh();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a.example/xyz"));
}

TEST_F(QrPanel, ARefillSparesOnlyTheBoxBeingTypedIntoForTheSameCode)
{
    const auto a = addCode(0, 5), b = addCode(0, 5);
    a->setWebContent(QStringLiteral("a.example"));
    b->setWebContent(QStringLiteral("b.example"));
    select({a});
    PropertyTextView *box = panel->webCell()->box(QStringLiteral("webContent"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a.example"));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    // The user's own typing, which the refresh below must not disturb.
    QTest::keyClicks(box, QStringLiteral("/x"));
    // The refill after the user's own edit keeps the box, caret and all.
    QTextCursor caret = box->textCursor();
    // Moves the caret to 3 so the test can see that the refresh leaves the caret where it was.
    caret.setPosition(3);
    box->setTextCursor(caret);
    refresh();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a.example/x"));
    EXPECT_EQ(box->textCursor().position(), 3);
    // A change made elsewhere (an undo, say) shows at once.
    a->setWebContent(QStringLiteral("changed elsewhere"));
    refresh();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("changed elsewhere"));
    // Another code: the box shows it, even with the focus still in the box.
    select({b});
    EXPECT_EQ(box->toPlainText(), QStringLiteral("b.example"));
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("!"));
    EXPECT_EQ(b->webContent(), QStringLiteral("b.example!"));
    // Typing after the switch changes b only; a keeps the value set above.
    EXPECT_EQ(a->webContent(), QStringLiteral("changed elsewhere"));
}
