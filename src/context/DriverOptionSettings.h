#pragma once

#include <QString>

// Everything the driver options of a system print depend on: the label, the
// print preferences, the cloud's gap height and the connected printer.
struct DriverOptionSettings {
    // Label
    int gapType = 0;            // 0 gap, 1 continuous, 3 black line
    bool hasConsumable = false; // the label carries a label-roll record
    bool needsImageMode = false;

    // Connected printer
    QString productName;
    qint64 isRotate180 = 0;
    // Its resolution (dots an inch), which the pages are drawn at; 0: none
    // known, and the queue's own is used.
    qint64 productDpi = 0;
    // The printer takes the extended options (the print feature test).
    bool showPrintFeature = true;

    // Print dialog
    bool isShakePrint = false;

    // Cloud gap height of the loaded template, millimetres (0: none).
    double cloudBlackGapHeight = 0;

    // Preferences, with their defaults
    int printBlackGapHeight = 3;
    int printBlackOffset = 0;
    int printDarkness = -1;
    int printSpeed = 4;
    int colorMode = 0;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    int printOrientation = 0;
    bool isCircularTag = false;
    int printMethod = -1;
    QString printQuality = QStringLiteral("自动");
    QString systemDarkness;
    int feedOffset = 0;
    QString afterPrint = QStringLiteral("无");
};
