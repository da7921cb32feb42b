#pragma once

#include "materials/BorderPoint.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

// The cloud record of one border artwork: where its picture is, its first
// scale (a decimal text), its frame type and the cut rectangles of its pieces.
class BorderObj {
public:
    std::optional<QString> frameUrl;
    std::optional<QString> initialScale;
    qint64 frameType = 0;
    QList<BorderPointPtr> borderPoints;
};

// One item of the border library; a border item carries its cloud record.
class LogoModel {
public:
    std::shared_ptr<BorderObj> borderObj;
};

using LogoModelPtr = std::shared_ptr<LogoModel>;
Q_DECLARE_METATYPE(LogoModelPtr)
