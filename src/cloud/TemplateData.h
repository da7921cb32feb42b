#pragma once

#include "cloud/TemplateRecord.h"

// One page of templates ("data" of the paged template list).
class TemplateData {
public:
    qint64 current = 0;
    qint64 pages = 0;
    qint64 searchCount = 0;
    qint64 size = 0;
    // Reply key "records"; none when the reply's value is not a list.
    std::optional<QList<std::shared_ptr<TemplateRecord>>> templateRecords;
    qint64 total = 0;

    static std::shared_ptr<TemplateData> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<TemplateData> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Copies the list; the records in it are shared.
    std::shared_ptr<TemplateData> copyWithZone() const;
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<TemplateData> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<TemplateData> &r);
