#pragma once

#include "cloud/CloudRecord.h"

// One cloud template: its label file and preview addresses, size and products.
class TemplateRecord {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    Text displayMm;
    Text fileName;
    // Non-zero: editable.
    qint64 isEdit = 0;
    QVariantList productIds;
    QVariantList productNames;
    qint64 sizeId = 0;
    // 0 standard direction, else horizontal.
    qint64 templateDirection = 0;
    Text templateFileUrl;
    qint64 templateId = 0;
    Text templateName;
    Text templatePhotoUrl;
    bool isSelected = false; // run time
    qint64 mmHighSize = 0;
    qint64 mmWideSize = 0;

    static std::shared_ptr<TemplateRecord> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<TemplateRecord> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time fields start at their defaults in the copy.
    std::shared_ptr<TemplateRecord> copyWithZone() const;

    static const QList<CloudRecord::Field<TemplateRecord>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<TemplateRecord> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<TemplateRecord> &r);
