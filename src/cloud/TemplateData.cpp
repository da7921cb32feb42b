/*
 * Converts one page of the paged template list between the reply's map, an archive map and a copy;
 * the records use their own conversion.
 */
#include "cloud/TemplateData.h"

std::shared_ptr<TemplateData> TemplateData::initWithDictionary(const QVariantMap &dict)
{
    auto r = std::make_shared<TemplateData>();
    r->current = CloudJson::integer(dict, QStringLiteral("current"));
    r->pages = CloudJson::integer(dict, QStringLiteral("pages"));
    r->searchCount = CloudJson::integer(dict, QStringLiteral("searchCount"));
    r->size = CloudJson::integer(dict, QStringLiteral("size"));
    r->total = CloudJson::integer(dict, QStringLiteral("total"));
    const QVariant records = dict.value(QStringLiteral("records"));
    // Only a list under "records" sets templateRecords; otherwise it stays none, and toDictionary
    // then leaves the key out.
    if (records.metaType().id() == QMetaType::QVariantList)
        r->templateRecords = CloudRecord::fromList<TemplateRecord>(CloudJson::listValue(records));
    return r;
}

std::shared_ptr<TemplateData> TemplateData::initWithCoder(const QVariantMap &archived)
{
    // The archive map has the reply's keys, so decoding reuses the reply parser.
    return initWithDictionary(archived);
}

QVariantMap TemplateData::toDictionary() const
{
    QVariantMap map{{QStringLiteral("current"), current}, {QStringLiteral("pages"), pages},
                    {QStringLiteral("searchCount"), searchCount}, {QStringLiteral("size"), size},
                    {QStringLiteral("total"), total}};
    if (templateRecords) {
        QVariantList list;
        list.reserve(templateRecords->size());
        // Null records are skipped, so the written list can be shorter than templateRecords.
        for (const auto &rec : *templateRecords)
            if (rec)
                list.append(rec->toDictionary());
        map.insert(QStringLiteral("records"), list);
    }
    return map;
}

std::shared_ptr<TemplateData> TemplateData::copyWithZone() const
{
    // The copy shares the record objects with this page.
    return std::make_shared<TemplateData>(*this);
}

TABRINO_CLOUD_RECORD_STREAMS(TemplateData)
