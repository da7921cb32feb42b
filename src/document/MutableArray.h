#pragma once

#include "document/DzUndo.h"

// Property snapshots of object lists: entry i of a snapshot is a one-entry
// map {key: value} for object i of the list.
namespace MutableArray {

using ObjectList = DzUndo::ObjectList;
using Snapshot = QList<QVariantMap>;

// The objects' current values for the keys of `snapshot`; an absent text
// value reads as empty text.
Snapshot currentPropertyArray(const ObjectList &objects, const Snapshot &snapshot);
// Applies a snapshot by name, in list order.
void setProperty(const ObjectList &objects, const Snapshot &snapshot);
// Applies a snapshot and records the step that restores the values before it.
void setPropertyWithUndo(const ObjectList &objects, const Snapshot &snapshot);
// Like setPropertyWithUndo, but nothing at all when every value is already set.
void setPropertyUsingUndo(const ObjectList &objects, const Snapshot &snapshot);

// Texts by their characters, numbers by value, other values by identity.
bool isEqual(const Snapshot &a, const Snapshot &b);

} // namespace MutableArray
