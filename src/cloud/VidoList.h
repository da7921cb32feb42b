#pragma once

#include "cloud/CloudRecord.h"

// One tutorial video; isSelected and playStatusType belong to the window
// showing it and are never read, written or copied.
class VidoList {
public:
    using Text = CloudRecord::Text;

    bool isSelected = false;     // run time
    // 0 not playing, 1 playing, 2 ended (run time).
    qint64 playStatusType = 0;
    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    qint64 groupId = 0;
    // Reply key "id".
    qint64 idField = 0;
    Text operateVideo;
    Text operateVideoName;
    Text operateVideoPhoto;
    qint64 sort = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<VidoList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<VidoList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time fields start at their defaults in the copy.
    std::shared_ptr<VidoList> copyWithZone() const;

    static const QList<CloudRecord::Field<VidoList>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<VidoList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<VidoList> &r);
