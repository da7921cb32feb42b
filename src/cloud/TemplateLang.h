#pragma once

#include "cloud/CloudRecord.h"

// One content language of the cloud catalogue.
class TemplateLang {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    // Matched by substring against the interface language's two letters.
    Text langCode;
    qint64 langId = 0;
    Text langName;
    Text updateTime;
    qint64 updateUser = 0;

    static std::shared_ptr<TemplateLang> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<TemplateLang> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time fields start at their defaults in the copy.
    std::shared_ptr<TemplateLang> copyWithZone() const;

    static const QList<CloudRecord::Field<TemplateLang>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<TemplateLang> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<TemplateLang> &r);
