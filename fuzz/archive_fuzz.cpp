// Feeds arbitrary bytes to the stored files the program reads back: the
// ".bin" archives (as they are, and as a valid header around fuzzed payload
// for each kind the program stores) and the XML property lists. The first
// byte picks the form. A damaged archive is moved aside by the reader.
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateData.h"
#include "cloud/TemplateLang.h"
#include "cloud/TemplateRecord.h"
#include "cloud/TemplateTypeList.h"
#include "cloud/VideoGroupList.h"
#include "contacts/AddressModel.h"
#include "platform/PropertyList.h"
#include "util/CBArchiver.h"
#include "FuzzApp.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kName = QStringLiteral("fuzz");

// A file of the right kind, with a good digest, around the fuzzed payload.
void storePayload(const QString &kind, const QByteArray &payload)
{
    CBArchiver::shared().writePayload(kName, kind, [&](QDataStream &s) {
        s.writeRawData(payload.constData(), int(payload.size()));
    });
}

template <class T>
void readAs(const QByteArray &payload)
{
    storePayload(QString::fromLatin1(QMetaType::fromType<T>().name()), payload);
    (void)CBArchiver::shared().readObject<T>(kName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QCoreApplication>(argc, argv);
    // Every damaged file is logged and moved aside: not a line per input.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 18)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 8) {
    case 0: {
        // The whole file as it is on the disk.
        QFile file(CBArchiver::shared().getPathWithFileName(kName));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(rest);
            file.close();
        }
        (void)CBArchiver::shared().readFromFileName(kName);
        (void)CBArchiver::shared().readObject<QList<std::shared_ptr<TemplateRecord>>>(kName);
        break;
    }
    case 1:
        storePayload(QStringLiteral("QVariant"), rest);
        (void)CBArchiver::shared().readFromFileName(kName);
        break;
    case 2:
        readAs<QList<std::shared_ptr<TemplateTypeList>>>(rest);
        break;
    case 3:
        readAs<QList<std::shared_ptr<LabelSizeList>>>(rest);
        break;
    case 4:
        readAs<std::shared_ptr<TemplateData>>(rest);
        break;
    case 5:
        readAs<QList<std::shared_ptr<AddressGroupModel>>>(rest);
        break;
    case 6:
        readAs<QList<std::shared_ptr<VideoGroupList>>>(rest);
        readAs<QList<std::shared_ptr<TemplateLang>>>(rest);
        break;
    default: {
        QString error;
        const std::optional<QVariant> parsed = PropertyList::parse(rest, &error);
        if (!parsed && error.isEmpty())
            std::abort(); // refused without a reason
        if (parsed) {
            // What was read writes out and reads back the same.
            const QByteArray again = PropertyList::serialize(*parsed);
            const std::optional<QVariant> back = PropertyList::parse(again);
            if (!back || PropertyList::serialize(*back) != again)
                std::abort();
        }
        break;
    }
    }
    return 0;
}
