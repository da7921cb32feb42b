#pragma once

#include <QScrollArea>

// "SLDidScrollNotic" is posted (no object) each time the area scrolls, so
// open drop-down lists and pop-ups close. Areas marked as property scroll
// views post nothing.
namespace ScrollView {
void addDidScrollNotic(QAbstractScrollArea *area);
// Marks an area as one that never posts the scroll notification.
void setPostsNoScrollNotic(QAbstractScrollArea *area);
} // namespace ScrollView
