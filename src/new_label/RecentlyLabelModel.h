#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// One recently used label document of the start page's grid.
class RecentlyLabelModel {
public:
    QString labelName;  // base name of the file
    QString labelPath;  // full path
    QImage labelImage;  // cover, null when there is none
    QString saveTime;   // seconds since 1970 as digits; empty when never saved here
    bool isSelected = false;        // ticked for removal
    bool inMnagementStatus = false; // the grid shows check boxes
    quint64 selectedIndex = 0;      // place in the grid
    // The cover was looked for (a null labelImage then means there is none).
    bool coverLoaded = false;
};
