/*
 * Maps roll colour codes to "#RRGGBB" strings, with one table for the stock colour and one for the
 * print colour.
 */
#include "printer/J917btUsbTool.h"

QString J917btUsbTool::getConsumableBGColorStrBy(qint64 code)
{
    // Codes 1, 10 and 11 share one stock colour. Any code outside 1 to 14, including 0 and
    // negatives, gets the default.
    switch (code) {
    case 1:
    case 10:
    case 11: return QStringLiteral("#FEFEFE");
    case 2: return QStringLiteral("#FFAA4D");
    case 3: return QStringLiteral("#E6BEDD");
    case 4: return QStringLiteral("#2D2926");
    case 5: return QStringLiteral("#E73C3E");
    case 6: return QStringLiteral("#FDDA25");
    case 7: return QStringLiteral("#84764D");
    case 8: return QStringLiteral("#0077CF");
    case 9: return QStringLiteral("#00892F");
    case 12: return QStringLiteral("#696158");
    case 13: return QStringLiteral("#C7B2DE");
    case 14: return QStringLiteral("#674230");
    default: return QStringLiteral("#FFFFFF");
    }
}

QString J917btUsbTool::getConsumableContentColorStrBy(qint64 code)
{
    // The print table covers only codes 1 to 9; every other code, 10 to 14 included, falls to the
    // default.
    switch (code) {
    case 1: return QStringLiteral("#FEFEFE");
    case 2: return QStringLiteral("#2D2926");
    case 3: return QStringLiteral("#E73C3E");
    case 4: return QStringLiteral("#FDDA25");
    case 5: return QStringLiteral("#9EA2A2");
    case 6: return QStringLiteral("#84764D");
    case 7: return QStringLiteral("#0077CF");
    case 8: return QStringLiteral("#00892F");
    case 9: return QStringLiteral("#696158");
    default: return QStringLiteral("#000000");
    }
}
