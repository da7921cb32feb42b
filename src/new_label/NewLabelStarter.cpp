/*
 * Decides what the New tile does for the printer at hand and makes the resulting label through the
 * create-label block. newsAction() picks the road. The J27 road connects over USB, reads the roll
 * code and fetches the template record for it, retrying the read a few times. The small-label road
 * asks for the roll's consumable info under a timeout and falls back to an 18 x 10 mm label.
 * Device access goes through the static, replaceable Devices table. Interface work goes through
 * the optional Hooks, each skipped when unset.
 */
#include "new_label/NewLabelStarter.h"

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "cloud/TemplateRecord.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "context/DzCache.h"
#include "document/KVPaperInfo.h"
#include "platform/NumberText.h"
#include "printer/ConsumableInfo.h"
#include "printer/J27UsbTool.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"

#include <QLoggingCategory>
#include <QPointer>

// Warnings and above by default, so the debug lines from log() stay hidden unless the category is
// enabled.
Q_LOGGING_CATEGORY(lcNewLabel, "tabrino.newlabel", QtWarningMsg)

namespace {

const QString kCustomLabel = QStringLiteral("Custom Label");

QString productNameOf(const Product *p)
{
    return p ? p->productName().value_or(QString()) : QString();
}

// Each entry forwards to the shared printer tool when called, not when the table is built.
NewLabelStarter::Devices realDevices()
{
    NewLabelStarter::Devices d;
    d.connectJ27 = [](std::function<void()> ready) { J27UsbTool::shared().connectJ27(std::move(ready)); };
    d.disConnectJ27 = [] { J27UsbTool::shared().disConnectJ27(); };
    d.getRFID = [](std::function<void(const std::optional<QByteArray> &)> done) {
        J27UsbTool::shared().getRFID(std::move(done));
    };
    d.fetchTemplateRecordWithRFID = [](const QString &rfid, std::function<void(const std::optional<QVariantMap> &)> done) {
        J27UsbTool::shared().fetchTemplateRecordWithRFID(rfid, std::move(done));
    };
    d.getConsumableInfo = [](bool isBLE, std::function<void(const std::shared_ptr<ConsumableInfo> &)> done) {
        J917btUsbTool::getConsumableInfo(isBLE, std::move(done));
    };
    return d;
}

} // namespace

NewLabelStarter::Devices &NewLabelStarter::devices()
{
    // Built on first use; tests may overwrite the entries, and resetDevices() restores these.
    static Devices d = realDevices();
    return d;
}

CreateLabelCallBack &NewLabelStarter::windowCreateLabelCallBack()
{
    // Starts empty; whoever calls it must check it or have set it first.
    static CreateLabelCallBack block;
    return block;
}

void NewLabelStarter::resetDevices()
{
    devices() = realDevices();
}

NewLabelStarter::NewLabelStarter(QObject *parent)
    : QObject(parent)
{
}

// Example: bytes 3 and 4 being 0x01 and 0x2C give 300, written "00300". A reply of fewer than 5
// bytes, including an empty one, yields no code.
std::optional<QString> NewLabelStarter::rollCodeFromRFID(const QByteArray &reply)
{
    if (reply.size() < 5)
        return std::nullopt;
    const int code = (quint8(reply[3]) << 8) | quint8(reply[4]);
    return QString::asprintf("%05d", code);
}

bool NewLabelStarter::isTemplateModel(const QString &productName)
{
    return productName.startsWith(QLatin1StringView("527")) || productName == QLatin1StringView("5ZL");
}

bool NewLabelStarter::rememberedTemplateModel()
{
    const QStringList names = MenuHelper::shared().getRecentlyConnectedDevice();
    // Two remembered printers never count, even if both are template models.
    return names.size() == 1 && isTemplateModel(names.first());
}

bool NewLabelStarter::hidesImportPdf(const Product *printer)
{
    if (!printer)
        return false;
    // The null check comes first, so a missing printer never hides Import PDF.
    return String::intValue(printer->instructionType().value_or(QString())) == 2
        || productNameOf(printer) == QLatin1StringView("J27");
}

void NewLabelStarter::loading(bool shown)
{
    if (m_hooks.loading)
        m_hooks.loading(shown);
}

void NewLabelStarter::log(const QString &line)
{
    // Always goes to the logging category, and to the hook as well when one is set.
    qCDebug(lcNewLabel).noquote() << line;
    if (m_hooks.log)
        m_hooks.log(line);
}

void NewLabelStarter::showTemplates()
{
    if (m_hooks.showCloudTemplate)
        m_hooks.showCloudTemplate();
}

// The order of the checks matters. A single remembered template model wins even over a connected
// J27. A J27 reads its roll only while connected. Instruction type 2 takes the small-label road.
// Any other template model opens the picker. Everything else, including no printer at all, opens
// the wizard.
void NewLabelStarter::newsAction()
{
    // Every New starts the roll-code retries afresh.
    m_retry = 0;
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    const QString product = productNameOf(printer.get());
    if (rememberedTemplateModel()) {
        showTemplates();
        return;
    }
    if (printer && product == QLatin1StringView("J27")) {
        if (printer->deviceIsConnected()) {
            loading(true);
            featchRFIDData();
        } else {
            showTemplates();
            loading(false);
        }
        return;
    }
    if (printer && String::intValue(printer->instructionType().value_or(QString())) == 2) {
        smallLabelRoad(printer);
        return;
    }
    if (printer && isTemplateModel(product)) {
        showTemplates();
        return;
    }
    if (m_hooks.openWizard)
        m_hooks.openWizard();
}

void NewLabelStarter::smallLabelRoad(const std::shared_ptr<Product> &printer)
{
    if (!printer->deviceIsConnected()) {
        fallbackLabel();
        return;
    }
    // A second click while a roll answer is pending does nothing; the New tile is disabled
    // meanwhile too.
    if (m_askingRoll)
        return;
    m_askingRoll = true;
    if (m_hooks.newTileEnabled)
        m_hooks.newTileEnabled(false);
    // Each request gets its own number, so the timeout and the reply can tell which request they
    // belong to.
    const quint64 ask = ++m_rollAsk;
    QPointer<NewLabelStarter> self(this);
    // A reply that never comes (a silent Bluetooth link) counts as no roll.
    AppDelay::after(kRollAnswerTimeoutMs, this, [self, ask] {
        if (self)
            self->rollAnswer(ask, nullptr);
    });
    // Without a reader the request ends at once as "no roll", which leads to the fallback label.
    if (!devices().getConsumableInfo) {
        rollAnswer(ask, nullptr);
        return;
    }
    devices().getConsumableInfo(printer->isBLEMode(), [self, ask](const std::shared_ptr<ConsumableInfo> &info) {
        if (self)
            self->rollAnswer(ask, info);
    });
}

void NewLabelStarter::rollAnswer(quint64 ask, const std::shared_ptr<ConsumableInfo> &info)
{
    // Only the first of reply and timeout for the current request acts; late or stale calls return
    // here.
    if (!m_askingRoll || ask != m_rollAsk)
        return;
    m_askingRoll = false;
    if (info && m_create) {
        // Temporary objects are cleared before the new label is made from the roll's paper width
        // and height.
        DzCache::cleanAllTempObjects();
        m_create(kCustomLabel, QString(), double(info->paperSizeWidth()), double(info->paperSizeHeight()), 1, 1, true,
                 QString(), nullptr, nullptr);
        if (WdLabel *label = MenuHelper::shared().editLabel())
            label->setConsumableInfo(info);
    } else {
        fallbackLabel();
    }
    // Re-enabled on both the roll and the fallback path.
    if (m_hooks.newTileEnabled)
        m_hooks.newTileEnabled(true);
}

void NewLabelStarter::fallbackLabel()
{
    if (m_create)
        m_create(kCustomLabel, QString(), 18, 10, 1, 1, true, QString(), nullptr, nullptr);
    if (WdLabel *label = MenuHelper::shared().editLabel())
        label->setConsumableInfo(nullptr);
    QPointer<NewLabelStarter> self(this);
    // The warning appears 2 s after the label, and only if the starter still exists.
    AppDelay::after(2000, this, [self] {
        if (self && self->m_hooks.alert)
            self->m_hooks.alert(QString(), DzLanguage::stringForKey("机器识别耗材异常，可到模板进行选择适合耗材"), DzLanguage::stringForKey("确定"));
    });
}

void NewLabelStarter::featchRFIDData()
{
    Devices &d = devices();
    QPointer<NewLabelStarter> self(this);
    // The reply handler looks up devices() again rather than capturing the table, so entries
    // replaced in the meantime are used.
    auto onReply = [self](const std::optional<QByteArray> &reply) {
        if (!self)
            return;
        Devices &dev = devices();
        const std::optional<QString> code = rollCodeFromRFID(reply.value_or(QByteArray()));
        // An unreadable code closes the link. The read is retried unless the printer is in
        // Bluetooth mode, where only the loading indicator is hidden.
        if (!code) {
            if (dev.disConnectJ27)
                dev.disConnectJ27();
            const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
            if (!printer || !printer->isBLEMode())
                self->tryGetRFID();
            self->loading(false);
            return;
        }
        if (const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice())
            printer->setRFID(*code);
        self->log(QStringLiteral("----------rfid %1---------").arg(*code));
        if (dev.fetchTemplateRecordWithRFID) {
            dev.fetchTemplateRecordWithRFID(*code, [self](const std::optional<QVariantMap> &record) {
                if (self)
                    self->templateAnswer(record);
            });
        } else {
            self->templateAnswer(std::nullopt);
        }
        // The link is closed as soon as the record has been asked for, not when the record
        // arrives.
        if (dev.disConnectJ27)
            dev.disConnectJ27();
        self->loading(false);
    };
    // Missing tools are handled like an empty reply, which goes down the retry path.
    if (!d.connectJ27 || !d.getRFID) {
        onReply(std::nullopt);
        return;
    }
    d.connectJ27([onReply] {
        if (devices().getRFID)
            devices().getRFID(onReply);
        else
            onReply(std::nullopt);
    });
}

void NewLabelStarter::tryGetRFID()
{
    // m_retry is reset by every New, so one New makes at most 5 reads (the first plus 4 retries)
    // before the picker opens.
    if (m_retry < kMaxRetries) {
        ++m_retry;
        log(QStringLiteral("----------_tryGetRFID %1---------").arg(m_retry));
        featchRFIDData();
    } else {
        showTemplates();
    }
    loading(false);
}

void NewLabelStarter::templateAnswer(const std::optional<QVariantMap> &reply)
{
    // A missing reply, or one TemplateRecord cannot build from, counts as a network failure and
    // opens the picker.
    const std::shared_ptr<TemplateRecord> record = reply ? TemplateRecord::initWithDictionary(*reply) : nullptr;
    if (!record) {
        log(QStringLiteral("---------网络错误 没获取到后台RFID数据--------"));
        showTemplates();
        loading(false);
        return;
    }
    const QString photo = record->templatePhotoUrl.value_or(QString());
    const QString name = record->templateName.value_or(QString());
    const double w = double(record->mmWideSize), h = double(record->mmHighSize);
    if (m_create) {
        // With a template picture the label gets a paper description that draws it as the
        // background, and takes the template's name unless that is empty.
        if (!photo.isEmpty()) {
            auto paper = std::make_shared<KVPaperInfo>();
            paper->setSizeUrl(photo);
            paper->setUseBackgroundImage(true);
            m_create(name.isEmpty() ? kCustomLabel : name, QString(), w, h, 1, 0, true, QString(), nullptr, paper);
        } else {
            m_create(kCustomLabel, QString(), w, h, 1, 0, true, QString(), nullptr, nullptr);
        }
    }
    log(QStringLiteral("--------获取到后台RFID数据--rfid model%1---------").arg(name));
    loading(false);
}

bool NewLabelStarter::passes557Check()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    if (productNameOf(printer.get()) != QLatin1StringView("557"))
        return true;
    // With no ask hook the result is -1, which behaves like closing the dialog.
    const int pressed = m_hooks.ask ? m_hooks.ask(DzLanguage::stringForKey("该功能不提供给557使用"), {DzLanguage::stringForKey("确认"), DzLanguage::stringForKey("取消")}) : -1;
    // Button 0 (confirm) reruns the New road after 500 ms. The "557" always gets false, so the
    // caller's own action never runs for it.
    if (pressed == 0) {
        QPointer<NewLabelStarter> self(this);
        AppDelay::after(500, this, [self] {
            if (self)
                self->newsAction();
        });
    }
    return false;
}
