/*
 * Binds each reply key of a border piece to its private member in one static table, which
 * CloudRecord's shared read and write use.
 */
#include "materials/BorderPoint.h"

using PointRow = BorderPoint;

const QList<CloudRecord::Field<PointRow>> &PointRow::fields()
{
    static const QList<CloudRecord::Field<PointRow>> table{
        {"createTime", &PointRow::m_createTime}, {"createUser", &PointRow::m_createUser},
        {"cutPointH", &PointRow::m_cutPointH},   {"cutPointW", &PointRow::m_cutPointW},
        {"cutPointX", &PointRow::m_cutPointX},   {"cutPointY", &PointRow::m_cutPointY},
        {"deleteTime", &PointRow::m_deleteTime}, {"frameId", &PointRow::m_frameId},
        {"id", &PointRow::m_idField},            {"location", &PointRow::m_location},
        {"updateTime", &PointRow::m_updateTime}, {"updateUser", &PointRow::m_updateUser},
    };
    return table;
}

// Copies every field. All fields are plain values, so the copy shares nothing with the original.
std::shared_ptr<PointRow> PointRow::copyWithZone() const { return std::make_shared<PointRow>(*this); }

TABRINO_CLOUD_RECORD_IO(PointRow, true)
