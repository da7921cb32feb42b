// WdImage's picture folder, that of its label's file; defined with the label so that elements stay below it.
#include "elements/WdImage.h"

#include "label/WdLabel.h"
#include "context/MenuHelper.h"
#include "util/StringExt.h"

QString WdImage::pictureFolder() const
{
    const WdFileLabel *owner = label();
    if (!owner)
        owner = MenuHelper::shared().editLabel();
    if (!owner || owner->fileDire().isEmpty())
        return QString();
    return String::fullDocumentPath(owner->fileDire());
}
