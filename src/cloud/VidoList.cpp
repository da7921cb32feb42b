#include "cloud/VidoList.h"

using R = VidoList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"groupId", &R::groupId}, {"id", &R::idField},
        {"operateVideo", &R::operateVideo}, {"operateVideoName", &R::operateVideoName},
        {"operateVideoPhoto", &R::operateVideoPhoto}, {"sort", &R::sort},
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
    r->isSelected = false;
    r->playStatusType = 0;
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
