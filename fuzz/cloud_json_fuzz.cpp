// Feeds arbitrary bytes to the reading of cloud replies: the JSON decoder,
// the envelope, and every catalogue record built from a reply's list. A
// record written back as a dictionary must read as the same dictionary.
#include "cloud/CloudJson.h"
#include "cloud/CloudRecord.h"
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateData.h"
#include "cloud/TemplateLang.h"
#include "cloud/TemplateRecord.h"
#include "cloud/TemplateTypeList.h"
#include "cloud/VideoGroupList.h"
#include "cloud/VidoList.h"
#include "devices/FirmwareList.h"
#include "devices/SnList.h"
#include "materials/BorderObj.h"
#include "materials/MaterialRecords.h"
#include "printer/J27UsbTool.h"
#include "printer/Product.h"
#include "FuzzApp.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

// For each record CloudRecord::fromList builds as type R, the record's dictionary is read back
// through R::initWithDictionary and written out again; the run aborts when the second dictionary
// differs from the first, so it is the dictionary forms that are compared, not the records.
template <class R>
void records(const QVariantList &list)
{
    for (const auto &record : CloudRecord::fromList<R>(list)) {
        const QVariantMap once = record->toDictionary();
        if (R::initWithDictionary(once)->toDictionary() != once)
            std::abort(); // the dictionary form does not read back
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Inputs over 1 << 20 bytes (1,048,576) are passed over with 0, which libFuzzer takes as a
    // finished input.
    if (size > 1 << 20)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    // Bytes the decoder refuses end the input here; everything below works on a decoded reply.
    const std::optional<QVariant> reply = CloudJson::decode(body);
    if (!reply)
        return 0;
    (void)CloudJson::isSuccess(*reply);
    const QVariantMap top = CloudJson::object(*reply);
    // The USB tool reads records only from a reply isSuccess accepts whose top object has at least
    // one key.
    if (CloudJson::isSuccess(*reply) && !top.isEmpty())
        (void)J27UsbTool::recordsOfReply(top);
    // The same reply is read as a plain list and as a paged one, so both ways through dataList
    // meet every input.
    for (const bool paged : {false, true}) {
        const QVariantList list = CloudJson::dataList(*reply, paged);
        // A list longer than kMaxListLength aborts the run: dataList must hold its result to that
        // length.
        if (list.size() > CloudJson::kMaxListLength)
            std::abort();
        records<TemplateRecord>(list);
        records<TemplateData>(list);
        records<TemplateTypeList>(list);
        records<TemplateLang>(list);
        records<VideoGroupList>(list);
        records<VidoList>(list);
        records<LabelSizeList>(list);
        records<BorderObj>(list);
        records<BorderGroupList>(list);
        records<SecondMaterialGroup>(list);
        records<FirstMaterialGroup>(list);
        records<MaterialList>(list);
        records<MaterialGroup>(list);
        // These three readers are only called; nothing they return is checked.
        for (const QVariant &v : list) {
            const QVariantMap map = CloudJson::object(v);
            (void)Product::initWithDictionary(map);
            (void)SnList::initWithDictionary(map);
            (void)FirmwareList::initWithDictionary(map);
        }
    }
    // Lenient single values of the data object.
    const QVariantMap fields = CloudJson::object(CloudJson::data(*reply));
    // Each key of the data object goes through every lenient reader; the values are dropped, so
    // only a crash or a sanitizer report fails here.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        (void)CloudJson::text(fields, it.key());
        (void)CloudJson::integer(fields, it.key());
        (void)CloudJson::singleDouble(fields, it.key());
        (void)CloudJson::boolean(fields, it.key());
        (void)CloudJson::list(fields, it.key());
    }
    return 0;
}
