/*
 * Keeps border records as one JSON object in a file beside the settings file, each record under a
 * key derived from its frame address. Every public call reads the whole file through load, which
 * drops anything malformed. The writing calls rewrite the file whole through save.
 */
#include "materials/widgets/BorderRecordStore.h"

#include "context/WdConfigHelper.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

namespace {
// A record file larger than this is not read (a few hundred borders are far smaller).
constexpr qint64 kMaxFileBytes = 8LL * 1024 * 1024;
} // namespace

QString BorderRecordStore::path()
{
    // Takes the directory of the settings file, not the settings file itself.
    return QFileInfo(WdConfigHelper::configPath()).absolutePath() + QStringLiteral("/BorderRecords.json");
}

bool BorderRecordStore::isStorableUrl(const QString &frameUrl)
{
    const QUrl url(frameUrl, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && frameUrl.startsWith(QLatin1String("https://"));
}

QHash<QString, QVariantMap> BorderRecordStore::load()
{
    QHash<QString, QVariantMap> out;
    QFile file(path());
    // A missing file reports size 0 and then fails to open, so both a missing and an oversized
    // file give an empty result without being read.
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return out;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return out;
    const QVariantMap map = doc.object().toVariantMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().metaType().id() != QMetaType::QVariantMap)
            continue;
        const QVariantMap record = it.value().toMap();
        // A record is found only under the digest of its own address.
        const QString url = record.value(QStringLiteral("frameUrl")).toString();
        if (isStorableUrl(url) && BorderObj::frameUrlDigest(url) == it.key())
            out.insert(it.key(), record);
    }
    return out;
}

bool BorderRecordStore::save(const QHash<QString, QVariantMap> &records)
{
    QJsonObject object;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        object.insert(it.key(), QJsonObject::fromVariantMap(it.value()));
    // Writes compact JSON through AtomicFile; the callers in this file ignore the returned result.
    return AtomicFile::write(path(), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

int BorderRecordStore::storeRecords(const QList<std::shared_ptr<BorderObj>> &records)
{
    QList<std::shared_ptr<BorderObj>> storable;
    for (const auto &record : records)
        if (record && record->frameUrl && isStorableUrl(*record->frameUrl))
            storable << record;
    // The file is not touched when no record qualifies.
    if (storable.isEmpty())
        return 0;
    QHash<QString, QVariantMap> all = load();
    for (const auto &record : std::as_const(storable))
        all.insert(record->storeKey(), record->toDictionary());
    save(all);
    // Counts the records taken, not the entries written: two records with the same storeKey count
    // as 2 but leave one entry, the later one.
    return int(storable.size());
}

std::shared_ptr<BorderObj> BorderRecordStore::recordForUrl(const QString &frameUrl)
{
    if (!isStorableUrl(frameUrl))
        return nullptr;
    const QHash<QString, QVariantMap> all = load();
    const auto it = all.constFind(BorderObj::frameUrlDigest(frameUrl));
    return it == all.cend() ? nullptr : BorderObj::initWithDictionary(it.value());
}

void BorderRecordStore::prune()
{
    QSet<QString> named;
    for (const QString &url : WdConfigHelper::borderCollectionArray())
        named.insert(BorderObj::frameUrlDigest(url));
    QHash<QString, QVariantMap> all = load();
    const qsizetype before = all.size();
    // With an empty favourites list, every record is removed; the file is rewritten only when
    // something was removed.
    all.removeIf([&](const auto &entry) { return !named.contains(entry.key()); });
    if (all.size() != before)
        save(all);
}

int BorderRecordStore::count()
{
    // Counts only the records that load accepts, so malformed entries still in the file are not
    // counted.
    return int(load().size());
}
