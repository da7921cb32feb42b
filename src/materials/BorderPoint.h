#pragma once

#include "cloud/CloudRecord.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// One cut rectangle of a border artwork: where in the picture one of the
// eight frame pieces is taken from. The cut values are decimal texts in
// picture units, kept as written so they travel through files unchanged.
// Piece codes (location): 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right corner, 4 top, 5 bottom, 6 left, 7 right edge.
class BorderPoint {
public:
    using Text = std::optional<QString>;

    static std::shared_ptr<BorderPoint> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<BorderPoint> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    std::shared_ptr<BorderPoint> copyWithZone() const;

    const Text &cutPointX() const { return m_cutPointX; }
    void setCutPointX(const Text &v) { m_cutPointX = v; }
    const Text &cutPointY() const { return m_cutPointY; }
    void setCutPointY(const Text &v) { m_cutPointY = v; }
    const Text &cutPointW() const { return m_cutPointW; }
    void setCutPointW(const Text &v) { m_cutPointW = v; }
    const Text &cutPointH() const { return m_cutPointH; }
    void setCutPointH(const Text &v) { m_cutPointH = v; }
    // Which piece of the frame it cuts, 0 to 7.
    qint64 location() const { return m_location; }
    void setLocation(qint64 v) { m_location = v; }

    const Text &createTime() const { return m_createTime; }
    void setCreateTime(const Text &v) { m_createTime = v; }
    qint64 createUser() const { return m_createUser; }
    void setCreateUser(qint64 v) { m_createUser = v; }
    const Text &deleteTime() const { return m_deleteTime; }
    void setDeleteTime(const Text &v) { m_deleteTime = v; }
    const Text &frameId() const { return m_frameId; }
    void setFrameId(const Text &v) { m_frameId = v; }
    // Reply key "id".
    const Text &idField() const { return m_idField; }
    void setIdField(const Text &v) { m_idField = v; }
    const Text &updateTime() const { return m_updateTime; }
    void setUpdateTime(const Text &v) { m_updateTime = v; }
    qint64 updateUser() const { return m_updateUser; }
    void setUpdateUser(qint64 v) { m_updateUser = v; }

    static const QList<CloudRecord::Field<BorderPoint>> &fields();

private:
    Text m_createTime;
    qint64 m_createUser = 0;
    Text m_cutPointH;
    Text m_cutPointW;
    Text m_cutPointX;
    Text m_cutPointY;
    Text m_deleteTime;
    Text m_frameId;
    Text m_idField;
    qint64 m_location = 0;
    Text m_updateTime;
    qint64 m_updateUser = 0;
};

using BorderPointPtr = std::shared_ptr<BorderPoint>;

QDataStream &operator<<(QDataStream &out, const BorderPointPtr &r);
QDataStream &operator>>(QDataStream &in, BorderPointPtr &r);
