/*
 * Implements the picture element: the defaults of a new picture, its copy, its "Image" record and
 * its reading, and the path from its content text to a picture. The content is either a file name
 * resolved inside pictureFolder() or Base64 text. isBase64Content tells the two apart by length,
 * and isValidBase64 and pictureFilePath check each kind before anything is decoded or opened;
 * picture() and embeddedContent() both apply those checks in the same order. The editor may see
 * the edited label's roll colour as the frame colour, while the record always carries the stored
 * one.
 */
#include "elements/WdImage.h"
#include "document/ObservedKeys.h"
#include "elements/PictureDecoder.h"

#include "document/file/DzXMLElement.h"
#include "document/file/Image.h"
#include "elements/CodeElementGeometry.h"
#include "elements/GraphicElementHelper.h"
#include "context/MenuHelper.h"
#include "util/ImageExt.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace {

// Only these four blanks are allowed between Base64 letters. isValidBase64 and base64Bytes skip
// the same set, so the check and the decoding see the same letters.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isBase64Letter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+'
           || u == u'/';
}

// The Base64 text without blanks, as Latin-1 bytes.
QByteArray base64Bytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // This is called only after isValidBase64 has accepted the text, so every kept character is an
    // ASCII letter or '=' and the cast to char loses nothing.
    for (const QChar c : text) {
        if (!isBlank(c))
            bytes.append(char(c.unicode()));
    }
    return bytes;
}

} // namespace

WdImage::WdImage(QObject *parent)
    : WdContentObject(parent)
{
    // The frame starts switched off, but its width and colour still get values, so turning it on
    // needs no further setting.
    setBorderDisplay(false);
    setBorderHeight(MenuHelper::shared().ToMMFromPoint(2.0));
    setBorderColor(QStringLiteral("#000000"));
    setImageEffect(0);
    setAntiColor(false);
    setIsLogoType(false);
}

// Readers use this constructor so that only what the file holds is set; otherwise the new-picture
// defaults would stand in for fields the file leaves out.
WdImage::WdImage(BaseInit, QObject *parent)
    : WdContentObject(parent)
{
}

WdImage::~WdImage() = default;

const QStringList &WdImage::observedKeys()
{
    static const QStringList keys{QStringLiteral("borderDisplay"), QStringLiteral("borderColor"),
                                  QStringLiteral("borderHeight"), QStringLiteral("imageEffect"),
                                  QStringLiteral("antiColor")};
    return keys;
}

void WdImage::setBorderDisplay(bool v) { setAndNotify(m_borderDisplay, v, QStringLiteral("borderDisplay")); }
void WdImage::setBorderHeight(double v) { setAndNotify(m_borderHeight, v, QStringLiteral("borderHeight")); }
void WdImage::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void WdImage::setImageEffect(qint64 v) { setAndNotify(m_imageEffect, v, QStringLiteral("imageEffect")); }
void WdImage::setAntiColor(bool v) { setAndNotify(m_antiColor, v, QStringLiteral("antiColor")); }
void WdImage::setIsLogoType(bool v) { setAndNotify(m_isLogoType, v, QStringLiteral("isLogoType")); }

std::optional<QString> WdImage::borderColor() const
{
    // While the edited label has a roll colour, that colour replaces the stored one;
    // getOrginalBorderColor and info() still use m_borderColor.
    if (auto roll = GraphicElementHelper::rollContentColor())
        return roll;
    return m_borderColor;
}

void WdImage::resetRect()
{
    WdContentObject::resetRect();
    const WdRectPtr r = CodeElementGeometry::initialRect(*this, 40, 28);
    setRect(r);
    setTranRect(r);
}

std::shared_ptr<WdImage> WdImage::copy() const
{
    auto c = std::make_shared<WdImage>();
    GraphicElementHelper::copyPlacement(*this, *c);
    c->setIsLogoType(m_isLogoType);
    c->setContent(content());
    c->setBorderDisplay(m_borderDisplay);
    c->setBorderHeight(m_borderHeight);
    // The colour shown here, which is the roll's while one is known, becomes the stored colour of
    // the copy.
    c->setBorderColor(borderColor());
    c->setImageEffect(m_imageEffect);
    c->setAntiColor(m_antiColor);
    return c;
}

// ---- the picture behind the content ----

bool WdImage::isBase64Content(const QString &content)
{
    // One threshold for writing and drawing: no picture file name is this
    // long and no PNG is this short.
    return content.size() >= 50;
}

// Worked cases: "QUJD" has 4 letters and no padding, so it is accepted. "QUJDR" has 5 letters, and
// 5 % 4 == 1 fails, because one leftover letter holds only 6 bits, less than a byte. "QQ==" has 2
// letters plus 2 '=', making 4, so it is accepted. "Q===" fails on padding > 2.
bool WdImage::isValidBase64(const QString &text)
{
    qsizetype letters = 0;
    qsizetype padding = 0;
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        if (c == u'=') {
            ++padding;
            continue;
        }
        // Once an '=' has been seen, only more '=' or blanks may follow.
        if (padding > 0 || !isBase64Letter(c))
            return false; // a letter after padding, or a foreign character
        ++letters;
    }
    if (letters == 0 || padding > 2)
        return false;
    // With padding, the text must fill whole groups of four characters.
    if (padding > 0)
        return (letters + padding) % 4 == 0;
    return letters % 4 != 1;
}

std::optional<QString> WdImage::pictureFilePath(const QString &content, const QString &folder)
{
    // An empty folder means there is no label to resolve against; "." and ".." would name the
    // folder itself or its parent.
    if (folder.isEmpty() || content.isEmpty() || content == u"." || content == u"..")
        return std::nullopt;
    // A plain name only: names come from label files of other people.
    if (content.contains(u'/') || content.contains(u'\\') || content.contains(QChar(0)))
        return std::nullopt;
    // Both sides are cleaned so the prefix test compares like with like. For example, folder
    // "/l/pics/" and content "a.png" give base "/l/pics" and path "/l/pics/a.png", which starts
    // with "/l/pics/".
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + u'/' + content);
    if (!path.startsWith(base + u'/'))
        return std::nullopt;
    return path;
}

QImage WdImage::picture() const
{
    if (!content())
        return QImage();
    const QString &text = *content();
    if (isBase64Content(text)) {
        // Malformed Base64 is refused here rather than decoded into partial bytes.
        if (!isValidBase64(text))
            return QImage();
        return PictureDecoder::decode(QByteArray::fromBase64(base64Bytes(text)));
    }
    const QString folder = pictureFolder();
    if (!pictureFilePath(text, folder))
        return QImage();
    return Image::imageWithName(text, folder);
}

QString WdImage::embeddedContent() const
{
    static const QString kNone = QStringLiteral("NULL");
    const QString text = content().value_or(QString());
    if (text.isEmpty())
        return kNone;
    // A picture that does not load now (file gone, too large, broken) keeps
    // its reference as read, so a save never loses it.
    if (isBase64Content(text))
        return text;
    const QString folder = pictureFolder();
    if (!pictureFilePath(text, folder))
        return text;
    // If a name resolves but its picture does not load, the Base64 text comes back empty and the
    // name is written instead.
    const QString base64 = Image::toBase64(Image::imageWithName(text, folder));
    return base64.isEmpty() ? text : base64;
}

// ---- file ----

std::shared_ptr<Records::Record> WdImage::info() const
{
    auto r = std::make_shared<Records::Image>();
    r->lockMovement = Records::lockFlag(isLocked());
    r->imageType = m_isLogoType ? 1 : 0;
    r->orientation = Records::degrees(endRotate());
    const WdRect box = rect() ? *rect() : WdRect();
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    // A resolvable file name is replaced by its Base64 data, so the saved label no longer needs
    // the picture file.
    r->content = embeddedContent();
    r->lineType = lineType();
    r->borderColor = m_borderColor; // the stored colour, never the roll's
    r->borderHeight = m_borderHeight;
    r->borderDisplay = m_borderDisplay;
    r->groupID = groupID();
    r->imageEffect = m_imageEffect;
    r->antiColor = m_antiColor;
    return r;
}

std::shared_ptr<WdImage> WdImage::initWithElement(const DzXMLElement &element)
{
    auto image = std::make_shared<WdImage>(BaseInit{});
    image->readElement(element);
    return image;
}

std::shared_ptr<WdImage> WdImage::initWithElement(const DzXMLElement &element, const QString &)
{
    return initWithElement(element);
}

std::shared_ptr<WdImage> WdImage::initWithElement(const DzXMLElement &element, bool, const QString &)
{
    return initWithElement(element);
}

void WdImage::readElement(const DzXMLElement &element)
{
    double x = 0, y = 0, w = 0, h = 0;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            setIsLocked(Records::flagOf(text));
        } else if (name == u"orientation") {
            const float angle = float(Records::floatOf(text));
            setEndRotate(angle);
            setTranRotate(angle);
        } else if (name == u"x") {
            x = Records::doubleOf(text);
        } else if (name == u"y") {
            y = Records::doubleOf(text);
        } else if (name == u"width") {
            w = Records::doubleOf(text);
        } else if (name == u"height") {
            h = Records::doubleOf(text);
        } else if (name == u"content") {
            setContent(text);
        } else if (name == u"lineType") {
            setLineType(Records::integerOf(text));
        } else if (name == u"borderColor") {
            setBorderColor(text);
        } else if (name == u"borderHeight") {
            setBorderHeight(Records::floatOf(text));
        } else if (name == u"borderDisplay") {
            setBorderDisplay(Records::flagOf(text));
        } else if (name == u"isTemplate") {
            setIsTemplate(Records::flagOf(text));
        } else if (name == u"antiColor") {
            setAntiColor(Records::flagOf(text));
        } else if (name == u"imageEffect") {
            setImageEffect(Records::intOf(text));
        } else if (name == u"imageType") {
            setIsLogoType(Records::flagOf(text));
        } else if (name == u"groupID" || name == u"id") {
            setGroupID(text);
        }
    }
    // An element with no children stays uncreated and gets no rect. Otherwise a zero width or
    // height falls back to 40 or 28 mm; for example, x 5, y 5, width 0, height 10 gives a 40 x 10
    // box at (5, 5).
    if (!element.children().isEmpty()) {
        setIsCreated(true);
        const WdRectPtr r = WdRect::rectWithX(x, y, w == 0 ? 40.0 : w, h == 0 ? 28.0 : h);
        setRect(r);
        setTranRect(r);
    }
    // An absent or empty group ID is replaced by a new one, so every read picture ends up with a
    // group ID.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdImage::initClassTypeAndAddObserver()
{
    WdContentObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Image);
    // The key set is built once, from the content keys plus this class's own keys, and is shared
    // by every picture.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::content(), observedKeys());
    addObserversForKeyPaths(keys);
}
