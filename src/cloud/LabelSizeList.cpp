#include "cloud/LabelSizeList.h"

using R = LabelSizeList;

const QList<CloudRecord::Field<R>> &R::fields()
{
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime},     {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime},     {"displayIn", &R::displayIn},
        {"displayMm", &R::displayMm},       {"inHighSize", &R::inHighSize},
        {"inWideSize", &R::inWideSize},     {"intervalheight", &R::intervalheight},
        {"langId", &R::langId},             {"mmHighSize", &R::mmHighSize},
        {"mmWideSize", &R::mmWideSize},     {"shape", &R::shape},
        {"sizeId", &R::sizeId},             {"sizeSort", &R::sizeSort},
        {"type", &R::type},                 {"updateTime", &R::updateTime},
        {"sizeUrl", &R::sizeUrl},           {"updateUser", &R::updateUser},
        {"backgroundColor", &R::backgroundColor}, {"leftBlank", &R::leftBlank},
        {"rightBlank", &R::rightBlank},     {"isRotate180", &R::isRotate180},
        {"useBackgroundImage", &R::useBackgroundImage}, {"sizeName", &R::sizeName},
        {"typeName", &R::typeName},         {"showDisplayMm", &R::showDisplayMm},
        {"showDisplayIn", &R::showDisplayIn},
    };
    return table;
}

std::shared_ptr<R> R::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<R>();
    CloudRecord::read(*r, dict, fields());
    const QVariant bg = dict.value(QStringLiteral("backgroundColor"));
    if (dict.contains(QStringLiteral("backgroundColor")) && !CloudJson::isNull(bg)
        && (!r->backgroundColor || r->backgroundColor->isEmpty()))
        r->backgroundColor = QStringLiteral("#ffffff");
    return r;
}

std::shared_ptr<R> R::initWithCoder(const QVariantMap &archived)
{
    auto r = std::make_shared<R>();
    CloudRecord::read(*r, archived, fields());
    return r;
}

QVariantMap R::toDictionary() const { return CloudRecord::write(*this, fields()); }

std::shared_ptr<R> R::copyWithZone() const
{
    auto r = std::make_shared<R>(*this);
    r->isSelected = false;
    r->isMMUint = false;
    return r;
}

TABRINO_CLOUD_RECORD_STREAMS(R)
