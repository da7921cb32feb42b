/*
 * Checks the picture element: its defaults and adoption, its first rectangle, how its content is
 * written and drawn as a file name or as Base64 text, how file names are kept inside the label's
 * picture folder, its XML record and reader, the roll border colour, and copying. The fixture
 * builds on GraphicsElementTest and adds a 5 × 3 sample picture, a helper that saves it as PNG
 * under home, and a reader for Image records. Pictures are compared pixel by pixel after
 * conversion to one format, because decoding may return another format for the same pixels.
 * Content that gives no readable picture is checked to be written back exactly as it was read.
 */
#include "ImageLineShapeBorderSupport.h"

#include "document/file/Image.h"
#include "elements/WdImage.h"
#include "util/ImageExt.h"

#include <QDir>
#include <QImage>

namespace {

class ImageElementTest : public GraphicsElementTest {
protected:
    // A small picture with distinct pixels.
    static QImage samplePicture()
    {
        // Each pixel differs in red, green or alpha, so a swapped or shifted pixel is caught.
        QImage image(5, 3, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(40 * x, 70 * y, 200, 255 - 10 * x));
        return image;
    }

    // Picture file names are looked up in the Local folder under home.
    QString pictureFolder() const { return home + QStringLiteral("/Local"); }

    void savePicture(const QString &path) const
    {
        // The folder is created first, because saving an image does not create missing
        // directories.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(samplePicture().save(path, "PNG"));
    }

    static WdImagePtr imageWith(const QString &content)
    {
        auto image = std::make_shared<WdImage>();
        image->setContent(content);
        image->setRect(WdRect::rectWithX(2, 3, 20, 10));
        return image;
    }

    static QImage decoded(const QString &base64)
    {
        // Base64 decoding followed by PNG decoding; input that does not decode gives a null
        // QImage.
        return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    }

    static WdImagePtr read(const QString &xml)
    {
        const DzXMLElement::Ptr root = parse(xml);
        return root ? WdImage::initWithElement(*root) : nullptr;
    }
};

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(ImageElementTest, NewImageDefaultsAndAdoption)
{
    auto image = std::make_shared<WdImage>();
    EXPECT_FALSE(image->borderDisplay());
    EXPECT_EQ(image->borderHeight(), 0.7055555449591742);
    EXPECT_EQ(image->borderColor(), u"#000000"_qs);
    EXPECT_EQ(image->imageEffect(), 0);
    EXPECT_FALSE(image->antiColor());
    EXPECT_FALSE(image->isLogoType());
    EXPECT_EQ(image->minWidth(), 2.0);
    EXPECT_EQ(image->minHeight(), 2.0);
    EXPECT_EQ(image->classType(), 0u); // bits come with adoption

    label->addChild(image);
    EXPECT_EQ(image->classType(), 0x10Eu);
    int changes = 0;
    // The handler's last argument is a callback, counted on each change report.
    image->didCreatedHandler({}, {}, {}, [&] { ++changes; });
    for (const QString &key : WdImage::observedKeys())
        EXPECT_TRUE(image->isObservingKeyPath(key)) << key.toStdString();
    // Setting an equal value still reports, so together with the imageEffect change at least two
    // reports arrive.
    image->setAntiColor(image->antiColor()); // an equal value reports too
    image->setValueForKey(u"1"_qs, u"imageEffect"_qs);
    EXPECT_EQ(image->imageEffect(), 1);
    EXPECT_GE(changes, 2);
}

TEST_F(ImageElementTest, FirstRectangleFollowsTheLabelSize)
{
    // The cases fit one rule: a label wider than 40 and taller than 28 gets a 40 × 28 box at 1,1,
    // otherwise a square of the smaller side less 2, so 30 × 20 gives 18 and 50 × 28 gives 26.
    const struct {
        double width, height;
        QRectF rect;
    } cases[] = {
        {50, 30, QRectF(1, 1, 40, 28)},
        {30, 20, QRectF(1, 1, 18, 18)},
        {50, 28, QRectF(1, 1, 26, 26)},
        {41, 100, QRectF(1, 1, 40, 28)},
    };
    for (const auto &c : cases) {
        useLabel(c.width, c.height);
        auto image = std::make_shared<WdImage>();
        label->addChild(image);
        ASSERT_TRUE(image->rect());
        EXPECT_EQ(image->rect()->bounds(), c.rect) << c.width << "x" << c.height;
        EXPECT_EQ(image->rect().get(), image->tranRect().get());
    }
}

TEST_F(ImageElementTest, WriterEmbedsThePictureFile)
{
    savePicture(pictureFolder() + QStringLiteral("/pic.png"));
    const WdImagePtr image = imageWith(u"pic.png"_qs);
    label->addChild(image);
    // The written content is the picture file itself as single-line Base64, not its name.
    const std::optional<QString> content = fieldOf(xmlOf(*image), u"content"_qs);
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->contains(u'\n'));
    EXPECT_TRUE(samePixels(decoded(*content), samplePicture()));
    // The element keeps the file name; only the file carries the picture.
    EXPECT_EQ(image->content(), u"pic.png"_qs);
    // No contentType field is written for an image.
    EXPECT_FALSE(fieldOf(xmlOf(*image), u"contentType"_qs));

    // Without a label of its own the edited label's folder is used.
    const WdImagePtr loose = imageWith(u"pic.png"_qs);
    // The loose image belongs to no label, so the edited label's folder supplies the file.
    EXPECT_TRUE(samePixels(decoded(*fieldOf(xmlOf(*loose), u"content"_qs)), samplePicture()));
}

TEST_F(ImageElementTest, ContentWithoutAPictureIsWrittenBackAsRead)
{
    // Pictures that exist, but outside the label's own folder.
    savePicture(home + QStringLiteral("/secret.png"));
    savePicture(home + QStringLiteral("/Other/x.png"));
    const QString absolute = home + QStringLiteral("/secret.png");
    // The absolute path is kept shorter than the long cases below, which are long enough to be
    // tried as Base64.
    ASSERT_LT(absolute.size(), 50);
    QDir().mkpath(pictureFolder());
    // A file with the right name that holds no picture, so a failed decode is covered as well as a
    // missing file.
    QFile broken(pictureFolder() + QStringLiteral("/broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    // Names that leave the folder, absolute paths, dot names, empty text, an undecodable file and
    // long text that fails the Base64 check should all give no picture.
    const QString cases[] = {
        u"missing.png"_qs,
        u"../secret.png"_qs,
        u"..\\secret.png"_qs,
        u"../Other/x.png"_qs,
        absolute,
        u"."_qs,
        u".."_qs,
        u""_qs,
        u"broken.png"_qs,                       // unreadable file
        QString(60, u'!'),                      // long, but not Base64
        u"iVBORw0KGgo=AAAA"_qs + QString(40, u'A'), // letters after the padding
    };
    for (const QString &content : cases) {
        const WdImagePtr image = imageWith(content);
        label->addChild(image);
        // Written back as read, so a save loses no reference; nothing to keep is "NULL".
        EXPECT_EQ(fieldOf(xmlOf(*image), u"content"_qs), content.isEmpty() ? u"NULL"_qs : content)
            << content.toStdString();
        EXPECT_TRUE(image->picture().isNull()) << content.toStdString();
    }
    auto absent = std::make_shared<WdImage>();
    // With no content at all the field is written as NULL too.
    EXPECT_EQ(fieldOf(xmlOf(*absent), u"content"_qs), u"NULL"_qs);
}

TEST_F(ImageElementTest, Base64ContentIsWrittenUnchangedAndDrawn)
{
    const QString base64 = Image::toBase64(samplePicture());
    // The encoding must be long enough to be taken as Base64 rather than as a file name.
    ASSERT_GE(base64.size(), 51);
    const WdImagePtr image = imageWith(base64);
    // Base64 content is written unchanged, not re-encoded.
    EXPECT_EQ(fieldOf(xmlOf(*image), u"content"_qs), base64);
    EXPECT_TRUE(samePixels(image->picture(), samplePicture()));

    // Line breaks inside the text do not make it unreadable.
    QString wrapped = base64;
    // A CR LF inserted at position 40 is skipped when decoding.
    wrapped.insert(40, u"\r\n"_qs);
    EXPECT_TRUE(samePixels(imageWith(wrapped)->picture(), samplePicture()));

    // Well-formed Base64 of bytes that are no picture: no picture, no crash.
    const QString notAPicture = QString::fromLatin1(QByteArray(90, 'x').toBase64());
    EXPECT_TRUE(imageWith(notAPicture)->picture().isNull());
    // The first 64 characters of a real PNG decode, but to a cut-off file, so there is no picture.
    const QString truncated = Image::toBase64(samplePicture()).left(64);
    EXPECT_TRUE(imageWith(truncated)->picture().isNull());

    // A file name is drawn from the label's folder.
    savePicture(pictureFolder() + QStringLiteral("/pic.png"));
    const WdImagePtr named = imageWith(u"pic.png"_qs);
    label->addChild(named);
    EXPECT_TRUE(samePixels(named->picture(), samplePicture()));
}

TEST_F(ImageElementTest, Base64Check)
{
    // Unpadded text may end with 2 or 3 characters of a group (QUJDRA, QUJDREU) but not with 1
    // (QUJDR); padding must complete a group and end the text; whitespace is skipped, but
    // whitespace alone is not Base64; characters outside the alphabet fail.
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"QUJD", true},     {"QUI=", true},  {"QQ==", true},   {"QUJDRA", true}, {"QUJDREU", true},
        {"QUJDR", false},   {"QQ=", false},  {"Q===", false},  {"", false},      {"  \r\n", false},
        {"QU JD\n", true},  {"QU=D", false}, {"QU-D", false},  {"QUJD.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WdImage::isValidBase64(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST_F(ImageElementTest, PictureFileNamesStayInsideTheFolder)
{
    const QString folder = u"/docs/Local"_qs;
    // A plain name, even one starting with two dots, is joined to the folder.
    EXPECT_EQ(WdImage::pictureFilePath(u"a.png"_qs, folder), u"/docs/Local/a.png"_qs);
    EXPECT_EQ(WdImage::pictureFilePath(u"..a.png"_qs, folder), u"/docs/Local/..a.png"_qs);
    // Parent steps, absolute paths, subfolders, backslash paths, dot names, empty names and an
    // embedded NUL all give no path.
    for (const QString &name : {u"../a.png"_qs, u"/etc/passwd"_qs, u"sub/a.png"_qs, u"a\\..\\b"_qs, u".."_qs,
                                u"."_qs, u""_qs, QStringLiteral("a") + QChar(0) + QStringLiteral("b")})
        EXPECT_FALSE(WdImage::pictureFilePath(name, folder)) << name.toStdString();
    // An empty folder gives no path either.
    EXPECT_FALSE(WdImage::pictureFilePath(u"a.png"_qs, QString()));
}

TEST_F(ImageElementTest, RecordRoundTrip)
{
    const QString base64 = Image::toBase64(samplePicture());
    const WdImagePtr image = imageWith(base64);
    image->setRect(WdRect::rectWithX(1.5, 2.25, 30, 20.125));
    // endRotate is written as orientation with six decimals; the box fields use three.
    image->setEndRotate(30);
    image->setIsLocked(true);
    image->setIsLogoType(true);
    image->setBorderDisplay(true);
    image->setBorderHeight(1.25);
    image->setBorderColor(u"#123456"_qs);
    image->setImageEffect(1);
    image->setAntiColor(true);
    image->setLineType(3);
    image->setGroupID(u"2150000000"_qs);

    const QString xml = xmlOf(*image);
    EXPECT_EQ(fieldOf(xml, u"orientation"_qs), u"30.000000"_qs);
    EXPECT_EQ(fieldOf(xml, u"lockMovement"_qs), u"1"_qs);
    EXPECT_EQ(fieldOf(xml, u"imageType"_qs), u"1"_qs);
    EXPECT_EQ(fieldOf(xml, u"x"_qs), u"1.500"_qs);
    EXPECT_EQ(fieldOf(xml, u"height"_qs), u"20.125"_qs);

    const WdImagePtr back = read(xml);
    ASSERT_TRUE(back);
    // The reader puts orientation into endRotate and tranRotate and leaves orientation at 0.
    EXPECT_EQ(back->endRotate(), 30.0f);
    EXPECT_EQ(back->tranRotate(), 30.0f);
    EXPECT_EQ(back->orientation(), 0.0f);
    EXPECT_TRUE(back->isCreated());
    EXPECT_TRUE(back->isLocked());
    EXPECT_TRUE(back->isLogoType());
    EXPECT_TRUE(back->borderDisplay());
    EXPECT_EQ(back->borderHeight(), 1.25);
    EXPECT_EQ(back->borderColor(), u"#123456"_qs);
    EXPECT_EQ(back->imageEffect(), 1);
    EXPECT_TRUE(back->antiColor());
    EXPECT_EQ(back->lineType(), 3);
    EXPECT_EQ(back->content(), base64);
    EXPECT_EQ(back->groupID(), u"2150000000"_qs);
    EXPECT_EQ(back->rect()->bounds(), QRectF(1.5, 2.25, 30, 20.125));
    EXPECT_EQ(back->rect().get(), back->tranRect().get());
    // Unlike the counter reader, this reader sets no class bits; they come with adoption.
    EXPECT_EQ(back->classType(), 0u);

    // imageType follows isLogoType: 1 for a logo, 0 otherwise.
    image->setIsLogoType(false);
    EXPECT_EQ(fieldOf(xmlOf(*image), u"imageType"_qs), u"0"_qs);
}

TEST_F(ImageElementTest, ReaderDefaults)
{
    // Zero or absent sizes read as 40 x 28; other fields keep the plain base values.
    const WdImagePtr sized = read(record(u"Image"_qs, u"<x>3</x><width>0.000</width>"_qs));
    ASSERT_TRUE(sized);
    // x 3 is kept, an absent y reads 0, and width 0 is replaced by the 40 × 28 default.
    EXPECT_EQ(sized->rect()->bounds(), QRectF(3, 0, 40, 28));
    EXPECT_EQ(sized->borderColor(), std::nullopt);
    EXPECT_EQ(sized->borderHeight(), 0.0);
    // A new group identifier is made when none is given.
    EXPECT_FALSE(sized->groupID()->isEmpty());

    // "Logo" elements of older files read the same way; a later field wins.
    const WdImagePtr logo =
        read(record(u"Logo"_qs, u"<imageType>1</imageType><id>7</id><groupID>8</groupID><borderHeight>0.1</borderHeight>"_qs));
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->isLogoType());
    EXPECT_EQ(logo->groupID(), u"8"_qs);
    EXPECT_EQ(logo->borderHeight(), double(0.1f)); // single precision

    // An empty record gives no box and no created flag but still a group identifier; adoption then
    // supplies the first box.
    const WdImagePtr empty = read(u"<Image></Image>"_qs);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->rect());
    EXPECT_FALSE(empty->isCreated());
    EXPECT_TRUE(empty->groupID());
    label->addChild(empty);
    EXPECT_EQ(empty->rect()->bounds(), QRectF(1, 1, 40, 28));
}

TEST_F(ImageElementTest, RollColourIsShownButNotStored)
{
    const WdImagePtr image = imageWith(u"x.png"_qs);
    image->setBorderColor(u"#010203"_qs);
    // useRoll(3) gives the label a roll whose colour replaces the border colour whenever it is
    // read, by key as well.
    useRoll(3);
    EXPECT_EQ(image->borderColor(), u"#E73C3E"_qs);
    EXPECT_EQ(image->valueForKey(u"borderColor"_qs).value<std::optional<QString>>(), u"#E73C3E"_qs);
    // The element's own colour stays stored, and that stored colour is what the writer writes.
    EXPECT_EQ(image->getOrginalBorderColor(), u"#010203"_qs);
    EXPECT_EQ(fieldOf(xmlOf(*image), u"borderColor"_qs), u"#010203"_qs);
    // A copy takes the shown roll colour as its own stored colour.
    EXPECT_EQ(image->copy()->getOrginalBorderColor(), u"#E73C3E"_qs);
    // Without the consumable, the stored colour shows again.
    label->setConsumableInfo(nullptr);
    EXPECT_EQ(image->borderColor(), u"#010203"_qs);
}

TEST_F(ImageElementTest, CopyKeepsThePictureSettings)
{
    const WdImagePtr image = imageWith(u"pic.png"_qs);
    image->setRect(WdRect::rectWithX(5, 5, 20, 10));
    image->setIsLocked(true);
    image->setIsCreated(true);
    image->setIsLogoType(true);
    image->setBorderDisplay(true);
    image->setBorderHeight(0.5);
    image->setImageEffect(1);
    image->setAntiColor(true);
    image->setEndRotate(45);
    image->setGroupID(u"11"_qs);
    image->setLineType(2);

    // The copy keeps the content and picture settings, but not the lock, created flag, rotation,
    // line type or group.
    const WdImagePtr c = image->copy();
    EXPECT_EQ(c->content(), u"pic.png"_qs);
    EXPECT_TRUE(c->isLogoType());
    EXPECT_TRUE(c->borderDisplay());
    EXPECT_EQ(c->borderHeight(), 0.5);
    EXPECT_EQ(c->imageEffect(), 1);
    EXPECT_TRUE(c->antiColor());
    EXPECT_FALSE(c->isLocked());
    EXPECT_FALSE(c->isCreated());
    // The copy is shifted by 1 in each direction onto a new box that rect and tranRect share.
    EXPECT_EQ(c->rect()->bounds(), QRectF(6, 6, 20, 10));
    EXPECT_EQ(c->rect().get(), c->tranRect().get());
    EXPECT_NE(c->rect().get(), image->rect().get());
    EXPECT_EQ(c->endRotate(), 0.0f); // a copied picture starts unrotated
    EXPECT_EQ(c->lineType(), 0);
    EXPECT_EQ(c->groupID(), std::nullopt);
    // The source's group becomes the copy's old copy group, and a copy of the copy, which has no
    // group, keeps that value.
    EXPECT_EQ(c->oldCopyGroupID(), u"11"_qs);
    EXPECT_EQ(c->copy()->oldCopyGroupID(), u"11"_qs);
}
