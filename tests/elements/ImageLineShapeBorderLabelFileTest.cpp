/*
 * Builds a label holding one image, one line, one rectangle and one border, writes its info text
 * to a file, opens that file again through WdLabel::initWithPath and checks that each element's
 * settings came back. Two helpers do the work: added places an element on the label, and firstOf
 * finds the first child of a given type in the reloaded label. The image names a PNG saved in the
 * Local folder under the fixture's fresh home. After the reload, its content holds the picture
 * data instead of that name.
 */
#include "ImageLineShapeBorderSupport.h"

#include "elements/WdBorderObject.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "util/ImageExt.h"

#include <QDir>
#include <QFile>

namespace {

template <class T>
std::shared_ptr<T> firstOf(const WdLabel &label)
{
    // Children are checked in order, so when several share a type the first one wins. It returns
    // nullptr when none matches, and the combined ASSERT after the reload catches that.
    for (const auto &child : label.children_()) {
        if (auto element = std::dynamic_pointer_cast<T>(child))
            return element;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> added(WdLabel &label, std::shared_ptr<T> element, const QRectF &box)
{
    // The box is copied field by field into a WdRect before the element joins the label, and the
    // element is flagged as created only after addChild.
    element->setRect(WdRect::rectWithX(box.x(), box.y(), box.width(), box.height()));
    label.addChild(element);
    element->setIsCreated(true);
    return element;
}

} // namespace

using GraphicsLabelFileTest = GraphicsElementTest;

// The four kinds through a whole label file: saved, read back by their
// registered readers, the picture file embedded on the way.
TEST_F(GraphicsLabelFileTest, ElementsSurviveSaveAndOpen)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    // The image content names p.png, which has to be found in this Local folder so it can be
    // embedded when the label is saved.
    QDir().mkpath(home + u"/Local"_qs);
    ASSERT_TRUE(picture.save(home + u"/Local/p.png"_qs, "PNG"));

    const auto image = added(*label, std::make_shared<WdImage>(), QRectF(2, 3, 20, 10));
    image->setContent(u"p.png"_qs);
    image->setEndRotate(30);
    const auto line = added(*label, std::make_shared<WdLine>(), QRectF(5, 30, 40, 0.5));
    line->setRectangleType(WdLine::Vertical);
    const auto shape = added(*label, std::make_shared<WdRectangle>(), QRectF(10, 20, 30, 10));
    shape->setBgAlpha(1);
    const auto border = added(*label, std::make_shared<WdBorderObject>(), QRectF(0, 0, 60, 40));
    auto cut = std::make_shared<BorderPoint>();
    cut->setCutPointX(u"1.5"_qs);
    cut->setLocation(6);
    border->setBorderPoints({cut});
    border->setIsAttachLabelEdge(true);

    const QString path = home + u"/four.kvl"_qs;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(label->infoText().toUtf8());
    file.close();

    QString error;
    const std::unique_ptr<WdLabel> back = WdLabel::initWithPath(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const auto image2 = firstOf<WdImage>(*back);
    const auto line2 = firstOf<WdLine>(*back);
    const auto shape2 = firstOf<WdRectangle>(*back);
    const auto border2 = firstOf<WdBorderObject>(*back);
    ASSERT_TRUE(image2 && line2 && shape2 && border2);

    ASSERT_TRUE(image2->content());
    EXPECT_GE(image2->content()->size(), 50); // embedded, no longer a file name
    EXPECT_EQ(image2->picture().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(image2->endRotate(), 30.0f);
    // Positions and sizes come back unchanged, including the line's height of 0.5.
    EXPECT_EQ(image2->rect()->bounds(), QRectF(2, 3, 20, 10));
    EXPECT_EQ(image2->classType(), 0x10Eu);
    EXPECT_EQ(line2->rectangleType(), WdLine::Vertical);
    EXPECT_EQ(line2->rect()->bounds(), QRectF(5, 30, 40, 0.5));
    EXPECT_EQ(line2->classType(), 0x806u);
    EXPECT_EQ(shape2->bgAlpha(), 1);
    EXPECT_EQ(shape2->rect()->bounds(), QRectF(10, 20, 30, 10));
    EXPECT_EQ(shape2->classType(), 0x1006u);
    EXPECT_TRUE(border2->isAttachLabelEdge());
    ASSERT_EQ(border2->borderPoints().size(), 1);
    EXPECT_EQ(border2->borderPoints().first()->cutPointX(), u"1.5"_qs);
    EXPECT_EQ(border2->borderPoints().first()->location(), 6);
    EXPECT_EQ(border2->classType(), 0x20006u);
}
