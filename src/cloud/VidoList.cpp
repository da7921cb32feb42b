/*
 * Gives the tutorial-video record its reply-key table and a copy that leaves out the window's
 * run-time state. The table is built once, on first use, and pairs each reply key with its member.
 * The copy duplicates the stored fields but starts isSelected and playStatusType fresh.
 */
#include "cloud/VidoList.h"

using VideoRow = VidoList;

// Only the stored fields appear here, so isSelected and playStatusType are never filled from a
// reply; "id" fills idField.
const QList<CloudRecord::Field<VideoRow>> &VideoRow::fields()
{
    static const QList<CloudRecord::Field<VideoRow>> table{
        {"createTime", &VideoRow::createTime}, {"createUser", &VideoRow::createUser},
        {"deleteTime", &VideoRow::deleteTime}, {"groupId", &VideoRow::groupId}, {"id", &VideoRow::idField},
        {"operateVideo", &VideoRow::operateVideo}, {"operateVideoName", &VideoRow::operateVideoName},
        {"operateVideoPhoto", &VideoRow::operateVideoPhoto}, {"sort", &VideoRow::sort},
        {"updateTime", &VideoRow::updateTime}, {"updateUser", &VideoRow::updateUser},
    };
    return table;
}

std::shared_ptr<VideoRow> VideoRow::copyWithZone() const
{
    auto r = std::make_shared<VideoRow>(*this);
    // The copy starts unselected and not playing (0), whatever state the source had in its window.
    r->isSelected = false;
    r->playStatusType = 0;
    return r;
}

TABRINO_CLOUD_RECORD_IO(VideoRow, false)
