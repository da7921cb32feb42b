#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Values of a note's property map (NoteKeys.h) both ways. Every reader
// leaves `out` as it is and answers true when the key is absent, answers
// false when the value has the wrong shape, and sets `out` otherwise.
namespace NoteValue {

QVariant fromColor(const QColor &color);          // [r, g, b, a]
QVariant fromRect(const QRectF &rect);            // [x, y, w, h]
QVariant fromPoint(QPointF point);                // [x, y]
QVariant fromNumbers(const QList<qreal> &numbers);
QVariant fromDate(const QDateTime &date);         // ISO 8601 with offset
QVariant fromPaths(const QList<QPainterPath> &paths);

// Numbers must be finite: JSON gives every number as a double.
bool readNumber(const QVariantMap &map, QLatin1String key, double &out);
bool readInteger(const QVariantMap &map, QLatin1String key, int &out);
bool readText(const QVariantMap &map, QLatin1String key, QString &out);
// Four numbers 0–1.
bool readColor(const QVariantMap &map, QLatin1String key, std::optional<QColor> &out);
bool readRect(const QVariantMap &map, QLatin1String key, QRectF &out);
bool readPoint(const QVariantMap &map, QLatin1String key, QPointF &out);
bool readNumbers(const QVariantMap &map, QLatin1String key, QList<qreal> &out);
bool readDate(const QVariantMap &map, QLatin1String key, QDateTime &out);
// A path whose elements do not make a path, or hold a number that is not
// finite, is dropped; only a value that is no list of lists is wrong.
bool readPaths(const QVariantMap &map, QLatin1String key, QList<QPainterPath> &out);

} // namespace NoteValue
