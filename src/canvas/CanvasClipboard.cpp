#include "canvas/CanvasCommands.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/WdPDF.h"
#include "label/LabelFileReader.h"
#include "label/LabelFileWriter.h"
#include "context/DzCache.h"
#include "elements/CodeElementGeometry.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "platform/NotificationCenter.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

namespace CanvasCommands {

namespace {

const QString &clipboardKey()
{
    static const QString key = QStringLiteral("SLPasteBoard");
    return key;
}

// The digest of the payload of our type written or taken in last: while
// the desktop clipboard still holds it, the element clipboard (which moves
// on by a millimetre at every paste) is the same content.
QByteArray &lastPayloadDigest()
{
    static QByteArray digest;
    return digest;
}

QByteArray digestOf(const QByteArray &payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

template <class T>
std::shared_ptr<WdRectObject> copyIf(const WdRectObject &e)
{
    if (e.metaObject() != &T::staticMetaObject)
        return nullptr;
    return static_cast<const T &>(e).copy();
}

void keep(const ElementGroups &groups)
{
    DzCache::addTempObject(groups, clipboardKey());
}

bool isCell(const WdRectObject &e)
{
    const auto *text = qobject_cast<const WdText *>(&e);
    return text && text->parentTable();
}

std::shared_ptr<WdRectObject> readyCopy(const WdRectObject &e)
{
    auto c = copyElement(e);
    if (c)
        c->initClassTypeAndAddObserver();
    return c;
}

// Moves a kept element on to where a copy of it lands (as every kind but a
// table places its copy), in the rectangles it has: a kept element is on no
// label, so nothing needs telling.
void moveOnInPlace(WdRectObject &e)
{
    if (!e.rect())
        return;
    const WdRectPtr to = CodeElementGeometry::copyRect(*e.rect());
    for (const WdRectPtr &r : {e.rect(), e.tranRect()}) {
        if (!r)
            continue;
        r->setX(to->x());
        r->setY(to->y());
        r->setWidth(to->width());
        r->setHeight(to->height());
    }
}

// What a paste adds: one copy of each kept element (cells left out, empty
// groups dropped). Each paste lands a millimetre further than the last, so
// the kept elements move on first and the copies are taken from there. A
// table is renewed by a copy, since its cells move with it.
ElementGroups pasteCopies()
{
    ElementGroups kept, pasted;
    for (const auto &group : readFromPasteBoard()) {
        QList<std::shared_ptr<WdRectObject>> keptGroup, copies;
        for (auto e : group) {
            if (!e || isCell(*e))
                continue;
            if (qobject_cast<const WdTable *>(e.get()))
                e = readyCopy(*e);
            else
                moveOnInPlace(*e);
            auto c = e ? readyCopy(*e) : nullptr;
            if (!c)
                continue;
            keptGroup.append(e);
            copies.append(c);
        }
        if (!copies.isEmpty()) {
            kept.append(keptGroup);
            pasted.append(copies);
        }
    }
    keep(kept);
    return pasted;
}

WdRectPtr copyRect(const WdRectPtr &r)
{
    return r ? WdRect::rectWithX(r->x(), r->y(), r->width(), r->height()) : nullptr;
}

// Where each kept element was when it was copied (a paste moves them on).
using Places = QHash<const WdRectObject *, QRectF>;

Places placesOf(const ElementGroups &groups)
{
    Places places;
    for (const auto &group : groups)
        for (const auto &e : group)
            if (e && e->rect())
                places.insert(e.get(), e->rect()->bounds());
    return places;
}

WdRectPtr rectAt(const Places &places, const WdRectObject &e)
{
    const auto it = places.constFind(&e);
    if (it == places.cend())
        return copyRect(e.rect());
    return WdRect::rectWithX(it->x(), it->y(), it->width(), it->height());
}

// The kept groups as a label file: each element where it was copied under
// the id of the element it was copied from, the groups in the group text.
std::unique_ptr<WdLabel> scratchLabelOf(const ElementGroups &groups, const Places &places)
{
    QRectF box;
    for (const auto &group : groups)
        for (const auto &e : group)
            if (e && e->rect())
                box = box.united(rectAt(places, *e)->bounds());
    auto scratch = WdLabel::initWithName(QStringLiteral("clipboard"), QString(), std::max(10.0, box.right() + 1),
                                         std::max(10.0, box.bottom() + 1), 0, 0, false);
    QString groupText;
    for (const auto &group : groups) {
        QStringList ids;
        for (const auto &e : group) {
            auto c = e ? copyElement(*e) : nullptr;
            if (!c)
                continue;
            c->setRect(rectAt(places, *e));
            c->setTranRect(rectAt(places, *e));
            c->setGroupID(e->oldCopyGroupID());
            scratch->addChild(c, true);
            c->setIsCreated(true);
            if (c->groupID())
                ids.append(*c->groupID());
        }
        if (ids.size() > 1)
            groupText += ids.join(u',') + u';';
    }
    scratch->setGroup(groupText);
    return scratch;
}

// What a copy offers on the desktop clipboard: our elements, their texts
// and a picture, each made only when a program asks for it.
class ElementsMimeData : public QMimeData {
public:
    explicit ElementsMimeData(ElementGroups groups)
        : m_groups(std::move(groups))
        , m_places(placesOf(m_groups))
    {
    }
    QStringList formats() const override
    {
        return {QString::fromLatin1(kElementsMimeType), QStringLiteral("text/plain"), QStringLiteral("image/png")};
    }
    bool hasFormat(const QString &type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override
    {
        if (type == QLatin1StringView(kElementsMimeType))
            return payload();
        if (type == u"text/plain")
            return text();
        if (type == u"image/png")
            return png();
        return {};
    }

private:
    WdLabel &scratch() const
    {
        if (!m_scratch)
            m_scratch = scratchLabelOf(m_groups, m_places);
        return *m_scratch;
    }
    QByteArray payload() const
    {
        if (m_payload.isEmpty())
            m_payload = LabelFileWriter::documentText(scratch()).toUtf8();
        return m_payload;
    }
    QString text() const
    {
        QStringList texts;
        for (const auto &e : scratch().children_())
            if (auto *t = qobject_cast<WdText *>(e.get()); t && t->content() && !t->content()->isEmpty())
                texts.append(*t->content());
        return texts.join(u'\n');
    }
    QByteArray png() const
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        scratch().previewImage().save(&buffer, "PNG");
        return bytes;
    }

    ElementGroups m_groups;
    Places m_places;
    mutable std::unique_ptr<WdLabel> m_scratch;
    mutable QByteArray m_payload;
};

// The clipboard content this process put there last, while it is there.
QPointer<QMimeData> &ownData()
{
    static QPointer<QMimeData> data;
    return data;
}

void putOnDesktopClipboard(const ElementGroups &groups)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    if (groups.isEmpty()) {
        clipboard->clear();
        return;
    }
    auto *data = new ElementsMimeData(groups);
    clipboard->setMimeData(data);
    ownData() = data;
    lastPayloadDigest().clear();
}

const QMimeData *desktopData()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

} // namespace

std::shared_ptr<WdRectObject> copyElement(const WdRectObject &e)
{
    for (auto copy : {copyIf<WdTime>, copyIf<WdCounter>, copyIf<WdText>, copyIf<WdBarcode>, copyIf<WdQRCode>,
                      copyIf<WdImage>, copyIf<WdPDF>, copyIf<WdLine>, copyIf<WdRectangle>, copyIf<WdTable>,
                      copyIf<WdBorderObject>}) {
        if (auto c = copy(e))
            return c;
    }
    return nullptr;
}

ElementGroups readFromPasteBoard()
{
    const std::any clip = DzCache::tempObjectForKey(clipboardKey());
    const auto *groups = std::any_cast<ElementGroups>(&clip);
    if (!groups || groups->isEmpty())
        return {};
    return *groups;
}

void writeToPasteBoard(WdLabel &label)
{
    const auto selection = label.selectedChildren();
    if (selection.isEmpty())
        return;
    ElementGroups groups;
    QSet<QString> taken;
    QList<std::shared_ptr<WdRectObject>> loose;
    for (const auto &e : selection) {
        if (!e)
            continue;
        if (e->isInGroup() && e->groupID()) {
            if (taken.contains(*e->groupID()))
                continue;
            const auto members = e->getSameGroupObjsBy(*e->groupID());
            for (const auto &m : members)
                if (m && m->groupID())
                    taken.insert(*m->groupID());
            groups.append(members);
        } else {
            loose.append(e);
        }
    }
    if (!loose.isEmpty())
        groups.append(loose);
    // The copies keep their places: each paste lands offset from them (the
    // renewal and the copy a paste makes each move them on, within the
    // printable area), so a copy never covers its original.
    ElementGroups copies;
    for (const auto &group : groups) {
        QList<std::shared_ptr<WdRectObject>> copied;
        for (const auto &e : group) {
            auto c = e ? copyElement(*e) : nullptr;
            if (!c)
                continue;
            c->initClassTypeAndAddObserver();
            copied.append(c);
        }
        if (!copied.isEmpty())
            copies.append(copied);
    }
    keep(copies);
    putOnDesktopClipboard(copies);
}

void copySelectedChildren(WdLabel &label)
{
    if (label.selectedChildren().isEmpty()) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->clear();
        return;
    }
    writeToPasteBoard(label);
}

void cutSelectedChildren(WdLabel &label)
{
    copySelectedChildren(label);
    label.deleteSelectedChildren();
    if (const auto block = MenuHelper::shared().reloadChildLayout())
        block();
}

ElementGroups elementsFromPayload(const QByteArray &payload)
{
    if (payload.isEmpty() || payload.size() > kMaxElementsPayloadBytes)
        return {};
    QString error;
    auto scratch = LabelFileReader::labelWithData(payload, QStringLiteral("clipboard"), &error);
    if (!scratch)
        return {};
    QList<std::shared_ptr<WdRectObject>> live;
    for (const auto &e : scratch->children_())
        if (e && e->isCreated() && !isCell(*e))
            live.append(e);
    if (live.isEmpty() || live.size() > kMaxPastedElements)
        return {};
    // Each group of the file's group text is one group, the rest one more.
    ElementGroups groups;
    QSet<WdRectObject *> placed;
    for (const QString &entry : scratch->group().value_or(QString()).split(u';', Qt::SkipEmptyParts)) {
        const QStringList ids = entry.split(u',', Qt::SkipEmptyParts);
        QList<std::shared_ptr<WdRectObject>> group;
        for (const auto &e : live)
            if (!placed.contains(e.get()) && e->groupID() && ids.contains(*e->groupID())) {
                group.append(e);
                placed.insert(e.get());
            }
        if (!group.isEmpty())
            groups.append(group);
    }
    QList<std::shared_ptr<WdRectObject>> loose;
    for (const auto &e : live)
        if (!placed.contains(e.get()))
            loose.append(e);
    if (!loose.isEmpty())
        groups.append(loose);
    // Kept as copies of the read elements, each remembering the id it had.
    ElementGroups kept;
    for (const auto &group : groups) {
        QList<std::shared_ptr<WdRectObject>> copies;
        for (const auto &e : group) {
            auto c = copyElement(*e);
            if (!c)
                continue;
            c->initClassTypeAndAddObserver();
            c->setRect(copyRect(e->rect()));
            c->setTranRect(copyRect(e->rect()));
            c->setOldCopyGroupID(e->groupID());
            copies.append(c);
        }
        if (!copies.isEmpty())
            kept.append(copies);
    }
    return kept;
}

bool canPaste()
{
    if (!readFromPasteBoard().isEmpty())
        return true;
    const QMimeData *data = desktopData();
    if (!data)
        return false;
    if (data->hasFormat(QString::fromLatin1(kElementsMimeType)))
        return true;
    for (const QString &format : data->formats())
        if (format.startsWith(u"image/"))
            return true;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return true;
    return false;
}

void pasteSelectedChildren(WdLabel &label)
{
    // A locked label takes nothing (it is never unlocked by a paste).
    if (label.isLocked())
        return;
    const QMimeData *data = desktopData();
    const QString ours = QString::fromLatin1(kElementsMimeType);
    if (data && data == ownData().data()) {
        // Our own copy: the element clipboard holds the same elements.
    } else if (data && data->hasFormat(ours)) {
        const QByteArray payload = data->data(ours);
        const QByteArray digest = digestOf(payload);
        if (digest != lastPayloadDigest() || readFromPasteBoard().isEmpty()) {
            const ElementGroups groups = elementsFromPayload(payload);
            if (groups.isEmpty())
                return;
            keep(groups);
            lastPayloadDigest() = digest;
        }
    } else {
        const QImage image = MenuHelper::shared().getPasteboardImage();
        if (!image.isNull()) {
            NotificationCenter::shared().post(QStringLiteral("SLInsertPasteboardImageNotic"), nullptr,
                                              {{QStringLiteral("image"), image}});
            return;
        }
    }

    const ElementGroups groups = pasteCopies();
    if (groups.isEmpty()) {
        if (const auto block = MenuHelper::shared().reloadChildLayout())
            block();
        return;
    }
    // Fresh ids for the whole paste from one look at the ids in use (the
    // label's elements and group text, the clipboard).
    QSet<QString> used;
    for (const auto &e : label.children_())
        if (e && e->groupID())
            used.insert(*e->groupID());
    for (const QString &entry : label.group().value_or(QString()).split(u';', Qt::SkipEmptyParts))
        for (const QString &id : entry.split(u',', Qt::SkipEmptyParts))
            used.insert(id);
    for (const auto &group : readFromPasteBoard())
        for (const auto &e : group)
            if (e && e->oldCopyGroupID())
                used.insert(*e->oldCopyGroupID());
    bool first = true;
    const auto freshID = [&used, &label, &first] {
        QString id = first ? label.freshGroupID() : WdRectObject::makeGroupID();
        first = false;
        for (int i = 0; i < 1000 && used.contains(id); ++i)
            id = WdRectObject::makeGroupID();
        used.insert(id);
        return id;
    };
    QList<QStringList> newGroups;
    QList<std::shared_ptr<WdRectObject>> pasted;
    DzUndo::begin();
    for (const auto &group : groups) {
        QStringList ids;
        for (const auto &e : group) {
            if (e->oldCopyGroupID() && !e->oldCopyGroupID()->isEmpty()) {
                e->setGroupID(e->oldCopyGroupID());
                const bool wasGrouped = e->isInGroup();
                e->setGroupID(freshID());
                if (wasGrouped)
                    ids.append(*e->groupID());
            }
            label.addChild(e, true);
            DzUndo::addUndoObject(WdObjectRef(e), 1, QStringLiteral("isCreated"));
            pasted.append(e);
        }
        newGroups.append(ids);
    }
    label.deselectAllChildren();
    DzUndo::end();
    QString groupText = label.group().value_or(QString());
    int units = 0; // what a click would select: a group, or an element of none
    for (const QStringList &ids : newGroups)
        if (!ids.isEmpty()) {
            groupText += ids.join(u',') + u';';
            ++units;
        }
    if (!groupText.isEmpty() && groupText != label.group().value_or(QString()))
        label.setValueWithUndo(groupText, QStringLiteral("group"));
    // The pasted elements come selected, as one selection when they are
    // more than one group or element.
    for (const auto &e : pasted)
        if (!e->isInGroup())
            ++units;
    if (QObject *editor = label.labelEditor())
        editor->setProperty("isMultiple", units > 1);
    {
        WdHandleChildLabel::MovesHeld moves(label);
        label.selectChildren(pasted);
    }
    if (const auto block = MenuHelper::shared().reloadChildLayout())
        block();
}

} // namespace CanvasCommands
