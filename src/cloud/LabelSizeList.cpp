/*
 * Reads and writes a label size through one table that pairs each reply key with its member, and
 * copies it with a plain member copy. Only the reply reader adds a default background colour. The
 * two run-time flags are absent from the table, so they are never read or written.
 */
#include "cloud/LabelSizeList.h"

using SizeRow = LabelSizeList;

const QList<CloudRecord::Field<SizeRow>> &SizeRow::fields()
{
    static const QList<CloudRecord::Field<SizeRow>> table{
        {"createTime", &SizeRow::createTime},     {"createUser", &SizeRow::createUser},
        {"deleteTime", &SizeRow::deleteTime},     {"displayIn", &SizeRow::displayIn},
        {"displayMm", &SizeRow::displayMm},       {"inHighSize", &SizeRow::inHighSize},
        {"inWideSize", &SizeRow::inWideSize},     {"intervalheight", &SizeRow::intervalheight},
        {"langId", &SizeRow::langId},             {"mmHighSize", &SizeRow::mmHighSize},
        {"mmWideSize", &SizeRow::mmWideSize},     {"shape", &SizeRow::shape},
        {"sizeId", &SizeRow::sizeId},             {"sizeSort", &SizeRow::sizeSort},
        {"type", &SizeRow::type},                 {"updateTime", &SizeRow::updateTime},
        {"sizeUrl", &SizeRow::sizeUrl},           {"updateUser", &SizeRow::updateUser},
        {"backgroundColor", &SizeRow::backgroundColor}, {"leftBlank", &SizeRow::leftBlank},
        {"rightBlank", &SizeRow::rightBlank},     {"isRotate180", &SizeRow::isRotate180},
        {"useBackgroundImage", &SizeRow::useBackgroundImage}, {"sizeName", &SizeRow::sizeName},
        {"typeName", &SizeRow::typeName},         {"showDisplayMm", &SizeRow::showDisplayMm},
        {"showDisplayIn", &SizeRow::showDisplayIn},
    };
    return table;
}

std::shared_ptr<SizeRow> SizeRow::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<SizeRow>();
    CloudRecord::read(*r, dict, fields());
    const QVariant bg = dict.value(QStringLiteral("backgroundColor"));
    // The default applies only when the key is present with a non-null value and the member came
    // out empty or unset: "" becomes "#ffffff", while a null or absent key gets no default.
    if (dict.contains(QStringLiteral("backgroundColor")) && !CloudJson::isNull(bg)
        && (!r->backgroundColor || r->backgroundColor->isEmpty()))
        r->backgroundColor = QStringLiteral("#ffffff");
    return r;
}

std::shared_ptr<SizeRow> SizeRow::initWithCoder(const QVariantMap &archived)
{
    auto r = std::make_shared<SizeRow>();
    // An archived map is read as stored, without the colour default.
    CloudRecord::read(*r, archived, fields());
    return r;
}

QVariantMap SizeRow::toDictionary() const { return CloudRecord::write(*this, fields()); }

std::shared_ptr<SizeRow> SizeRow::copyWithZone() const
{
    auto r = std::make_shared<SizeRow>(*this);
    r->isSelected = false;
    r->isMMUint = false;
    return r;
}

TABRINO_CLOUD_RECORD_STREAMS(SizeRow)
