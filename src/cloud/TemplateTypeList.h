#pragma once

#include "cloud/CloudRecord.h"

// One template group of a product and size.
class TemplateTypeList {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    // Reply key "id".
    qint64 idField = 0;
    qint64 langId = 0;
    Text templateName;
    qint64 templateSort = 0;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<TemplateTypeList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<TemplateTypeList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time fields start at their defaults in the copy.
    std::shared_ptr<TemplateTypeList> copyWithZone() const;

    static const QList<CloudRecord::Field<TemplateTypeList>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<TemplateTypeList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<TemplateTypeList> &r);
