/*
 * Maps each reply key of a cloud template record to the member that holds it, through a static
 * table built once. It also copies a record while clearing its run-time selection.
 */
#include "cloud/TemplateRecord.h"

using TemplateRow = TemplateRecord;

const QList<CloudRecord::Field<TemplateRow>> &TemplateRow::fields()
{
    // This function-local static is built on the first call and shared by every later call.
    static const QList<CloudRecord::Field<TemplateRow>> table{
        {"createTime", &TemplateRow::createTime}, {"displayMm", &TemplateRow::displayMm},
        {"fileName", &TemplateRow::fileName}, {"isEdit", &TemplateRow::isEdit},
        {"productIds", &TemplateRow::productIds}, {"productNames", &TemplateRow::productNames},
        {"sizeId", &TemplateRow::sizeId}, {"templateDirection", &TemplateRow::templateDirection},
        {"templateFileUrl", &TemplateRow::templateFileUrl}, {"templateId", &TemplateRow::templateId},
        {"templateName", &TemplateRow::templateName}, {"templatePhotoUrl", &TemplateRow::templatePhotoUrl},
        {"mmHighSize", &TemplateRow::mmHighSize}, {"mmWideSize", &TemplateRow::mmWideSize},
    };
    return table;
}

std::shared_ptr<TemplateRow> TemplateRow::copyWithZone() const
{
    auto r = std::make_shared<TemplateRow>(*this);
    // The copy starts unselected even when the source row is selected, and every other member
    // keeps the copied value.
    r->isSelected = false;
    return r;
}

TABRINO_CLOUD_RECORD_IO(TemplateRow, false)
