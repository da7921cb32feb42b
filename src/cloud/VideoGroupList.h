#pragma once

#include "cloud/CloudRecord.h"

// One group of tutorial videos.
class VideoGroupList {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    Text groupName;
    // Reply key "id"; sent as "groupId" for the group's videos.
    qint64 idField = 0;
    qint64 langId = 0;
    qint64 platformId = 0;
    qint64 sort = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<VideoGroupList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<VideoGroupList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time fields start at their defaults in the copy.
    std::shared_ptr<VideoGroupList> copyWithZone() const;

    static const QList<CloudRecord::Field<VideoGroupList>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<VideoGroupList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<VideoGroupList> &r);
