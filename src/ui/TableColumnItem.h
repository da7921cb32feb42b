#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// Description of one column of a data table: what the table builders read
// to make the column and its cells.
struct TableColumnItem {
    QString identifier;
    std::optional<QString> title;
    Qt::Alignment headerAlignment = Qt::AlignLeft;
    double width = 100;
    double minWidth = 20;
    double maxWidth = 1000;
    bool editable = false;
    // 1 a text cell, 3 a check box.
    int cellType = 1;
};

Q_DECLARE_METATYPE(TableColumnItem)
