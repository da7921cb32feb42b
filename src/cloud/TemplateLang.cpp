#include "cloud/TemplateLang.h"

using R = TemplateLang;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"langCode", &R::langCode}, {"langId", &R::langId},
        {"langName", &R::langName}, {"updateTime", &R::updateTime},
        {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const { return std::make_shared<R>(*this); }

TABRINO_CLOUD_RECORD_IO(R, false)
