/*
 * Tests what the editor canvas draws around elements, along with a few label helpers. These cover
 * group and selection marks, the data-column button, turning about the drawn centre, antiColor's
 * paper-colour exchange, view hookup, silenced handlers after clean, and image tiling. Before each
 * test the fixture sets a drag-button width and an editor whose editMode is 2; after it, the width
 * goes back to 0. Shapes draw nothing, so only decorations reach the canvas. Canvas passes draw at
 * scale 1 into a transparent 300 × 200 image.
 */
#include "RenderTestSupport.h"

#include "document/WdContentObject.h"
#include "render/AtBitmapHelper.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

using namespace RenderTest;

namespace {

// Pixels per millimetre at 100 dpi, about 3.94. The positions read below assume a scale-1 canvas
// pass uses this.
constexpr double kScreen = 100 / 25.4;

QImage canvasPass(WdLabel &label)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.drawInWidth(&painter, 0, 0, 1);
    return image;
}

// A view whose setLabel(QObject*) slot records what it receives. Q_OBJECT and the moc include at
// the end make the slot callable by name.
class LabelledView : public QObject {
    Q_OBJECT
public:
    QObject *told = nullptr;
public Q_SLOTS:
    void setLabel(QObject *label) { told = label; }
};

class DecorationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The width is a static value, so TearDown puts it back to 0 for later tests.
        WdRect::setDragButtonWidth(3);
        editor.setProperty("editMode", 2);
        label = makeLabel(60, 40);
        label->setLabelEditor(&editor);
    }
    void TearDown() override { WdRect::setDragButtonWidth(0); }

    AppContextGuard guard;
    // Shapes draw nothing while the fixture lives, leaving only decorations in the canvas image.
    ScopedDrawing quiet{ClassType::Shape, [](ElementDrawContext &) {}};
    QObject editor;
    std::unique_ptr<WdLabel> label;
};

} // namespace

TEST_F(DecorationsTest, GroupMembersAreMarkedByTheirGroup)
{
    auto a = addBox(*label, 10, 10, 10, 10, ClassType::Shape);
    auto b = addBox(*label, 30, 10, 10, 10, ClassType::Shape);
    a->setGroupID(QStringLiteral("7"));
    b->setGroupID(QStringLiteral("8"));
    // The label's group string lists both group IDs, separated by a comma.
    label->setGroup(QStringLiteral("7,8"));
    const WdRectPtr group = WdRect::rectWithX(10, 10, 30, 10);
    a->setTranGroupRect(group);
    b->setTranGroupRect(group);
    a->setIsSelected(true);
    EXPECT_TRUE(WdDrawLabel::isElementInGroup(*label, *a));
    // A fresh label knows nothing of this group, so there the element is not in a group.
    EXPECT_FALSE(WdDrawLabel::isElementInGroup(*makeLabel(10, 10), *a));

    // Selected with its group: the mark goes round the group, with handles.
    // On the group's top edge, away from the handles and from the element's own mark.
    const QPoint groupTop(qRound(35 * kScreen), qRound(10 * kScreen + 2));
    // The group's right edge (40 mm), half way down (15 mm), where a white handle is drawn.
    const QPoint groupRightHandle(qRound(40 * kScreen), qRound(15 * kScreen));
    QImage image = canvasPass(*label);
    EXPECT_EQ(image.pixelColor(groupTop), QColor(QStringLiteral("#0486FE")));
    EXPECT_EQ(image.pixelColor(groupRightHandle), QColor(Qt::white));

    // Selected alone inside its group: a cyan group frame and its own mark, no handles.
    a->setIsGroupSingleSelected(true);
    image = canvasPass(*label);
    // The group frame turns cyan when a member is selected alone. The element's own mark sits on
    // its top edge at 15 mm.
    EXPECT_EQ(image.pixelColor(groupTop), QColor(QStringLiteral("#00FFFF")));
    EXPECT_EQ(image.pixelColor(qRound(15 * kScreen), qRound(10 * kScreen + 2)), QColor(QStringLiteral("#0486FE")));
    EXPECT_NE(image.pixelColor(groupRightHandle), QColor(Qt::white));
}

TEST_F(DecorationsTest, DataBoundElementsShowTheColumnButton)
{
    auto e = std::make_shared<WdContentObject>();
    const WdRectPtr r = WdRect::rectWithX(10, 10, 30, 10);
    e->setRect(r);
    e->setTranRect(r);
    label->addChild(e, true);
    e->setClassType(e->classType() | ClassType::Shape);
    e->setIsCreated(true);
    e->setIsSelected(true);
    // The button rectangle for an unturned element; the colour at its centre is read before and
    // after the change.
    const WdRectPtr button = r->trueRotateExcelButtonRectByRotate(0);
    ASSERT_TRUE(button);
    const QPoint centre(qRound((button->x() + button->width() / 2) * kScreen),
                        qRound((button->y() + button->height() / 2) * kScreen));
    const QColor before = canvasPass(*label).pixelColor(centre);
    e->setContentType(2);
    const QColor after = canvasPass(*label).pixelColor(centre);
    // Content type 2 changes what is drawn at the button's centre, and the new pixel is opaque.
    EXPECT_NE(before, after);
    EXPECT_EQ(after.alpha(), 255);
}

TEST_F(DecorationsTest, FreeAngleTurnsAboutTheDrawnCentreAndNotInThumbnails)
{
    auto e = addBox(*label, 10, 10, 20, 10, ClassType::Shape);
    e->setTranRotate(90);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    AtBitmapHelper &surface = *label->atBitmapHelper();
    // The drawn box is 40 × 20 at (10, 20), centred at (30, 30), not at the element's own
    // rectangle.
    ElementDrawContext ctx{*label, *e, surface, painter};
    ctx.x = 10;
    ctx.y = 20;
    ctx.w = 40;
    ctx.h = 20;
    ctx.bg = QStringLiteral("#ffffff");
    ctx.fg = QStringLiteral("#000000");
    QTransform seen;
    ctx.drawWithFreeAngle([&] { seen = painter.worldTransform(); });
    // The centre (30, 30) stays put; (50, 30) turns to (30, 50).
    EXPECT_EQ(seen.map(QPointF(30, 30)), QPointF(30, 30));
    const QPointF turned = seen.map(QPointF(50, 30));
    EXPECT_NEAR(turned.x(), 30, 1e-9);
    EXPECT_NEAR(turned.y(), 50, 1e-9);
    // Once drawWithFreeAngle returns, the painter's transform is back to identity.
    EXPECT_TRUE(painter.worldTransform().isIdentity());
    ctx.thumbnail = true;
    // Thumbnails get no turn at all.
    ctx.drawWithFreeAngle([&] { seen = painter.worldTransform(); });
    EXPECT_TRUE(seen.isIdentity());

    // The paper colours exchange with each other; other colours have no exchange.
    EXPECT_EQ(ctx.antiColor(QStringLiteral("#FFFFFF")), QStringLiteral("#000000"));
    EXPECT_EQ(ctx.antiColor(QStringLiteral("#000000")), QStringLiteral("#ffffff"));
    // No colour at all exchanges to black. The strings are compared exactly, so upper or lower
    // case matters.
    EXPECT_EQ(ctx.antiColor(std::nullopt), QStringLiteral("#000000"));
    EXPECT_FALSE(ctx.antiColor(QStringLiteral("#123456")).has_value());
}

TEST_F(DecorationsTest, ViewsAreToldTheirLabelAndCleanSilencesTheBlocks)
{
    // A view with a setLabel(QObject*) slot is told; one without is simply kept.
    LabelledView content;
    QObject plain;
    label->setLabelContentView(&content);
    label->setLabelView(&plain);
    EXPECT_EQ(content.told, label.get());
    EXPECT_EQ(label->labelView(), &plain);

    int changed = 0;
    auto e = addBox(*label, 1, 1, 5, 5, ClassType::Shape);
    label->didChangedLabelHandler([&](bool) { ++changed; });
    e->didCreatedHandler([&] { ++changed; }, [&] { ++changed; }, [&] { ++changed; }, [&] { ++changed; });
    // The qualified call runs WdDrawLabel's own clean, bypassing virtual dispatch. Afterwards,
    // locking the element and clearing its created flag reach none of the handlers.
    label->WdDrawLabel::clean();
    e->setIsLocked(true);
    e->setIsCreated(false);
    EXPECT_EQ(changed, 0);
}

TEST_F(DecorationsTest, TilingAndDashedHelperLines)
{
    QImage tile(4, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::black);
    QImage image(50, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        WdDrawLabel::repeatDrawImage(&painter, tile, QRectF(5, 0, 30, 10));
    }
    // Tiles 20 wide (4 × 10 / 2) from x = 5, clipped to the rectangle.
    EXPECT_EQ(firstDarkX(image, 5), 5);
    // Dark at x = 34, the rectangle's last column (5 + 30 − 1); light at 36, outside the
    // rectangle.
    EXPECT_TRUE(isDark(image, 34, 5));
    EXPECT_FALSE(isDark(image, 36, 5));
}

#include "DecorationsTest.moc"
