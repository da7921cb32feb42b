#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ConsumableInfo;
class Product;
class WdLabel;

// The checks a print runs before it is sent: a busy Bluetooth LE printer,
// the J27 RFID template, the roll loaded in instruction-type "2" printers
// and the label-fit prompts of the 5ZL, 527 and 557 models.
namespace PrintChecks {

// Model tests on literal model names.
bool isJ27(const Product *printer);
bool isFiveZLOr527(const Product *printer);
bool is557(const Product *printer);
bool isInstructionType2(const Product *printer);

// The template code of RFID bytes: bytes 3 and 4 (unsigned) as a five-digit
// number; nothing for fewer than 5 bytes.
std::optional<QString> templateCodeFromRfid(const QByteArray &bytes);

// The cloud template of a loaded roll.
struct RfidTemplate {
    double mmWideSize = 0;
    double mmHighSize = 0;
    QString templatePhotoUrl;
};

// Turns the label to the roll loaded in the printer (instruction type "2").
void switchLabelToRoll(WdLabel &label, const std::shared_ptr<ConsumableInfo> &roll);
// Turns the label to the RFID template of a J27 roll.
void switchLabelToTemplate(WdLabel &label, const RfidTemplate &record);

} // namespace PrintChecks

// One press of Print, from the checks to the print or a prompt. Everything
// it meets outside (alerts, roll readers, the print itself) comes through
// the hooks, so the dialog and the tests can answer them.
class PrintActionFlow {
public:
    struct Hooks {
        // An alert with the informative text and buttons; `answer` gets 1000
        // for the first button, 1001 for the second, 1002 for the third.
        std::function<void(const QString &text, const QStringList &buttons, std::function<void(int)> answer)> alert;
        // The driver check and the call into the print dispatcher.
        std::function<void()> detailPrint;
        std::function<void()> showLoading;
        std::function<void()> dismissLoading;
        // The label changed under the dialog: show it again.
        std::function<void()> refreshPreview;
        // Whether the printer selected on the Bluetooth side is connected.
        std::function<bool()> blePrinterConnected;
        // The roll record of an instruction-type "2" printer (null: none).
        std::function<void(bool isBleMode, std::function<void(std::shared_ptr<ConsumableInfo>)>)> readConsumable;
        // The RFID bytes of a J27 roll (connects, reads and disconnects).
        std::function<void(std::function<void(QByteArray)>)> readRfid;
        // The cloud template of an RFID code (nothing: none found).
        std::function<void(const QString &code, std::function<void(std::optional<PrintChecks::RfidTemplate>)>)>
            fetchTemplate;
    };

    explicit PrintActionFlow(Hooks hooks) : m_hooks(std::move(hooks)) {}
    PrintActionFlow(const PrintActionFlow &) = delete;
    PrintActionFlow &operator=(const PrintActionFlow &) = delete;

    // One press of Print (or Return).
    void printAction();

    // The Print button's mark while a Bluetooth LE job is on its way; the
    // printing-status notification clears it, and so does every stop that
    // prints nothing.
    bool isPrinting() const { return m_isPrinting; }
    void setIsPrinting(bool v) { m_isPrinting = v; }
    // The roll check runs once per dialog.
    bool shouldCheckJ917btPaper() const { return m_shouldCheckJ917btPaper; }

private:
    void detailPrint();
    void stopWithoutPrint();
    void printJ27(const Product &printer);
    void fetchTemplateRecordWithRFID(const QString &code);
    // Answers and readers may come back after the dialog closed.
    std::weak_ptr<int> alive() const { return m_life; }

    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    Hooks m_hooks;
    bool m_isPrinting = false;
    bool m_shouldCheckJ917btPaper = true;
};
