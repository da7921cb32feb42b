/*
 * Maps border catalogue replies to BorderObj and BorderGroupList records and back. Each type keeps
 * a static table that pairs reply keys with members, and the shared CloudRecord read and write
 * walk that table. BorderObj also reads and writes its piece list under "details", outside the
 * table. A border's store key is a SHA-256 hex digest of its frame address, so any non-empty
 * address gives a 64-character key.
 */
#include "materials/BorderObj.h"

#include <QCryptographicHash>

namespace {
const QString kDetails = QStringLiteral("details");
constexpr int kMaxPieces = 64;
} // namespace

const QList<CloudRecord::Field<BorderObj>> &BorderObj::fields()
{
    using R = BorderObj;
    // Built once, on the first call. A reply key missing from this table is neither read nor
    // written by CloudRecord.
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime},     {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime},     {"frameGroupId", &R::frameGroupId},
        {"frameName", &R::frameName},       {"frameSort", &R::frameSort},
        {"frameType", &R::frameType},       {"frameUrl", &R::frameUrl},
        {"id", &R::idField},                {"initialScale", &R::initialScale},
        {"updateTime", &R::updateTime},     {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<BorderObj> BorderObj::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<BorderObj>();
    CloudRecord::read(*r, dict, fields(), true);
    const QVariant details = dict.value(kDetails);
    // Pieces are read only when "details" holds a list, which is passed on with kMaxPieces (64) as
    // the bound. Any other value leaves borderPoints unset.
    if (details.metaType().id() == QMetaType::QVariantList)
        r->borderPoints = CloudRecord::fromList<BorderPoint>(CloudJson::listValue(details, kMaxPieces));
    return r;
}

std::shared_ptr<BorderObj> BorderObj::initWithCoder(const QVariantMap &archived)
{
    return initWithDictionary(archived);
}

QVariantMap BorderObj::toDictionary() const
{
    QVariantMap map = CloudRecord::write(*this, fields());
    // The "details" key is written only when borderPoints is set. Null pieces are left out, so the
    // written list can be shorter than the held one.
    if (borderPoints) {
        QVariantList list;
        for (const auto &p : *borderPoints)
            if (p)
                list.append(p->toDictionary());
        map.insert(kDetails, list);
    }
    return map;
}

std::shared_ptr<BorderObj> BorderObj::copyWithZone() const { return std::make_shared<BorderObj>(*this); }

QString BorderObj::frameUrlDigest(const QString &frameUrl)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(frameUrl.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString BorderObj::storeKey() const
{
    // An unset or empty frameUrl gives an empty key instead of a digest.
    return frameUrl && !frameUrl->isEmpty() ? frameUrlDigest(*frameUrl) : QString();
}

const QList<CloudRecord::Field<BorderGroupList>> &BorderGroupList::fields()
{
    using R = BorderGroupList;
    static const QList<CloudRecord::Field<R>> table{
        {"createTime", &R::createTime},         {"createUser", &R::createUser},
        {"deleteTime", &R::deleteTime},         {"frameGroupName", &R::frameGroupName},
        {"frameGroupSort", &R::frameGroupSort}, {"id", &R::idField},
        {"langId", &R::langId},                 {"updateTime", &R::updateTime},
        {"updateUser", &R::updateUser},
    };
    return table;
}

std::shared_ptr<BorderGroupList> BorderGroupList::copyWithZone() const
{
    return std::make_shared<BorderGroupList>(*this);
}

TABRINO_CLOUD_RECORD_STREAMS(BorderObj)
TABRINO_CLOUD_RECORD_IO(BorderGroupList, true)
