#include "materials/BorderPoint.h"

using R = BorderPoint;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::m_createTime}, {"createUser", &R::m_createUser},
        {"cutPointH", &R::m_cutPointH},   {"cutPointW", &R::m_cutPointW},
        {"cutPointX", &R::m_cutPointX},   {"cutPointY", &R::m_cutPointY},
        {"deleteTime", &R::m_deleteTime}, {"frameId", &R::m_frameId},
        {"id", &R::m_idField},            {"location", &R::m_location},
        {"updateTime", &R::m_updateTime}, {"updateUser", &R::m_updateUser},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const { return std::make_shared<R>(*this); }

TABRINO_CLOUD_RECORD_IO(R, true)
