#pragma once

#include <QString>

// Names of the shared pickers the element panels open from their rows: each
// panel that has a border colour, a fill colour or a dash list asks for the
// same picker by the same name.
namespace PickerKeys {
inline const QString kBorderBoard = QStringLiteral("borderColorBoard");
inline const QString kBgBoard = QStringLiteral("bgColorBoard");
inline const QString kDashList = QStringLiteral("dashLineType");
} // namespace PickerKeys
