#include "cloud/VideoGroupList.h"

using R = VideoGroupList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"groupName", &R::groupName}, {"id", &R::idField},
        {"langId", &R::langId}, {"platformId", &R::platformId}, {"sort", &R::sort},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const { return std::make_shared<R>(*this); }

TABRINO_CLOUD_RECORD_IO(R, false)
