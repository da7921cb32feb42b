/*
 * Names each border record member once, in declaration order, including the clipInfos list and the
 * bool and double members alongside the texts.
 */
#include "document/file/ImgBorder.h"

namespace Records {

std::vector<Field> ImgBorder::fields()
{
    return {
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(orientation),
        RECORD_FIELD(groupID),
        RECORD_FIELD(content),
        RECORD_FIELD(categoryName),
        RECORD_FIELD(item),
        RECORD_FIELD(type),
        RECORD_FIELD(clipInfos),
        RECORD_FIELD(isFavorite),
        RECORD_FIELD(isAttachLabelEdge),
        RECORD_FIELD(scale),
    };
}

} // namespace Records
