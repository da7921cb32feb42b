#pragma once

#include <QString>

namespace Theme {
// The style sheet's slim scroll bars alone, for a view whose room is
// measured against them whatever style the application runs.
QString scrollBarStyleSheet();
} // namespace Theme
