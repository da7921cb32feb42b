#pragma once

#include "materials/BorderObj.h"

#include <QHash>
#include <QList>
#include <memory>

// The border records the favourites tab rebuilds its items from. They live
// in a file of their own, keyed by BorderObj::storeKey(), never under a
// settings key: a cloud address can then neither overwrite a setting nor
// name a file. Only borders with an https address are kept: a favourite's
// record when it is starred or listed again, and pruning keeps just the
// records the border favourites name.
class BorderRecordStore {
public:
    // "BorderRecords.json" beside the settings file.
    static QString path();

    // Stores the records whose address is acceptable, replacing older ones
    // of the same address; one write for the whole list. Returns how many
    // were taken.
    static int storeRecords(const QList<std::shared_ptr<BorderObj>> &records);
    // The record stored for an address, or null.
    static std::shared_ptr<BorderObj> recordForUrl(const QString &frameUrl);
    // Drops every record whose address is not in the border favourites.
    static void prune();
    // How many records the file holds now.
    static int count();

    // An address a record may be stored under: an https address with a host.
    static bool isStorableUrl(const QString &frameUrl);

private:
    static QHash<QString, QVariantMap> load();
    static bool save(const QHash<QString, QVariantMap> &records);
};
