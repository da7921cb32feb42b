#include "cloud/VideoGroupList.h"

using R = VideoGroupList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"groupName", &R::groupName}, {"id", &R::idField},
        {"langId", &R::langId}, {"platformId", &R::platformId}, {"sort", &R::sort},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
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
