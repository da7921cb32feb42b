#pragma once

#include <QColor>

// Colours of the cloud list views (tutorial videos, templates), in one
// place so the views hold no colour values of their own.
namespace CloudViewTheme {
inline QColor coverBackground() { return QColor(0x48, 0x48, 0x52); }
inline QColor selectedBorder() { return QColor(0x67, 0xDC, 0xFF); }
inline QColor dimMask() { return QColor(0, 0, 0, 77); }
inline QColor titleText() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor hintText() { return QColor(0xCC, 0xCC, 0xCC); }
} // namespace CloudViewTheme
