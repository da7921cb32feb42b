/*
 * Times turning one cloud reply of 999 picture records into an archived MaterialList. The JSON
 * body is built once; each iteration decodes it, takes the data list, converts it into records and
 * writes them through the shared CBArchiver. The run is marked as failed if fewer records come
 * back or the write fails.
 */
#include "cloud/CloudJson.h"
#include "materials/MaterialRecords.h"
#include "support/TestEnv.h"
#include "util/CBArchiver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

// A picture group of 999 pictures as the cloud sends it: decoded, read into
// records and archived.
static void BM_MaterialReplyToArchive(benchmark::State &state)
{
    TestEnv::freshHome();
    QJsonArray records;
    for (int i = 0; i < 999; ++i)
        records.append(QJsonObject{{"id", i},
                                   {"materialGroupId", 5},
                                   {"materialName", QStringLiteral("Picture %1").arg(i)},
                                   {"materialPhoto", QStringLiteral("https://cloud.example/m/%1.png").arg(i)},
                                   {"materialSort", i},
                                   {"createTime", "2024-01-01 10:00:00"},
                                   {"createUser", 1}});
    const QByteArray body = QJsonDocument(QJsonObject{{"message", "success"},
                                                      {"data", QJsonObject{{"records", records}}}})
                                .toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        const QVariant reply = CloudJson::decode(body).value_or(QVariant());
        const auto pictures = CloudRecord::fromList<MaterialList>(CloudJson::dataList(reply, true, 999));
        // The write only runs once the count is right, because || stops at a short list.
        if (pictures.size() != 999 || !CBArchiver::shared().writeObject(pictures, QStringLiteral("pictures")))
            state.SkipWithError("the pictures were not read and archived");
    }
    // Throughput counts 999 pictures per iteration.
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_MaterialReplyToArchive)->Unit(benchmark::kMillisecond);
