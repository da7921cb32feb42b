#include "cloud/TemplateRecord.h"

using R = TemplateRecord;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"displayMm", &R::displayMm},
        {"fileName", &R::fileName}, {"isEdit", &R::isEdit},
        {"productIds", &R::productIds}, {"productNames", &R::productNames},
        {"sizeId", &R::sizeId}, {"templateDirection", &R::templateDirection},
        {"templateFileUrl", &R::templateFileUrl}, {"templateId", &R::templateId},
        {"templateName", &R::templateName}, {"templatePhotoUrl", &R::templatePhotoUrl},
        {"mmHighSize", &R::mmHighSize}, {"mmWideSize", &R::mmWideSize},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const
{
    auto r = std::make_shared<R>(*this);
    r->isSelected = false;
    return r;
}

TABRINO_CLOUD_RECORD_IO(R, false)
