/*
 * Gives the tutorial-video group record its reply-key table and its copy. The key table is built
 * once, on first use, and is kept for the whole run. The copy is a plain copy of every field,
 * because this record has no run-time fields.
 */
#include "cloud/VideoGroupList.h"

using GroupRow = VideoGroupList;

// Each entry pairs a reply key with the member it fills, in alphabetical key order; the reply's
// "id" lands in idField.
const QList<CloudRecord::Field<GroupRow>> &GroupRow::fields()
{
    static const QList<CloudRecord::Field<GroupRow>> table{
        {"createTime", &GroupRow::createTime}, {"createUser", &GroupRow::createUser},
        {"deleteTime", &GroupRow::deleteTime}, {"groupName", &GroupRow::groupName}, {"id", &GroupRow::idField},
        {"langId", &GroupRow::langId}, {"platformId", &GroupRow::platformId}, {"sort", &GroupRow::sort},
        {"updateTime", &GroupRow::updateTime}, {"updateUser", &GroupRow::updateUser},
    };
    return table;
}

// A member-wise copy; nothing needs resetting here, unlike VidoList.
std::shared_ptr<GroupRow> GroupRow::copyWithZone() const { return std::make_shared<GroupRow>(*this); }

TABRINO_CLOUD_RECORD_IO(GroupRow, false)
