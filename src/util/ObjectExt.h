#pragma once

#include <QMetaObject>
#include <QString>

// By-name access checks on model classes.
namespace Object {

// Whether the class (or a base class) has a property of exactly this name.
bool key(const QString &key, const QMetaObject &cls);

} // namespace Object
