// The picture drawings' reads of the label's folder and link; defined with the label so that render stays below it.
#include "render/PictureDrawings.h"

#include "label/WdDrawLabel.h"
#include "platform/SerialQueue.h"
#include "printer/ble/BLEHelper.h"
#include "util/StringExt.h"

namespace PictureDrawings {

QString labelFolder(const WdDrawLabel &label)
{
    if (label.fileDire().isEmpty())
        return QString();
    return String::fullDocumentPath(label.fileDire());
}

std::shared_ptr<Product> ditherPrinter(const WdDrawLabel &label)
{
    if (!MainQueue::isMainThread())
        return label.renderLinkPrinter();
    return BLEHelper::shared().selectedDeviceObj();
}

} // namespace PictureDrawings
