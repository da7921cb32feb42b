/*
 * Adopts elements into the label. An adopted element gets the label, its set-up, four life-cycle
 * blocks that call back into the label, and a place in the element list. The blocks hold the label
 * through a QPointer and do nothing once it is gone. deselectChild, handleChangedLabel,
 * checkRefreshTime and reloadDraw are what they reach on the label side.
 */
#include "canvas/WdHandleChildLabel.h"

#include "canvas/GuideLineTool.h"
#include "document/WdContentObject.h"
#include "document/WdLabel.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

WdHandleChildLabel::WdHandleChildLabel(QObject *parent)
    : WdDatabaseLabel(parent)
{
}

WdHandleChildLabel::~WdHandleChildLabel() = default;

void WdHandleChildLabel::addChild(const std::shared_ptr<WdRectObject> &element, bool isFirstChild)
{
    if (!element)
        return;
    element->setLabel(static_cast<WdLabel *>(this));
    element->initClassTypeAndAddObserver();

    // The blocks hold the label and the element weakly: the element owns them.
    QPointer<WdHandleChildLabel> label(this);
    QPointer<WdRectObject> weak(element.get());
    element->didCreatedHandler(
        [label] {
            if (label)
                label->checkRefreshTime();
        },
        [label, weak] {
            // Once the label is gone, the block does nothing. Otherwise the element leaves the
            // selection before the refresh is re-checked.
            if (!label)
                return;
            label->deselectChild(weak.data());
            label->checkRefreshTime();
        },
        [label] {
            if (!label)
                return;
            // Redraws, then posts the selection's bounding box with the moved-object notification.
            label->reloadDraw({});
            const KoviRect box = GuideLineTool::GetSelectedFrameBounds(label->selectedChildren());
            const WdRectPtr bounds = WdRect::rectWithX(double(box.Left), double(box.Top), box.Size.width(),
                                                       box.Size.height());
            NotificationCenter::shared().post(QStringLiteral("SLDidMovedObjectNotic"), nullptr,
                                              {{QStringLiteral("object"), QVariant::fromValue(bounds)}});
        },
        [label, weak] {
            if (!label)
                return;
            // In edit mode 2 the label is re-processed; if the element is already gone,
            // needChangeLabel is taken as true.
            if (label->editMode() == 2)
                label->handleChangedLabel(weak ? weak->needChangeLabel() : true, false);
            else
                label->reloadDraw({});
        });
    // Only an element without a rectangle gets the default one; an element that brings its own
    // keeps it.
    if (!element->rect())
        element->resetRect();
    // isFirstChild true appends the element at the end of the list; false puts it at the front.
    if (isFirstChild)
        children_().append(element);
    else
        children_().prepend(element);
    if (auto *content = qobject_cast<WdContentObject *>(element.get())) {
        content->didChangedContentTypeHandler(
            [label] {
                if (label)
                    label->handleChangedLabel(true, false);
            },
            [] {});
    }
}

void WdHandleChildLabel::deselectChild(WdRectObject *element)
{
    if (!element)
        return;
    ElementList &selected = selectedChildren();
    // Removes by pointer identity; an element that is not selected leaves the selection unchanged.
    selected.removeIf([element](const auto &e) { return e.get() == element; });
}

void WdHandleChildLabel::handleChangedLabel(bool, bool)
{
    reloadDraw({});
}

void WdHandleChildLabel::checkRefreshTime() {}

bool WdHandleChildLabel::isContainsRectByObj(const WdRectObject &element) const
{
    const WdRectPtr &r = element.tranRect();
    if (!r)
        return false;
    // True when tranRect overlaps the label's box, taken from (0,0) at its true size.
    return QRectF(0, 0, trueLabelWidth(), trueLabelHeight()).intersects(r->bounds());
}
