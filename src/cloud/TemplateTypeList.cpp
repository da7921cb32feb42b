/*
 * Maps the reply keys of a template group record to its members through a static table built on
 * first use. Copies are plain member-wise copies.
 */
#include "cloud/TemplateTypeList.h"

using TypeRow = TemplateTypeList;

const QList<CloudRecord::Field<TypeRow>> &TypeRow::fields()
{
    static const QList<CloudRecord::Field<TypeRow>> table{
        {"createTime", &TypeRow::createTime}, {"createUser", &TypeRow::createUser},
        {"deleteTime", &TypeRow::deleteTime}, {"id", &TypeRow::idField}, {"langId", &TypeRow::langId},
        {"templateName", &TypeRow::templateName}, {"templateSort", &TypeRow::templateSort},
        {"updateTime", &TypeRow::updateTime}, {"updateUser", &TypeRow::updateUser},
    };
    return table;
}

// Nothing is reset here, so the copy equals its source member for member.
std::shared_ptr<TypeRow> TypeRow::copyWithZone() const { return std::make_shared<TypeRow>(*this); }

TABRINO_CLOUD_RECORD_IO(TypeRow, false)
