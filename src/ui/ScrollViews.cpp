/*
 * Connects a scroll area's two scroll bars so that scrolling posts a notification. Area properties
 * serve as flags: an opted-out area is skipped, and no area is connected twice.
 */
#include "ui/ScrollViews.h"

#include "platform/NotificationCenter.h"

#include <QScrollBar>

namespace ScrollView {

namespace {
const char *kNoNotic = "tabrinoNoScrollNotic";
const char *kHasNotic = "tabrinoScrollNotic";
} // namespace

void addDidScrollNotic(QAbstractScrollArea *area)
{
    // The opt-out is read only here, so setPostsNoScrollNotic() must be called before
    // addDidScrollNotic() to have any effect.
    if (!area || area->property(kNoNotic).toBool() || area->property(kHasNotic).toBool())
        return;
    area->setProperty(kHasNotic, true);
    // Scroll bars may be replaced later: follow the area's current ones.
    auto post = [] { NotificationCenter::shared().post(QStringLiteral("SLDidScrollNotic")); };
    // With the area as context, the connections end when the area is destroyed.
    QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, post);
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area, post);
}

void setPostsNoScrollNotic(QAbstractScrollArea *area)
{
    if (area)
        area->setProperty(kNoNotic, true);
}

} // namespace ScrollView
