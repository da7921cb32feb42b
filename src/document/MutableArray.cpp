#include "document/MutableArray.h"

#include "document/KeyValue.h"

#include <QMetaProperty>

namespace MutableArray {

namespace {

QString firstKey(const Snapshot &snapshot, qsizetype i)
{
    // Past the end, the first entry answers (the lists are built together,
    // so this does not happen in practice).
    const QVariantMap &entry = i < snapshot.size() ? snapshot[i] : snapshot.first();
    return entry.isEmpty() ? QString() : entry.firstKey();
}

bool isTextProperty(const WdObject &object, const QString &key)
{
    const QMetaObject *mo = object.metaObject();
    const int index = mo->indexOfProperty(key.toUtf8().constData());
    if (index < 0)
        return false;
    const QMetaType t = mo->property(index).metaType();
    return t == QMetaType::fromType<QString>() || t == QMetaType::fromType<std::optional<QString>>();
}

} // namespace

Snapshot currentPropertyArray(const ObjectList &objects, const Snapshot &snapshot)
{
    Snapshot current;
    if (snapshot.isEmpty())
        return current;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QString key = firstKey(snapshot, i);
        if (key.isEmpty())
            continue;
        WdObject *object = objects[i].get();
        QVariant value = object ? object->valueForKey(key) : QVariant();
        // Absent texts read as empty text; absent objects stay absent.
        if (object && isTextProperty(*object, key) && !KeyValue::text(value))
            value = QString();
        current.append(QVariantMap{{key, value}});
    }
    return current;
}

void setProperty(const ObjectList &objects, const Snapshot &snapshot)
{
    if (snapshot.isEmpty())
        return;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QString key = firstKey(snapshot, i);
        if (key.isEmpty())
            continue;
        const QVariantMap &entry = i < snapshot.size() ? snapshot[i] : snapshot.first();
        if (WdObject *object = objects[i].get())
            object->setValueForKey(entry.value(key), key);
    }
}

void setPropertyWithUndo(const ObjectList &objects, const Snapshot &snapshot)
{
    const Snapshot before = currentPropertyArray(objects, snapshot);
    DzUndo::registerStep([objects, before] { setPropertyWithUndo(objects, before); });
    setProperty(objects, snapshot);
    DzUndo::changeActionList();
}

void setPropertyUsingUndo(const ObjectList &objects, const Snapshot &snapshot)
{
    const Snapshot before = currentPropertyArray(objects, snapshot);
    if (isEqual(before, snapshot))
        return;
    // Two actions in one step: undo runs them in reverse, so the values are
    // restored by setPropertyWithUndo (which records the redo) and then set
    // once more by setProperty.
    DzUndo::registerStep([objects, before] { setProperty(objects, before); });
    setPropertyWithUndo(objects, snapshot);
}

bool isEqual(const Snapshot &a, const Snapshot &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (auto it = a[i].cbegin(); it != a[i].cend(); ++it) {
            const auto other = b[i].constFind(it.key());
            if (other == b[i].cend() || !KeyValue::isEqual(it.value(), other.value()))
                return false;
        }
    }
    return true;
}

} // namespace MutableArray
