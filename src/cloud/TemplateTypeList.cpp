#include "cloud/TemplateTypeList.h"

using R = TemplateTypeList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime}, {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime}, {"id", &R::idField}, {"langId", &R::langId},
        {"templateName", &R::templateName}, {"templateSort", &R::templateSort},
        {"updateTime", &R::updateTime}, {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<R> R::copyWithZone() const { return std::make_shared<R>(*this); }

TABRINO_CLOUD_RECORD_IO(R, false)
