#pragma once

#include "new_label/CreateLabelBlock.h"
#include "document/KVPaperInfo.h"

#include <QString>
#include <functional>
#include <memory>

// The same arguments as one value, for the pages that build them and the
// tests that read them.
struct CreateLabelArgs {
    QString name;
    QString sizeName;
    double width = 0;
    double height = 0;
    qint64 masksToBoundsType = 0;
    qint64 gapType = 0;
    bool isPrintHorizontal = false;
    QString fileName;
    std::shared_ptr<WDMultiLineColumnInfo> info;
    std::shared_ptr<KVPaperInfo> paperInfo;

    void callWith(const CreateLabelCallBack &block) const
    {
        if (block)
            block(name, sizeName, width, height, masksToBoundsType, gapType, isPrintHorizontal, fileName, info,
                  paperInfo);
    }
};
