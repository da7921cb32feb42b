/*
 * Checks how a WdLabel applies one edit to all of its selected elements at once. Each test builds
 * elements through createChild with a kind code and a settings object, then selects them. A panel
 * code passed to editSelectedChildrenWithValue or editObjectOrientation picks which kinds the edit
 * reaches. Every user event is closed with endEvent, and it must leave at most one undo step.
 * Other tests check the label's choice of image-mode printing and its list of content elements.
 */
#include "CanvasFixture.h"

#include "document/WdPDF.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "elements/WdBarcode.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"

#include <QMap>

namespace {

class BatchEditTest : public CanvasFixture {
protected:
    // One element of every kind, made by the factory, all selected.
    void makeEveryKind()
    {
        // These settings objects only need to live through the createChild calls below.
        SLText text;
        SLCounter counter;
        SLTime time;
        SLBarcode barcode;
        SLQRCode code;
        SLLine line;
        SLRectangle shape;
        SLTable table;
        SLBorder border;
        // The kind codes are passed as they stand. The image gets an empty string variant instead
        // of a settings object.
        const QList<std::pair<QString, std::shared_ptr<WdRectObject>>> made = {
            {"text", label->createChild(0x20, &text)},
            {"counter", label->createChild(0x4000, &counter)},
            {"time", label->createChild(0x2000, &time)},
            {"barcode", label->createChild(0x40, &barcode)},
            {"qrcode", label->createChild(0x80, &code)},
            {"image", label->createChild(0x100, QVariant(QString()))},
            {"line", label->createChild(0x800, &line)},
            {"shape", label->createChild(0x1000, &shape)},
            {"table", label->createChild(0x8000, &table)},
            {"border", label->createChild(0x20000, &border)},
        };
        for (const auto &[name, e] : made) {
            ASSERT_TRUE(e) << name.toStdString();
            elements[name] = e;
        }
        // The PDF is built directly rather than through createChild, so it has to be added and
        // marked created by hand.
        auto pdf = std::make_shared<WdPDF>();
        pdf->setRect(WdRect::rectWithX(1, 1, 10, 10));
        label->addChild(pdf, true);
        pdf->setIsCreated(true);
        elements["pdf"] = pdf;
        auto *grid = qobject_cast<WdTable *>(elements["table"].get());
        // Cell 1,1 of the table is kept as an element of its own, so edits can be checked on a
        // cell as well as on its table.
        elements["cell"] = grid->cellWithRow(1, 1);
        ASSERT_TRUE(elements["cell"]);
        // The creation event is closed and then cleared, so each test starts with no undo steps.
        endEvent();
        history().removeAllActions();
        for (const auto &e : elements)
            label->selectChild(e, false);
    }

    // The names come out sorted so they compare directly with the alphabetical lists in the cases.
    QStringList withLineType(qint64 v) const
    {
        QStringList names;
        for (auto it = elements.begin(); it != elements.end(); ++it)
            if (it.value()->lineType() == v)
                names.append(it.key());
        names.sort();
        return names;
    }

    QMap<QString, std::shared_ptr<WdRectObject>> elements;
};

} // namespace

TEST_F(BatchEditTest, PanelCodeChoosesTheKindsAndEachEditIsOneUndoStep)
{
    makeEveryKind();
    struct Case {
        qint64 code;
        QStringList changed;
    };
    // Codes 9, 11 and -1 reach no kind, so they must record no undo step. Each case assumes no
    // element starts with lineType 7.
    const QList<Case> cases = {
        {0, {"cell", "counter", "text", "time"}},
        {1, {"image", "pdf"}},
        {2, {"shape"}},
        {3, {"line"}},
        {4, {"barcode"}},
        {5, {"qrcode"}},
        {6, {"time"}},
        {7, {"counter"}},
        {8, {"table"}},
        {9, {}},
        {10, {"border"}},
        {11, {}},
        {-1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        label->editSelectedChildrenWithValue(7, QStringLiteral("lineType"), c.code);
        endEvent();
        EXPECT_EQ(withLineType(7), c.changed);
        // One step when anything changed, none when nothing did.
        EXPECT_EQ(history().undoStepCount(), c.changed.isEmpty() ? 0 : 1);
        // The same value again records nothing.
        label->editSelectedChildrenWithValue(7, QStringLiteral("lineType"), c.code);
        endEvent();
        EXPECT_EQ(history().undoStepCount(), c.changed.isEmpty() ? 0 : 1);
        // Cases that changed nothing have no step to undo.
        if (history().canUndo())
            history().undo();
        EXPECT_TRUE(withLineType(7).isEmpty());
        // Clearing the history makes the next case count from zero.
        history().removeAllActions();
    }
}

TEST_F(BatchEditTest, KeyMissingOnSomeElementsChangesTheOthersInOneStep)
{
    makeEveryKind();
    // Code 0 reaches texts, counters, date/time and the cell; all have textColor.
    label->editSelectedChildrenWithValue(QStringLiteral("#FF0000"), QStringLiteral("textColor"), 0);
    endEvent();
    for (const char *name : {"text", "counter", "time", "cell"})
        EXPECT_EQ(qobject_cast<WdText *>(elements[name].get())->textColor(), QStringLiteral("#FF0000")) << name;
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_NE(qobject_cast<WdText *>(elements["time"].get())->textColor(), QStringLiteral("#FF0000"));
    history().redo();
    EXPECT_EQ(qobject_cast<WdText *>(elements["time"].get())->textColor(), QStringLiteral("#FF0000"));

    // Of the texts only the counter has "start"; a name that is merely part
    // of a longer one ("tart") matches nothing.
    label->editSelectedChildrenWithValue(QStringLiteral("7"), QStringLiteral("start"), 0);
    endEvent();
    EXPECT_EQ(elements["counter"]->valueForKey(QStringLiteral("start")).value<std::optional<QString>>(),
              QStringLiteral("7"));
    // The count grows to 2 because the textColor step stays in the history.
    EXPECT_EQ(history().undoStepCount(), 2);
    label->editSelectedChildrenWithValue(QStringLiteral("8"), QStringLiteral("tart"), 0);
    endEvent();
    EXPECT_EQ(history().undoStepCount(), 2);
}

// The barcode rect is 40 by 12 at 10,20, so its centre is (10+40/2, 20+12/2) = (30, 26). Turned 90
// degrees, the outline becomes 12 by 40 around that same centre.
TEST_F(BatchEditTest, OrientationTurnsPicturesAndBarcodesFreelyAndTheRestByQuarterTurns)
{
    SLBarcode settings;
    auto barcode = label->createChild(0x40, &settings);
    barcode->setRect(WdRect::rectWithX(10, 20, 40, 12));
    auto picture = label->createChild(0x100, QVariant(QString()));
    auto pdf = std::make_shared<WdPDF>();
    pdf->setRect(WdRect::rectWithX(1, 1, 10, 20));
    label->addChild(pdf, true);
    pdf->setIsCreated(true);
    SLLine lineSettings;
    auto line = label->createChild(0x800, &lineSettings);
    endEvent();
    history().removeAllActions();

    label->selectChild(barcode, false);
    label->editObjectOrientation(90, 4);
    endEvent();
    EXPECT_EQ(barcode->endRotate(), 90);
    const WdRectPtr outline = barcode->roteDashTranRect();
    ASSERT_TRUE(outline);
    EXPECT_DOUBLE_EQ(outline->width(), 12);
    EXPECT_DOUBLE_EQ(outline->height(), 40);
    EXPECT_DOUBLE_EQ(outline->x() + outline->width() / 2, 30);
    EXPECT_DOUBLE_EQ(outline->y() + outline->height() / 2, 26);
    EXPECT_EQ(history().undoStepCount(), 1);

    label->deselectAllChildren();
    label->selectChild(picture, false);
    label->selectChild(pdf, false);
    label->selectChild(line, false);
    // With code 1 the picture records the turn in endRotate and keeps orientation 0, while the PDF
    // takes it as orientation and keeps endRotate 0.
    label->editObjectOrientation(180, 1);
    endEvent();
    EXPECT_EQ(picture->endRotate(), 180);
    EXPECT_EQ(picture->orientation(), 0);
    EXPECT_EQ(pdf->orientation(), 180);
    EXPECT_EQ(pdf->endRotate(), 0);
    EXPECT_EQ(history().undoStepCount(), 2);

    // Code 3 leaves the line at orientation 0 and adds no undo step, so the count stays at 2.
    label->editObjectOrientation(90, 3);
    endEvent();
    EXPECT_EQ(line->orientation(), 0);
    EXPECT_EQ(history().undoStepCount(), 2);
}

TEST_F(BatchEditTest, ImageModeFollowsTheFirstDecidingElement)
{
    struct Case {
        const char *name;
        std::function<void()> build;
        bool expected;
    };
    // The lambdas add elements straight to the label. The case order then sets which element is
    // met first.
    const auto shape = [this](const char *border, const char *fill) {
        SLRectangle s;
        auto e = label->createChild(0x1000, &s);
        qobject_cast<WdRectangle *>(e.get())->setBorderColor(QString::fromLatin1(border));
        qobject_cast<WdRectangle *>(e.get())->setFillColor(QString::fromLatin1(fill));
        return e;
    };
    const auto pdf = [this] {
        auto e = std::make_shared<WdPDF>();
        e->setRect(WdRect::rectWithX(1, 1, 10, 10));
        label->addChild(e, true);
        e->setIsCreated(true);
    };
    const auto photo = [this](bool icon) {
        auto e = label->createChild(0x100, QVariant(QString()));
        qobject_cast<WdImage *>(e.get())->setIsLogoType(icon);
    };
    const QList<Case> cases = {
        {"nothing", [] {}, false},
        {"black border, white fill", [&] { shape("#000000", "#ffffff"); }, false},
        {"black border, black fill", [&] { shape("#000000", "#000000"); }, false},
        {"mid-grey fill", [&] { shape("#000000", "#808080"); }, true},
        {"grey border", [&] { shape("#808080", "#ffffff"); }, true},
        {"library icon only", [&] { photo(true); }, false},
        {"photograph", [&] { photo(false); }, true},
        {"pdf below a photograph", [&] { pdf(); photo(false); }, false},
        {"photograph below a pdf", [&] { photo(false); pdf(); }, true},
        {"deleted photograph", [&] {
             photo(false);
             // An element marked not created no longer counts, so the label falls back to the
             // "nothing" result.
             label->children_().last()->setIsCreated(false);
         }, false},
        {"grey line", [&] {
             SLLine s;
             auto e = label->createChild(0x800, &s);
             qobject_cast<WdLine *>(e.get())->setBorderColor(QStringLiteral("#808080"));
         }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty label and an empty selection, so elements from earlier
        // cases can't decide.
        label->setChildren({});
        label->setSelectedChildren({});
        c.build();
        EXPECT_EQ(label->shouldPrintImageMode(), c.expected);
    }
}

TEST_F(BatchEditTest, ContentListHoldsCreatedContentElementsInListOrder)
{
    makeEveryKind();
    // The uncreated barcode drops out of the list. Lines, shapes, tables, borders and the table
    // cell are never in it, and the rest keep their creation order.
    elements["barcode"]->setIsCreated(false);
    QStringList kinds;
    for (const auto &c : label->contentChildren())
        kinds.append(QString::fromLatin1(c->metaObject()->className()));
    EXPECT_EQ(kinds, (QStringList{"WdText", "WdCounter", "WdTime", "WdQRCode", "WdImage", "WdPDF"}));
}
