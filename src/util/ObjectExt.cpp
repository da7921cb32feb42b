#include "util/ObjectExt.h"

namespace Object {

bool key(const QString &key, const QMetaObject &cls)
{
    // Exact: a part of a name ("text" in "textFormat") is not the key, and an
    // unknown name would only make a dynamic property.
    return !key.isEmpty() && cls.indexOfProperty(key.toUtf8().constData()) >= 0;
}

} // namespace Object
