#pragma once

#include <QString>

// A named label size; kept for the catalogue's record family, nothing
// creates one yet.
class LabelTypeModel {
public:
    LabelTypeModel(const QString &labelName, const QString &mmName, double labelWidth,
                   double labelHeight)
        : labelName(labelName), mmName(mmName), labelWidth(labelWidth), labelHeight(labelHeight)
    {
    }

    bool isSelected = false;
    bool isMMUint = false;
    QString labelName;
    QString mmName;
    double labelWidth = 0;
    double labelHeight = 0;
};
