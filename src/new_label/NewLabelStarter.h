#pragma once

#include "new_label/CreateLabelBlock.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class ConsumableInfo;
class Product;

// The New road of the start page: by the printer at hand it opens the
// wizard or the template picker, makes a label from the roll the printer
// reports (the roll code of the "J27", the roll record of the small-label
// printers), or falls back to an 18 x 10 mm label with a warning. Every
// label it makes goes through the create-label block. Main thread only.
class NewLabelStarter : public QObject {
    Q_OBJECT
public:
    // The roll readers. The defaults use the printer tools; tests set fakes.
    struct Devices {
        std::function<void(std::function<void()> ready)> connectJ27;
        std::function<void()> disConnectJ27;
        std::function<void(std::function<void(const std::optional<QByteArray> &)>)> getRFID;
        std::function<void(const QString &rfid, std::function<void(const std::optional<QVariantMap> &)>)>
            fetchTemplateRecordWithRFID;
        std::function<void(bool isBLE, std::function<void(const std::shared_ptr<ConsumableInfo> &)>)> getConsumableInfo;
    };
    static Devices &devices();
    static void resetDevices();

    // The block the new-label windows opened by name (the wizard "NewsGuide",
    // the picker "SystemLabelWindowSB") hand their label to; the start page
    // sets it to its own create block.
    static CreateLabelCallBack &windowCreateLabelCallBack();

    // What the road asks of the interface (set by the page).
    struct Hooks {
        std::function<void()> showCloudTemplate;
        std::function<void()> openWizard;
        std::function<void(const QString &title, const QString &message, const QString &button)> alert;
        // Index of the pressed button, -1 when closed.
        std::function<int(const QString &message, const QStringList &buttons)> ask;
        std::function<void(bool shown)> loading;
        std::function<void(bool enabled)> newTileEnabled;
        std::function<void(const QString &line)> log;
    };

    explicit NewLabelStarter(QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setCreateLabelCallBack(CreateLabelCallBack block) { m_create = std::move(block); }
    const CreateLabelCallBack &createLabelCallBack() const { return m_create; }

    // The New tile (also the tab controller's New command).
    void newsAction();
    // Import PDF and Templates: the "557" question first; true when the
    // caller goes on with its own action.
    bool passes557Check();
    void featchRFIDData();
    void tryGetRFID();
    int retryCount() const { return m_retry; }
    // While a roll record is asked for.
    bool isAskingRoll() const { return m_askingRoll; }

    // Bytes 3 and 4 of a reply of 5 bytes or more, big-endian, as "%05d".
    static std::optional<QString> rollCodeFromRFID(const QByteArray &reply);
    // Models that start from the template picker: names beginning "527" or "5ZL".
    static bool isTemplateModel(const QString &productName);
    // Exactly one printer remembered, and a template model.
    static bool rememberedTemplateModel();
    // The connected printer hides Import PDF (instruction type 2 or "J27").
    static bool hidesImportPdf(const Product *printer);

    static constexpr int kMaxRetries = 4;
    // A roll record that never comes counts as none after this (ms).
    static constexpr int kRollAnswerTimeoutMs = 6000;

private:
    void smallLabelRoad(const std::shared_ptr<Product> &printer);
    void rollAnswer(quint64 ask, const std::shared_ptr<ConsumableInfo> &info);
    void fallbackLabel();
    void templateAnswer(const std::optional<QVariantMap> &record);
    void showTemplates();
    void loading(bool shown);
    void log(const QString &line);

    Hooks m_hooks;
    CreateLabelCallBack m_create;
    int m_retry = 0;
    bool m_askingRoll = false;
    quint64 m_rollAsk = 0;
};
