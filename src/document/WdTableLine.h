#pragma once

#include <QtGlobal>

// The grid line of a table under a point: `row` is the row above a row
// line, `col` the column left of a column line (both from 1); `type` 0 no
// line, 2 a row line, 3 a column line.
struct WdTableLine {
    qint32 row = 0;
    qint32 col = 0;
    qint64 type = 0;
};
