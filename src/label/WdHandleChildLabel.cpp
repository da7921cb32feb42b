/*
 * Manages a label's child elements: selection, batching of redraws, adoption of new elements with
 * their callbacks, building elements from settings objects, deletion through the undo stack, and
 * the live refresh of date/time elements. Selection is held both in selectedChildren() and in each
 * element's isSelected flag, and these methods keep the two in step. handleChangedLabel and
 * elementMoved are the common exits that redraw and notify. While a MovesHeld guard lives, they
 * only record what was asked, and the last guard to end replays it once. checkRefreshTime and
 * timeElementCreated decide, from the date/time elements alone, whether the live refresh runs.
 */
#include "label/WdHandleChildLabel.h"

#include "cloud/CloudSettings.h"
#include "document/FrameBounds.h"
#include "printer/SmallLabelPrinter.h"
#include "document/DzUndo.h"
#include "document/KeyValue.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "context/DzCache.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLAddress.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdAddress.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "materials/LogoModel.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "util/ImageExt.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <utility>
#include <QUrl>
#include <any>

namespace {

// Shared by every label. An empty source makes freshGroupID fall back to
// WdRectObject::makeGroupID.
std::function<QString()> &groupIDSource()
{
    static std::function<QString()> source;
    return source;
}

} // namespace

WdHandleChildLabel::WdHandleChildLabel(QObject *parent)
    : WdDatabaseLabel(parent)
{
}

WdHandleChildLabel::~WdHandleChildLabel() = default;

// ---- selection ----

void WdHandleChildLabel::selectChild(const std::shared_ptr<WdRectObject> &element)
{
    // The notification is posted only for an element not yet selected, and before the selection
    // changes.
    if (element && !element->isSelected())
        NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"), element.get());
    selectChild(element, false);
}

void WdHandleChildLabel::selectChild(const std::shared_ptr<WdRectObject> &element, bool editContent)
{
    if (!element)
        return;
    ElementList &selected = selectedChildren();
    // A listed element is not appended again, but the redraw and the change block still run, so
    // reselecting still redraws.
    if (!selected.contains(element)) {
        selected.append(element);
        element->setIsSelected(true);
    }
    handleChangedLabel(true, editContent);
}

void WdHandleChildLabel::selectChildren(const ElementList &elements)
{
    // What selecting each in turn does, with the selection's members looked
    // up in a set rather than by walking the growing list for every element.
    QSet<const WdRectObject *> listed;
    // The set is seeded with the current selection, so elements already selected are not appended
    // twice.
    for (const auto &e : selectedChildren())
        listed.insert(e.get());
    for (const auto &element : elements) {
        if (!element)
            continue;
        if (!element->isSelected())
            NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"), element.get());
        if (!listed.contains(element.get())) {
            selectedChildren().append(element);
            listed.insert(element.get());
            element->setIsSelected(true);
        }
        // Runs once for each non-null element, as selectChild would: three elements mean three
        // redraws unless a MovesHeld guard batches them.
        handleChangedLabel(true, false);
    }
}

void WdHandleChildLabel::selectChildAtIndex(quint64 index)
{
    // Only non-null, created elements count. With children [created A, uncreated B, created C],
    // index 1 selects C; an index past the end does nothing.
    quint64 live = 0;
    for (const auto &e : children_()) {
        if (!e || !e->isCreated())
            continue;
        if (live++ == index) {
            selectChild(e, true);
            return;
        }
    }
}

void WdHandleChildLabel::deselectChild(WdRectObject *element)
{
    if (!element)
        return;
    // The list entry is removed only when the element's flag says it is selected; the redraw runs
    // either way.
    if (element->isSelected()) {
        element->setIsSelected(false);
        selectedChildren().removeIf([element](const auto &e) { return e.get() == element; });
    }
    handleChangedLabel(true, false);
}

void WdHandleChildLabel::deselectAllChildren()
{
    // The list is cleared first. Flags and click state are then reset on every non-null element,
    // including uncreated ones, but table cells are only touched for created elements.
    selectedChildren().clear();
    for (const auto &e : children_()) {
        if (!e)
            continue;
        if (e->isSelected())
            e->setIsSelected(false);
        e->setClickIndex(0);
        e->setIsGroupSingleSelected(false);
        if (!e->isCreated())
            continue;
        if (auto *table = qobject_cast<WdTable *>(e.get()))
            table->deselectAllCells();
        else if (auto *text = qobject_cast<WdText *>(e.get())) {
            // A text sitting in a table clears its parent table's cell selection.
            if (auto *parent = qobject_cast<WdTable *>(text->parentTable()))
                parent->deselectAllCells();
        }
    }
    NotificationCenter::shared().post(QStringLiteral("SLDeselectAllChildrenNotic"));
}

void WdHandleChildLabel::deselectAllChildrenAndRedraw()
{
    deselectAllChildren();
    // Mode 1 runs only the begin-editing block, mode 2 the full change handling, and other modes
    // just deselect.
    if (editMode() == 1) {
        if (m_didBeginEditingBlock) {
            // The block is copied so it stays alive even if running it reassigns the member.
            const auto block = m_didBeginEditingBlock;
            block();
        }
    } else if (editMode() == 2) {
        handleChangedLabel(true, false);
    }
}

void WdHandleChildLabel::deselectLockChildren()
{
    // Locked elements leave the list and lose their flags. No redraw or notification follows.
    selectedChildren().removeIf([](const auto &e) { return e && e->isLocked(); });
    for (const auto &e : children_()) {
        if (e && e->isLocked() && e->isSelected())
            e->setIsSelected(false);
    }
}

void WdHandleChildLabel::handleChangedLabel(bool needChangeLabel, bool editContent)
{
    // While the edited label is printing (saveInfoToPath sets this), the change is dropped
    // entirely and not even held for replay.
    if (const WdLabel *edited = MenuHelper::shared().editLabel(); edited && edited->isPrinting())
        return;
    if (m_movesHeld > 0) {
        m_heldChange = true;
        // Held requests are OR-accumulated. For example, (true,false) followed by (false,true)
        // replays once as (true,true).
        m_heldChangeLabel |= needChangeLabel;
        m_heldEditContent |= editContent;
        return;
    }
    reloadDraw({});
    if (needChangeLabel && m_didChangedLabelBlock) {
        const auto block = m_didChangedLabelBlock;
        block(editContent);
    }
}

// ---- moves ----

void WdHandleChildLabel::elementMoved()
{
    // A held move is replayed once, after any held change, by the last guard to end.
    if (m_movesHeld > 0) {
        m_heldMove = true;
        return;
    }
    reloadDraw({});
    // The rulers follow the selection also when no canvas shows the label.
    const KoviRect box = FrameBounds::GetSelectedFrameBounds(selectedChildren());
    // Converts the combined selection box into a WdRect for the notification payload.
    const WdRectPtr bounds = WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(),
                                               box.Size.height());
    NotificationCenter::shared().post(QStringLiteral("SLDidMovedObjectNotic"), nullptr,
                                      {{QStringLiteral("object"), QVariant::fromValue(bounds)}});
}

// Guards nest: each one raises the counter, and only the outermost one's end replays the held
// work.
WdHandleChildLabel::MovesHeld::MovesHeld(WdHandleChildLabel &label)
    : m_label(&label)
{
    ++label.m_movesHeld;
}

WdHandleChildLabel::MovesHeld::~MovesHeld()
{
    if (!m_label || --m_label->m_movesHeld > 0)
        return;
    // exchange clears each flag before the replay. Since the counter is already zero,
    // handleChangedLabel then runs directly and does not re-hold.
    if (std::exchange(m_label->m_heldChange, false)) {
        const bool changeLabel = std::exchange(m_label->m_heldChangeLabel, false);
        const bool editContent = std::exchange(m_label->m_heldEditContent, false);
        m_label->handleChangedLabel(changeLabel, editContent);
    }
    if (m_label && std::exchange(m_label->m_heldMove, false))
        m_label->elementMoved();
}

// ---- adoption ----

void WdHandleChildLabel::addChild(const std::shared_ptr<WdRectObject> &element, bool isFirstChild)
{
    if (!element)
        return;
    element->setLabel(static_cast<WdLabel *>(this));
    element->initClassTypeAndAddObserver();

    // The blocks hold the label and the element weakly: the element owns them.
    QPointer<WdHandleChildLabel> label(this);
    QPointer<WdRectObject> weak(element.get());
    // Callbacks in order: report creation for the date/time check; deselect and recheck the live
    // refresh for date/time elements; relay moves; redraw. In mode 2 the last one also notifies,
    // using the element's needChangeLabel, or true once the element is gone.
    element->didCreatedHandler(
        [label, weak] {
            if (label)
                label->timeElementCreated(weak.data());
        },
        [label, weak] {
            if (!label)
                return;
            label->deselectChild(weak.data());
            // Only date/time elements decide the live refresh.
            if (weak && (weak->classType() & ClassType::Time))
                label->checkRefreshTime();
        },
        [label] {
            if (label)
                label->elementMoved();
        },
        [label, weak] {
            if (!label)
                return;
            if (label->editMode() == 2)
                label->handleChangedLabel(weak ? weak->needChangeLabel() : true, false);
            else
                label->reloadDraw({});
        });
    // An element with no rect gets its default one before it joins the list.
    if (!element->rect())
        element->resetRect();
    // true appends at the end of children_(); false puts the element at the front.
    if (isFirstChild)
        children_().append(element);
    else
        children_().prepend(element);
    // A content-type change on a content element counts as a full label change.
    if (auto *content = qobject_cast<WdContentObject *>(element.get())) {
        content->didChangedContentTypeHandler(
            [label] {
                if (label)
                    label->handleChangedLabel(true, false);
            },
            [] {});
    }
}

// ---- group ids ----

void WdHandleChildLabel::setGroupIDSource(std::function<QString()> source)
{
    groupIDSource() = std::move(source);
}

QString WdHandleChildLabel::freshGroupID() const
{
    // Ids already in use are gathered from the children, the label's group string, and the
    // clipboard, so a pasted copy cannot collide.
    QSet<QString> used;
    const auto addIds = [&used](const ElementList &list) {
        for (const auto &e : list) {
            if (e && e->groupID())
                used.insert(*e->groupID());
        }
    };
    addIds(children_());
    for (const QStringList &ids : splitGroups(group().value_or(QString())))
        for (const QString &id : ids)
            used.insert(id);
    // The clipboard may hold either a flat list or groups; the pointer form of any_cast yields
    // null on a type mismatch, so only the matching branch runs.
    const std::any clip = DzCache::tempObjectForKey(QStringLiteral("SLPasteBoard"));
    if (const auto *copies = std::any_cast<ElementList>(&clip))
        addIds(*copies);
    // The canvas clipboard keeps its copies as groups.
    if (const auto *groups = std::any_cast<QList<ElementList>>(&clip)) {
        for (const auto &copies : *groups) {
            addIds(copies);
            for (const auto &e : copies)
                if (e && e->oldCopyGroupID())
                    used.insert(*e->oldCopyGroupID());
        }
    }

    // The source is read again for each draw, so replacing it takes effect at once.
    const auto next = [] { return groupIDSource() ? groupIDSource()() : WdRectObject::makeGroupID(); };
    QString id = next();
    // Ids are drawn from ten million values; a bounded retry keeps a
    // misbehaving source from spinning.
    for (int i = 0; i < 1000 && used.contains(id); ++i)
        id = next();
    return id;
}

// ---- factory ----

std::shared_ptr<WdRectObject> WdHandleChildLabel::createChild(quint64 kind, QObject *settings, bool isFirstChild)
{
    // The settings object is wrapped in a QVariant; makeElement unwraps it with value<QObject *>.
    return createChild(kind, QVariant::fromValue(settings), isFirstChild);
}

std::shared_ptr<WdRectObject> WdHandleChildLabel::makeElement(quint64 kind, const QVariant &content)
{
    // Each kind needs its own settings type, and a null or mismatched object gives nullptr. Image
    // is the exception: it reads the variant as text through KeyValue::text.
    QObject *settings = content.value<QObject *>();
    switch (kind) {
    case ClassType::Text: {
        auto *s = qobject_cast<SLText *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdText>();
        SLApply::text(*s, *e);
        // The settings rect is copied only when its x is nonzero; rect and tranRect get separate
        // WdRect copies. When x is 0, the element keeps its default rect.
        if (const WdRectPtr &r = s->rect(); r && r->x() != 0) {
            e->setRect(WdRect::rectWithX(r->x(), r->y(), r->width(), r->height()));
            e->setTranRect(WdRect::rectWithX(r->x(), r->y(), r->width(), r->height()));
        }
        return e;
    }
    case ClassType::Barcode: {
        auto *s = qobject_cast<SLBarcode *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdBarcode>();
        SLApply::barcode(*s, *e);
        return e;
    }
    case ClassType::QRCode: {
        auto *s = qobject_cast<SLQRCode *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdQRCode>();
        SLApply::qrCode(*s, *e);
        return e;
    }
    case ClassType::Image: {
        auto e = std::make_shared<WdImage>();
        e->setContent(KeyValue::text(content));
        return e;
    }
    case ClassType::Line: {
        auto *s = qobject_cast<SLLine *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdLine>();
        SLApply::line(*s, *e);
        return e;
    }
    case ClassType::Shape: {
        auto *s = qobject_cast<SLRectangle *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdRectangle>();
        SLApply::shape(*s, *e);
        return e;
    }
    case ClassType::Time: {
        auto *s = qobject_cast<SLTime *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdTime>();
        SLApply::time(*s, *e);
        return e;
    }
    case ClassType::Counter: {
        auto *s = qobject_cast<SLCounter *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdCounter>();
        SLApply::counter(*s, *e);
        return e;
    }
    case ClassType::Table: {
        auto *s = qobject_cast<SLTable *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdTable>();
        SLApply::table(*s, *e);
        return e;
    }
    case ClassType::Border: {
        auto *s = qobject_cast<SLBorder *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdBorderObject>();
        const std::shared_ptr<LogoModel> &model = s->logoModel();
        // The logo record is applied before SLApply::border, so the settings are applied over it.
        // On a small-label printer the parsed scale is multiplied by 0.3, so 2 becomes 0.6.
        if (const auto record = model ? model->borderObj() : nullptr) {
            e->setItem(record->frameUrl);
            double scale = String::doubleValue(record->initialScale.value_or(QString()));
            if (connectedPrinterIsSmallLabel())
                scale *= 0.3;
            e->setScale(scale);
            e->setType(record->frameType);
            e->setBorderPoints(record->borderPoints.value_or(WdBorderObject::BorderPoints()));
        }
        SLApply::border(*s, *e);
        return e;
    }
    case ClassType::Address: {
        auto *s = qobject_cast<SLAddress *>(settings);
        if (!s)
            return nullptr;
        auto e = std::make_shared<WdAddress>();
        SLApply::textPart(*s, *e);
        return e;
    }
    default:
        // PDF pages come only through binding.
        return nullptr;
    }
}

std::shared_ptr<WdRectObject> WdHandleChildLabel::createChild(quint64 kind, const QVariant &content,
                                                              bool isFirstChild)
{
    const std::shared_ptr<WdRectObject> element = makeElement(kind, content);
    if (!element)
        return nullptr;
    // Order matters: id, deselect all, adopt, then selectChild, which posts the selection
    // notification and redraws.
    element->setGroupID(freshGroupID());
    deselectAllChildren();
    addChild(element, isFirstChild);
    selectChild(element);

    DzUndo::begin();
    // The metaObject test matches exactly WdText, not its subclasses. Such an element first
    // records an empty content, then isCreated 1, in one undo group.
    if (element->metaObject() == &WdText::staticMetaObject)
        DzUndo::addUndoObject(WdObjectRef(element), QStringLiteral(""), QStringLiteral("content"));
    DzUndo::addUndoObject(WdObjectRef(element), 1, QStringLiteral("isCreated"));
    DzUndo::end();

    // An address element that already has contacts triggers the data binding on its label.
    if (auto address = std::dynamic_pointer_cast<WdAddress>(element); address && !address->contacts().isEmpty())
        WdAddress::bindData(address->label());

    if (auto border = std::dynamic_pointer_cast<WdBorderObject>(element)) {
        // An edge-attached border is locked, and its notification is posted after 500 ms.
        if (border->isAttachLabelEdge()) {
            border->setIsLocked(true);
            MainQueue::after(500, [] { NotificationCenter::shared().post(QStringLiteral("SLAddBorderObjNotic")); });
        }
        if (border->item())
            fetchBorderPicture(border, *border->item());
    }
    return element;
}

bool WdHandleChildLabel::fetchBorderPicture(const std::shared_ptr<WdBorderObject> &border, const QString &address)
{
    const QUrl url(address);
    // Only https URLs with a host start a request; otherwise false is returned. The picture itself
    // arrives later.
    if (!border || !url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return false;
    // Created on first use and parented to the label, so it is deleted with it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // Trusts what the cloud requests trust (the configured extra CA too).
    request.setSslConfiguration(CloudSettings::sslConfiguration());
    // NoLessSafeRedirectPolicy refuses redirects from https to http. The transfer is cut after 30
    // s without data.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_network->get(request);
    std::weak_ptr<WdBorderObject> weak = border;
    // Declared sizes are checked first, the bytes that arrive as they come.
    const auto tooLarge = [reply] {
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        return declared > kMaxBorderPictureBytes || reply->bytesAvailable() > kMaxBorderPictureBytes;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        if (tooLarge())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, tooLarge] {
        if (tooLarge())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, weak] {
        // deleteLater comes first, so the reply is freed on every exit path.
        reply->deleteLater();
        const auto target = weak.lock();
        if (!target || reply->error() != QNetworkReply::NoError)
            return;
        const QByteArray bytes = reply->readAll();
        // Checked again, since a reply may declare no length.
        if (bytes.size() > kMaxBorderPictureBytes)
            return;
        const QString text = Image::toBase64(QImage::fromData(bytes));
        // An empty encoding is stored as the literal NULL.
        target->setContent(text.isEmpty() ? QStringLiteral("NULL") : text);
    });
    return true;
}

// ---- delete ----

void WdHandleChildLabel::deleteSelectedChildren()
{
    // Copied, because removal changes the live list. Deletion is recorded as isCreated 0 for each
    // element.
    const ElementList doomed = selectedChildren();
    DzUndo::begin();
    for (const auto &e : doomed) {
        if (!e)
            continue;
        DzUndo::addUndoObject(WdObjectRef(e), 0, QStringLiteral("isCreated"));
        selectedChildren().removeAll(e);
        e->setIsSelected(false);
    }
    DzUndo::end();

    // Selects the first created child that remains. Tables met before it post a row/column reload;
    // if none remains, the selection stays empty and the delete-all notice follows.
    for (const auto &e : children_()) {
        if (!e)
            continue;
        if (e->isCreated()) {
            selectChild(e);
            break;
        }
        if (qobject_cast<WdTable *>(e.get()))
            NotificationCenter::shared().post(QStringLiteral("SLReloadRowColumCountNotic"));
    }
    if (selectedChildren().isEmpty())
        NotificationCenter::shared().post(QStringLiteral("SLDeleteAllNotic"));
    if (const auto block = MenuHelper::shared().reloadChildLayout())
        block();
}

// ---- live date/time ----

namespace {

// A date/time element that keeps the label from refreshing live.
bool holdsRefreshBack(const WdTime &time)
{
    // True when the time is hidden, when the date and time change, or when a custom format is set.
    return !time.displayTime() || time.displayDateAndTimeChange() || time.displayCustomTimeFormat();
}

} // namespace

void WdHandleChildLabel::checkRefreshTime()
{
    // Starts by assuming the refresh runs. The first holding element becomes the blocker,
    // live-time elements refresh at once, and any hidden, changing or custom element turns the
    // refresh off. For example, two times where one is custom gives stop, and that one becomes the
    // blocker.
    m_needRefreshTime = true;
    m_refreshBlocker.clear();
    bool anyTime = false;
    for (const auto &e : children_()) {
        // The kind bit first: this runs for every element a paste or an undo creates.
        auto *time = e && (e->classType() & ClassType::Time) ? qobject_cast<WdTime *>(e.get()) : nullptr;
        if (!time)
            continue;
        anyTime = true;
        if (holdsRefreshBack(*time) && !m_refreshBlocker)
            m_refreshBlocker = time;
        if (!time->displayTime() || time->displayDateAndTimeChange())
            m_needRefreshTime = false;
        else
            time->refreshTime();
        if (time->displayCustomTimeFormat())
            m_needRefreshTime = false;
    }
    if (m_needRefreshTime)
        startRefreshTime();
    else
        stopRefreshTime();
    // With no date/time elements at all, the refresh stops.
    if (!anyTime)
        stopRefreshTime();
}

void WdHandleChildLabel::timeElementCreated(WdRectObject *element)
{
    // The outcome of a full check depends on the date/time elements alone, so
    // an insertion costs the same however many elements the label holds.
    auto *time = element && (element->classType() & ClassType::Time) ? qobject_cast<WdTime *>(element) : nullptr;
    if (!time)
        return;
    // A holding element becomes the blocker and stops the refresh outright.
    if (holdsRefreshBack(*time)) {
        // A custom pattern over a live time still refreshes once.
        if (time->displayTime() && !time->displayDateAndTimeChange())
            time->refreshTime();
        m_refreshBlocker = time;
        stopRefreshTime();
        return;
    }
    // An earlier blocker that is still on this label and still holding keeps the refresh stopped;
    // the new element refreshes only once.
    const bool blocked = m_refreshBlocker && static_cast<QObject *>(m_refreshBlocker->label()) == this
                         && holdsRefreshBack(*m_refreshBlocker);
    if (blocked) {
        time->refreshTime();
        stopRefreshTime();
    } else if (m_needRefreshTime) {
        time->refreshTime();
    } else {
        // Otherwise (the refresh is off without a valid blocker), only a full check can decide.
        checkRefreshTime();
    }
}

void WdHandleChildLabel::refreshTime()
{
    for (const auto &e : children_()) {
        // The kind bit is tested before qobject_cast; only created elements refresh.
        auto *time = e && (e->classType() & ClassType::Time) ? qobject_cast<WdTime *>(e.get()) : nullptr;
        if (time && time->isCreated())
            time->refreshTime();
    }
}

