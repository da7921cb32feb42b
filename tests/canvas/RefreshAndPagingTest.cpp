/*
 * Exercises a label canvas's live time refresh and its record paging. Each test fills the
 * fixture's label with children (time elements, texts, a QR code, counters, a PDF page element)
 * and may bind a spreadsheet or PDF record source. It then checks which elements recompute their
 * shown content, how the page number is clamped, and which notices and callbacks fire.
 * CountingTime counts content recomputations, so a test can tell whether checkRefreshTime visited
 * an element. All tests share the fixture's label and its posted notice list, so cases that loop
 * clear the children first.
 */
#include "CanvasFixture.h"
#include "support/BackgroundWork.h"

#include "datasource/DzExcel.h"
#include "document/file/DzPDF.h"
#include "document/WdPDF.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLText.h"
#include "elements/WdCounter.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "context/PrintDispatchHooks.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// A date/time element that counts how often its shown text is recomputed.
class CountingTime : public WdTime {
public:
    // Tests zero this after setup, so it counts only the recomputations caused by the call under
    // test.
    int refreshes = 0;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override
    {
        // Only changes to the "content" key are counted. The base handler still runs for every
        // key, so the element keeps behaving as a normal time element.
        if (keyPath == u"content")
            ++refreshes;
        WdTime::observeValueForKeyPath(keyPath, object, change, context);
    }
};

class RefreshAndPagingTest : public CanvasFixture {
protected:
    // A live element shows and may refresh the time, while a non-live one shows only the date and
    // may not refresh. Passing created=false leaves the element marked as not created, which the
    // first test uses as its "deleted live" case. The element is added to the label before its
    // flags are set.
    std::shared_ptr<CountingTime> addTime(bool live, bool created = true)
    {
        auto t = std::make_shared<CountingTime>();
        label->addChild(t, true);
        t->setDisplayTime(live);
        t->setDisplayDate(!live);
        t->setCanRefreshTime(live);
        t->setIsCreated(created);
        return t;
    }

    // Row r, counted from 1, holds "a{r}" and "b{r}". With 5 records, record 3 is {"a3", "b3"},
    // which the tests below read back through data_1 and data_2.
    std::shared_ptr<DzExcel> table(int records)
    {
        QList<QStringList> rows;
        for (int r = 1; r <= records; ++r)
            rows.append({QStringLiteral("a%1").arg(r), QStringLiteral("b%1").arg(r)});
        auto t = std::make_shared<DzExcel>();
        t->setSheetRows(rows);
        return t;
    }
};

} // namespace

TEST_F(RefreshAndPagingTest, RefreshTimeFollowsTheLabelsDateAndTimeElements)
{
    // Each entry in times is a (live, created) pair, and refreshes lists the recomputations each
    // of those elements should see from one checkRefreshTime.
    struct Case {
        const char *name;
        QList<std::pair<bool, bool>> times; // live, created
        QList<int> refreshes;
        bool needRefreshTime;
    };
    // A lone live element is recomputed twice and turns the flag on. Adding a date-only element
    // turns the flag off, and the live element is then recomputed once. A live element that is not
    // created is recomputed once and still leaves the flag on.
    const QList<Case> cases = {
        {"one live", {{true, true}}, {2}, true},
        {"live and date only", {{true, true}, {false, true}}, {1, 0}, false},
        {"none", {}, {}, false},
        {"deleted live", {{true, false}}, {1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with no children, so elements from earlier cases can't be counted.
        label->setChildren({});
        QList<std::shared_ptr<CountingTime>> times;
        for (const auto &[live, created] : c.times)
            times.append(addTime(live, created));
        // Zeroed after building, because adding an element and setting its flags may already
        // recompute content.
        for (const auto &t : times)
            t->refreshes = 0;
        label->checkRefreshTime();
        QList<int> counts;
        for (const auto &t : times)
            counts.append(t->refreshes);
        EXPECT_EQ(counts, c.refreshes);
        EXPECT_EQ(label->needRefreshTime(), c.needRefreshTime);
    }
}

TEST_F(RefreshAndPagingTest, CreatingElementsAgreesWithAFullCheckWithoutVisitingTheOthers)
{
    // Each step creates one element; the live-refresh flag must then be what a
    // full check concludes, and other elements' times are not recomputed.
    enum Kind { Box, Live, DateOnly };
    struct Case {
        const char *name;
        QList<Kind> steps;
    };
    const QList<Case> cases = {
        {"boxes only", {Box, Box}},
        {"live then boxes", {Live, Box, Box}},
        {"live, date, live", {Live, DateOnly, Live, Box}},
        {"date first", {DateOnly, Live, Live}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label->setChildren({});
        label->checkRefreshTime();
        QList<std::shared_ptr<CountingTime>> times;
        for (Kind k : c.steps) {
            // Zeroed on every step, so each step checks only what that single creation caused.
            for (const auto &t : times)
                t->refreshes = 0;
            std::shared_ptr<WdRectObject> e;
            if (k == Box) {
                e = std::make_shared<WdText>();
                label->addChild(e, true);
                e->setIsCreated(true);
            } else {
                e = addTime(k == Live);
                times.append(std::static_pointer_cast<CountingTime>(e));
            }
            // The element just added is left out of this check unless the step added a box,
            // because its own first computation is not under test.
            for (int i = 0; i < times.size() - (k == Box ? 0 : 1); ++i)
                EXPECT_EQ(times.at(i)->refreshes, 0);
            // Records the flag as the incremental update on creation left it; a full check must
            // then reach the same value.
            const bool incremental = label->needRefreshTime();
            label->checkRefreshTime();
            EXPECT_EQ(incremental, label->needRefreshTime());
        }
    }
}

TEST_F(RefreshAndPagingTest, NothingRefreshesWhileTheLabelIsLeftAlone)
{
    auto t = addTime(true);
    label->checkRefreshTime();
    // Zeroed after the check, so only later work is counted.
    t->refreshes = 0;
    // No clock drives the refresh: only queued work could, and it has run.
    BackgroundWork::runQueued();
    EXPECT_EQ(t->refreshes, 0);
    // In-place editing of a text pauses the refresh and its end re-checks.
    auto text = std::make_shared<WdText>();
    label->addChild(text, true);
    text->setIsCreated(true);
    // While the text is in edit mode the flag reads false; leaving edit mode brings it back
    // because the live time element is still present.
    text->setIsEdit(true);
    EXPECT_FALSE(label->needRefreshTime());
    text->setIsEdit(false);
    EXPECT_TRUE(label->needRefreshTime());
}

TEST_F(RefreshAndPagingTest, JumpToPageClampsAndFillsBoundElements)
{
    auto text = std::make_shared<WdText>();
    label->addChild(text, true);
    text->setIsCreated(true);
    text->setContentType(WdContentObject::Data);
    // data_2 picks the second column, so record 3 shows "Name: b3".
    text->setTextDataFormat(QStringLiteral("Name: $[([*data_2*])]"));
    auto code = std::make_shared<WdQRCode>();
    label->addChild(code, true);
    code->setIsCreated(true);
    code->setContentType(WdContentObject::Data);
    // An empty format together with fixed content means paging must leave this code's content
    // untouched.
    code->setTextDataFormat(QString());
    code->setTextContent(QStringLiteral("https://fixed.example"));
    label->setExcel(table(5));
    int maxPageCalls = 0, pageCalls = 0;
    // The first handler counts maximum-page changes and the second counts page changes.
    label->didChangedMaxPageHandler([&] { ++maxPageCalls; }, [&] { ++pageCalls; });
    label->checkMaxPage();
    EXPECT_EQ(label->maxPageNumber(), 5);
    EXPECT_EQ(maxPageCalls, 1);

    struct Case {
        int asked, shown;
    };
    // Requests below 1 (0 and -4) clamp to 1, and a request of 9 clamps to the maximum of 5.
    for (const Case &c : {Case{0, 1}, Case{-4, 1}, Case{3, 3}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.asked);
        // Cleared before each jump so every jump is seen to post exactly one notice.
        posted.clear();
        label->jumpToPage(c.asked, {});
        EXPECT_EQ(label->currentPageNumber(), c.shown);
        EXPECT_EQ(text->content(), QStringLiteral("Name: b%1").arg(c.shown));
        // A bound code without a format keeps its own content.
        EXPECT_EQ(code->textContent(), QStringLiteral("https://fixed.example"));
        EXPECT_EQ(posted, QStringList{"WdjumpToPageNotic"});
    }
    // Each of the five jumps calls the page handler once, clamped or not.
    EXPECT_EQ(pageCalls, 5);

    // The navigator stops at the ends and tells the canvas each new record.
    QList<int> told;
    // The walk starts on page 5, left there by the last case. nextPage at the end does nothing,
    // two prevPage calls report 4 and then 3, changePageByIndex(1) reports 1, and the final
    // prevPage on page 1 reports nothing.
    label->setDidChangePageCallBack([&told](int page) { told.append(page); });
    label->nextPage();
    label->prevPage();
    label->prevPage();
    label->changePageByIndex(1);
    label->prevPage();
    EXPECT_EQ(told, (QList<int>{4, 3, 1}));
    EXPECT_FALSE(label->canPrevPage());
}

// With no record source the maximum stays 1 and the max-page handler is not called. canNextPage
// still reads true, but nextPage reports nothing.
TEST_F(RefreshAndPagingTest, WithoutARecordSourceThereIsOneRecordAndNoPaging)
{
    int maxPageCalls = 0;
    label->didChangedMaxPageHandler([&] { ++maxPageCalls; }, [] {});
    label->checkMaxPage();
    EXPECT_EQ(label->maxPageNumber(), 1);
    EXPECT_EQ(maxPageCalls, 0);
    EXPECT_TRUE(label->canNextPage());
    bool told = false;
    label->setDidChangePageCallBack([&told](int) { told = true; });
    label->nextPage();
    EXPECT_FALSE(told);
}

TEST_F(RefreshAndPagingTest, CountersRaiseTheCountAndHideAfterTheirPage)
{
    label->setExcel(table(5));
    QList<std::shared_ptr<WdCounter>> counters;
    // The counter pages "0", "3" and "8" are set against a 5-record sheet.
    for (const char *page : {"0", "3", "8"}) {
        auto c = std::make_shared<WdCounter>();
        label->addChild(c, true);
        c->setIsCreated(true);
        c->setContentType(WdContentObject::Serial);
        c->setPage(QString::fromLatin1(page));
        counters.append(c);
    }
    label->checkMaxPage();
    // The 8 from the highest counter exceeds the 5 records, so it becomes the maximum.
    EXPECT_EQ(label->maxPageNumber(), 8);
    for (int record = 1; record <= 8; ++record) {
        SCOPED_TRACE(record);
        label->jumpToPage(record, {});
        EXPECT_FALSE(counters[0]->isHidden());
        // Only the counter set to page 3 hides, from record 4 on. The counters set to "0" and "8"
        // stay visible for every record from 1 to 8.
        EXPECT_EQ(counters[1]->isHidden(), record > 3);
        EXPECT_FALSE(counters[2]->isHidden());
    }
}

TEST_F(RefreshAndPagingTest, PdfPagesAreBoundAsOneElementAndPastTheLastPageHidden)
{
    auto source = std::make_shared<DzPDF>();
    source->setPdfContents({"page-1", "page-2", "page-3"});
    source->setWidth(60);
    source->setHeight(40);
    // Binding a PDF replaces the children with one page element, inset by 1 on each side. The 60
    // by 40 source therefore gives a 58 by 38 rectangle at (1, 1).
    label->bindDataByPDF(source, {});
    ASSERT_EQ(label->children_().size(), 1);
    auto *pdf = qobject_cast<WdPDF *>(label->children_().last().get());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->rect()->bounds(), QRectF(1, 1, 58, 38));
    EXPECT_EQ(pdf->content(), QStringLiteral("page-1"));
    EXPECT_EQ(label->maxPageNumber(), 3);

    // A spreadsheet of 5 records wins over 3 pages; record 4 hides the page.
    label->setExcel(table(5));
    // The maximum becomes 5 because the 5 records outnumber the 3 PDF pages.
    label->checkMaxPage();
    EXPECT_EQ(label->maxPageNumber(), 5);
    label->jumpToPage(2, {});
    EXPECT_EQ(pdf->content(), QStringLiteral("page-2"));
    EXPECT_FALSE(pdf->isHidden());
    // Record 4 lies past the last PDF page, so the element gets empty content and is hidden.
    label->jumpToPage(4, {});
    EXPECT_EQ(pdf->content(), QString());
    EXPECT_TRUE(pdf->isHidden());
}

TEST_F(RefreshAndPagingTest, PrintCopiesArePagedWithTheirBoundElementsFilled)
{
    // No record pager hook is installed, so paging of the copy runs through the copy itself.
    ASSERT_FALSE(PrintDispatchHooks::shared().recordPager);
    auto text = std::make_shared<WdText>();
    label->addChild(text, true);
    text->setIsCreated(true);
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    label->setExcel(table(3));
    label->checkMaxPage();
    auto copy = label->copyForRendering();
    ASSERT_TRUE(copy);
    // Paging the copy fills its bound text from record 3's first column, and the original label
    // stays on page 1.
    copy->jumpToPage(3, {});
    const auto copies = copy->contentChildren();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.first()->content(), QStringLiteral("a3"));
    EXPECT_EQ(label->currentPageNumber(), 1);
}
