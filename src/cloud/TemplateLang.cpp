/*
 * Maps each TemplateLang field to its reply key, for the shared CloudRecord code that reads,
 * writes and streams records.
 */
#include "cloud/TemplateLang.h"

using LangRow = TemplateLang;

const QList<CloudRecord::Field<LangRow>> &LangRow::fields()
{
    // The table is built once; its keys must match the reply's spelling.
    static const QList<CloudRecord::Field<LangRow>> table{
        {"createTime", &LangRow::createTime}, {"createUser", &LangRow::createUser},
        {"deleteTime", &LangRow::deleteTime}, {"langCode", &LangRow::langCode}, {"langId", &LangRow::langId},
        {"langName", &LangRow::langName}, {"updateTime", &LangRow::updateTime},
        {"updateUser", &LangRow::updateUser},
    };
    return table;
}

std::shared_ptr<LangRow> LangRow::copyWithZone() const { return std::make_shared<LangRow>(*this); }

TABRINO_CLOUD_RECORD_IO(LangRow, false)
