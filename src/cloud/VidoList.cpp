#include "cloud/VidoList.h"

using R = VidoList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"groupId", &R::groupId}, {"id", &R::idField},
        {"operateVideo", &R::operateVideo}, {"operateVideoName", &R::operateVideoName},
        {"operateVideoPhoto", &R::operateVideoPhoto}, {"sort", &R::sort},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const
{
    auto r = std::make_shared<R>(*this);
    r->isSelected = false;
    r->playStatusType = 0;
    return r;
}

TABRINO_CLOUD_RECORD_IO(R, false)
