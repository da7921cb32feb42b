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

std::shared_ptr<R> R::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<R>();
    CloudRecord::read(*r, dict, fields());
    return r;
}

std::shared_ptr<R> R::initWithCoder(const QVariantMap &archived) { return initWithDictionary(archived); }

QVariantMap R::toDictionary() const { return CloudRecord::write(*this, fields()); }

std::shared_ptr<R> R::copyWithZone() const
{
    auto r = std::make_shared<R>(*this);
    r->isSelected = false;
    return r;
}

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<R> &r)
{
    CloudRecord::archive(out, r);
    return out;
}

QDataStream &operator>>(QDataStream &in, std::shared_ptr<R> &r)
{
    CloudRecord::unarchive(in, r);
    return in;
}
