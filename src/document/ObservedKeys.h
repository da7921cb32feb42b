#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

// The keys each element level observes, together with those of the levels
// below it; built once and shared by every element.
namespace ObservedKeys {
const QSet<QString> &printed();
const QSet<QString> &rect();
const QSet<QString> &content();
const QSet<QString> &font();
// `base` with `own` added.
QSet<QString> joined(const QSet<QString> &base, std::initializer_list<const char *> own);
QSet<QString> joined(const QSet<QString> &base, std::span<const char *const> own);
QSet<QString> joined(const QSet<QString> &base, const QStringList &own);
} // namespace ObservedKeys
