/*
 * Implements the image border element: scale, type, item, category and content texts, favourite
 * and edge-attachment flags, saved old box values and a list of clip points. info writes an
 * ImgBorder record, turning the box with quarterTurned when the orientation is a quarter turn, and
 * converts each BorderPoint into a BorderClipInfo. readElement reads the same fields back, builds
 * the points from clipInfos with pointOf, and applies the box after every child has been read.
 * copy takes the placement through GraphicElementHelper and then copies each own field. Set-up ORs
 * in the border bit and observes the rect keys plus this class's three keys.
 */
#include "elements/WdBorderObject.h"

#include "document/ObservedKeys.h"
#include "document/file/BorderClipInfo.h"
#include "document/file/DzXMLElement.h"
#include "document/file/ImgBorder.h"
#include "elements/GraphicElementHelper.h"

namespace {

// X, Y, Width and Height stay texts, and only Location is parsed as an integer. Null or unknown
// children are skipped, and a missing field keeps the BorderPoint default.
std::shared_ptr<BorderPoint> pointOf(const DzXMLElement &clip)
{
    auto point = std::make_shared<BorderPoint>();
    for (const DzXMLElement::Ptr &field : clip.children()) {
        if (!field)
            continue;
        const QString &name = field->name();
        if (name == u"X")
            point->setCutPointX(field->text());
        else if (name == u"Y")
            point->setCutPointY(field->text());
        else if (name == u"Width")
            point->setCutPointW(field->text());
        else if (name == u"Height")
            point->setCutPointH(field->text());
        else if (name == u"Location")
            point->setLocation(Records::integerOf(field->text()));
    }
    return point;
}

} // namespace

WdBorderObject::WdBorderObject(QObject *parent)
    : WdRectObject(parent)
{
}

WdBorderObject::~WdBorderObject() = default;

const QStringList &WdBorderObject::observedKeys()
{
    // Joined with the rect keys at set-up; changes to item, content, border points or the old box
    // values are not observed.
    static const QStringList keys{QStringLiteral("scale"), QStringLiteral("type"),
                                  QStringLiteral("isAttachLabelEdge")};
    return keys;
}

void WdBorderObject::setScale(double v) { setAndNotify(m_scale, v, QStringLiteral("scale")); }
void WdBorderObject::setType(qint64 v) { setAndNotify(m_type, v, QStringLiteral("type")); }
void WdBorderObject::setItem(const std::optional<QString> &v) { setAndNotify(m_item, v, QStringLiteral("item")); }
void WdBorderObject::setContent(const std::optional<QString> &v) { setAndNotify(m_content, v, QStringLiteral("content")); }
void WdBorderObject::setCategoryName(const std::optional<QString> &v) { setAndNotify(m_categoryName, v, QStringLiteral("categoryName")); }
void WdBorderObject::setIsFavorite(bool v) { setAndNotify(m_isFavorite, v, QStringLiteral("isFavorite")); }
void WdBorderObject::setIsAttachLabelEdge(bool v) { setAndNotify(m_isAttachLabelEdge, v, QStringLiteral("isAttachLabelEdge")); }
void WdBorderObject::setBorderPoints(const BorderPoints &v) { setAndNotify(m_borderPoints, v, QStringLiteral("borderPoints")); }
void WdBorderObject::setOldX(double v) { setAndNotify(m_oldX, v, QStringLiteral("oldX")); }
void WdBorderObject::setOldY(double v) { setAndNotify(m_oldY, v, QStringLiteral("oldY")); }
void WdBorderObject::setOldW(double v) { setAndNotify(m_oldW, v, QStringLiteral("oldW")); }
void WdBorderObject::setOldH(double v) { setAndNotify(m_oldH, v, QStringLiteral("oldH")); }

std::shared_ptr<WdBorderObject> WdBorderObject::copy() const
{
    // The placement goes through copyPlacement first; every field this class declares is then
    // copied from the source.
    auto c = std::make_shared<WdBorderObject>();
    GraphicElementHelper::copyPlacement(*this, *c);
    c->setScale(m_scale);
    c->setType(m_type);
    c->setItem(m_item);
    c->setContent(m_content);
    c->setCategoryName(m_categoryName);
    c->setIsFavorite(m_isFavorite);
    c->setIsAttachLabelEdge(m_isAttachLabelEdge);
    c->setBorderPoints(m_borderPoints);
    c->setOldX(m_oldX);
    c->setOldY(m_oldY);
    c->setOldW(m_oldW);
    c->setOldH(m_oldH);
    return c;
}

// ---- file ----

std::shared_ptr<Records::Record> WdBorderObject::info() const
{
    auto r = std::make_shared<Records::ImgBorder>();
    // The lock state is encoded through lockYesNo for this record type.
    r->lockMovement = Records::lockYesNo(isLocked());
    r->orientation = Records::degrees(orientation());
    WdRect box = rect() ? *rect() : WdRect();
    // A quarter-turned element's box is passed through quarterTurned before writing; readElement
    // applies the same test when reading.
    if (GraphicElementHelper::isQuarterTurn(orientation()))
        box = GraphicElementHelper::quarterTurned(box.x(), box.y(), box.width(), box.height());
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    r->groupID = groupID();
    r->categoryName = m_categoryName;
    r->item = m_item;
    r->isFavorite = m_isFavorite;
    r->isAttachLabelEdge = m_isAttachLabelEdge;
    r->scale = m_scale;
    r->type = QString::number(m_type);
    r->content = m_content;
    // With no points, clipInfos is left unset; null points are skipped, and Location is written as
    // decimal text.
    if (!m_borderPoints.isEmpty()) {
        Records::List clips;
        for (const std::shared_ptr<BorderPoint> &point : m_borderPoints) {
            if (!point)
                continue;
            auto clip = std::make_shared<Records::BorderClipInfo>();
            clip->X = point->cutPointX();
            clip->Y = point->cutPointY();
            clip->Width = point->cutPointW();
            clip->Height = point->cutPointH();
            clip->Location = QString::number(point->location());
            clips.append(Records::item(clip));
        }
        r->clipInfos = clips;
    }
    return r;
}

std::shared_ptr<WdBorderObject> WdBorderObject::initWithElement(const DzXMLElement &element)
{
    auto border = std::make_shared<WdBorderObject>();
    border->readElement(element);
    return border;
}

// The label flag and version are ignored, so the result is the same as with the one-argument
// overload.
std::shared_ptr<WdBorderObject> WdBorderObject::initWithElement(const DzXMLElement &element, bool,
                                                                const QString &)
{
    return initWithElement(element);
}

void WdBorderObject::readElement(const DzXMLElement &element)
{
    // The geometry and clip points are gathered first and applied after the loop, so the order of
    // children does not matter.
    double x = 0, y = 0, w = 0, h = 0;
    BorderPoints points;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            setIsLocked(Records::flagOf(text));
        } else if (name == u"isTemplate") {
            setIsTemplate(Records::flagOf(text));
        } else if (name == u"isFavorite") {
            setIsFavorite(Records::flagOf(text));
        } else if (name == u"isAttachLabelEdge") {
            setIsAttachLabelEdge(Records::flagOf(text));
        } else if (name == u"orientation") {
            setOrientation(float(Records::intOf(text)));
        } else if (name == u"x") {
            x = Records::floatOf(text);
        } else if (name == u"y") {
            y = Records::floatOf(text);
        } else if (name == u"width") {
            w = Records::floatOf(text);
        } else if (name == u"height") {
            h = Records::floatOf(text);
        } else if (name == u"groupID" || name == u"id") {
            setGroupID(text);
        } else if (name == u"categoryName") {
            setCategoryName(text);
        } else if (name == u"item") {
            setItem(text);
        } else if (name == u"content") {
            setContent(text);
        } else if (name == u"scale") {
            setScale(Records::floatOf(text));
        } else if (name == u"type") {
            setType(Records::integerOf(text));
        } else if (name == u"clipInfos") {
            // A later clipInfos replaces an earlier one, as any repeated field.
            points.clear();
            // Only children named BorderClipInfo become points; any others are ignored.
            for (const DzXMLElement::Ptr &clip : child->children()) {
                if (clip && clip->name() == u"BorderClipInfo")
                    points.append(pointOf(*clip));
            }
        }
    }
    // A missing or zero size becomes 15. Example: width 40 with no height gives 40 x 15 before any
    // turning.
    if (w == 0)
        w = 15;
    if (h == 0)
        h = 15;
    // The orientation was set during the loop, so it applies here wherever its child appeared.
    const WdRect box = GraphicElementHelper::isQuarterTurn(orientation())
                           ? GraphicElementHelper::quarterTurned(x, y, w, h)
                           : WdRect(x, y, w, h);
    const WdRectPtr r = WdRect::rectWithX(box.x(), box.y(), box.width(), box.height());
    setRect(r);
    setTranRect(r);
    setIsCreated(true);
    // An empty or missing clip list leaves the current points unchanged.
    if (!points.isEmpty())
        setBorderPoints(points);
    // An absent or empty group ID is replaced by a fresh one.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdBorderObject::initClassTypeAndAddObserver()
{
    WdRectObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Border);
    // Built once, on the first call, and shared by every border element.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::rect(), observedKeys());
    addObserversForKeyPaths(keys);
}
