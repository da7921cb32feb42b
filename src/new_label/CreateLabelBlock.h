#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class KVPaperInfo;
class WDMultiLineColumnInfo;

// The one road by which every new-label flow (start page, wizard, size page,
// preset picker) hands a new label to the document tabs. In order: document
// name, chosen size name (empty when not picked from a list), width and
// height in mm, shape (0 rectangle, 1 rounded, 2 ellipse, 3 circle), paper
// kind (0 gap, 1 continuous, 2 sheet, 3 black mark), horizontal printing,
// base name of a downloaded template in "templateFile" (when not empty the
// template is opened and the other arguments are not used), the sheet
// layout, and the paper description (null marks a custom size).
using CreateLabelCallBack = std::function<void(
    const QString &name, const QString &sizeName, double width, double height, qint64 masksToBoundsType,
    qint64 gapType, bool isPrintHorizontal, const QString &fileName,
    const std::shared_ptr<WDMultiLineColumnInfo> &info, const std::shared_ptr<KVPaperInfo> &paperInfo)>;
