#pragma once

#include <QString>
#include <QtGlobal>

// Label-roll tool of the small-label printers. The colour lookups keep no
// state and may be called from any thread.
class J917btUsbTool {
public:
    // Stock (background) colour of a roll colour code, "#RRGGBB".
    static QString getConsumableBGColorStrBy(qint64 code);
    // Print (content) colour of a roll colour code, "#RRGGBB".
    static QString getConsumableContentColorStrBy(qint64 code);
};
