#pragma once
// What a wizard page hands on when the user goes on to make the label.
#include "new_label/CreateLabelBlock.h"

#include <QString>
#include <memory>
#include <optional>

namespace newlabeltest {

struct Call {
    QString name, sizeName, fileName;
    double w = 0, h = 0;
    qint64 shape = -1, gap = -1;
    bool horizontal = false;
    std::shared_ptr<KVPaperInfo> paper;
};

inline CreateLabelCallBack recorder(std::optional<Call> &call)
{
    return [&call](const QString &name, const QString &sizeName, double w, double h, qint64 shape, qint64 gap,
                   bool horizontal, const QString &fileName, const std::shared_ptr<WDMultiLineColumnInfo> &,
                   const std::shared_ptr<KVPaperInfo> &paper) {
        call = Call{name, sizeName, fileName, w, h, shape, gap, horizontal, paper};
    };
}

} // namespace newlabeltest
