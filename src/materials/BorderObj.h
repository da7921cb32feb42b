#pragma once

#include "materials/BorderPoint.h"

#include <QList>

// One border picture of the cloud border catalogue with its cut pieces
// (reply key "details" ↔ borderPoints).
class BorderObj {
public:
    using Text = CloudRecord::Text;

    // None when the reply's "details" is not a list.
    std::optional<QList<BorderPointPtr>> borderPoints;
    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    Text frameGroupId;
    Text frameName;
    qint64 frameSort = 0;
    // 0: corners and edges; else a band of pieces 0, 1, 4 and 5.
    qint64 frameType = 0;
    // Address of the picture; the border's identity. Kept as text only: it
    // is never a settings key or a local path (see storeKey()).
    Text frameUrl;
    // Reply key "id".
    Text idField;
    // Decimal text: the scale of a border element made from this border.
    Text initialScale;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<BorderObj> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<BorderObj> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Copies the piece list; the pieces are shared.
    std::shared_ptr<BorderObj> copyWithZone() const;

    // The key of this border's stored record: a digest of frameUrl, so no
    // cloud text becomes a settings key or a file name. Empty without one.
    QString storeKey() const;
    static QString frameUrlDigest(const QString &frameUrl);

    static const QList<CloudRecord::Field<BorderObj>> &fields();
};

// One border group (a tab of the border picker).
class BorderGroupList {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    Text frameGroupName;
    qint64 frameGroupSort = 0;
    // Reply key "id"; sent as "frameGroupId" for the group's borders.
    qint64 idField = 0;
    qint64 langId = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<BorderGroupList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<BorderGroupList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    std::shared_ptr<BorderGroupList> copyWithZone() const;

    static const QList<CloudRecord::Field<BorderGroupList>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<BorderObj> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<BorderObj> &r);
QDataStream &operator<<(QDataStream &out, const std::shared_ptr<BorderGroupList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<BorderGroupList> &r);
