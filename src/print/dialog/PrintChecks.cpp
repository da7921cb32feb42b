/*
 * Decides, for one press of Print, whether to print at once, stop, or ask the user to reshape the
 * edited label to match the printer's loaded media. PrintChecks holds stateless helpers: model
 * tests on the product name, turning RFID bytes into a template code, and two label switchers that
 * post the size-change notifications. PrintActionFlow::printAction takes exactly one branch per
 * press, in this order: Bluetooth LE busy guard, J27, instruction type "2", 5ZL/527, 557, then
 * plain print. Every asynchronous answer checks a weak pointer to the flow and re-reads the edited
 * label from MenuHelper. m_isPrinting is set only by the Bluetooth LE guard and is cleared by each
 * stop that prints nothing.
 */
#include "print/dialog/PrintChecks.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "context/DzCache.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/Product.h"

#include <QCoreApplication>
#include <QTimer>

namespace PrintChecks {
namespace {

// A null printer or a missing name gives an empty string, which matches no model.
QString name(const Product *printer)
{
    return printer ? printer->productName().value_or(QString()) : QString();
}

void postSizeChanged()
{
    NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
    NotificationCenter::shared().post(QStringLiteral("kChangeTagWidthHeightNotic"));
}

} // namespace

bool isJ27(const Product *printer)
{
    return name(printer) == QLatin1String("J27");
}

bool isFiveZLOr527(const Product *printer)
{
    const QString n = name(printer);
    return n == QLatin1String("5ZL") || n == QLatin1String("527");
}

bool is557(const Product *printer)
{
    return name(printer) == QLatin1String("557");
}

bool isInstructionType2(const Product *printer)
{
    // Returns false for a null printer, which lets printAction dereference the printer once this
    // test has passed.
    return printer && String::intValue(printer->instructionType().value_or(QString())) == 2;
}

std::optional<QString> templateCodeFromRfid(const QByteArray &bytes)
{
    if (bytes.size() < 5)
        return std::nullopt;
    // Reads the two bytes big-endian: 0x01 and 0x02 give 258, shown as "00258". Two bytes reach at
    // most 65535, so the result always has exactly five digits.
    const int code = quint8(bytes[3]) * 256 + quint8(bytes[4]);
    return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

// A null roll leaves the label untouched. Only the width comes from the roll. The label is forced
// horizontal with mask type 0, and temporary cached objects are cleared before the size
// notifications.
void switchLabelToRoll(WdLabel &label, const std::shared_ptr<ConsumableInfo> &roll)
{
    if (!roll)
        return;
    label.setLabelWidth(double(roll->paperSizeWidth()));
    label.setTranLabelWidth(double(roll->paperSizeWidth()));
    if (!label.isPrintHorizontal())
        label.setIsPrintHorizontal(true);
    if (label.masksToBoundsType() != 0)
        label.setMasksToBoundsType(0);
    // Auto height is turned on only when the gap type actually changes, so a label already on gap
    // type 1 keeps its own auto-height setting.
    if (label.gapType() != 1) {
        label.setGapType(1);
        label.setIsAutoHeight(true);
    }
    label.setConsumableInfo(roll);
    DzCache::cleanAllTempObjects();
    postSizeChanged();
}

// Takes both sizes from the template, uses its photo as the background image, and clears the
// label's own background. Unlike the roll switch, it does not clear DzCache.
void switchLabelToTemplate(WdLabel &label, const RfidTemplate &record)
{
    label.setLabelWidth(record.mmWideSize);
    label.setTranLabelWidth(record.mmWideSize);
    label.setLabelHeight(record.mmHighSize);
    label.setTranLabelHeight(record.mmHighSize);
    label.setIsPrintHorizontal(true);
    auto paper = std::make_shared<KVPaperInfo>();
    paper->setSizeUrl(record.templatePhotoUrl);
    paper->setUseBackgroundImage(true);
    label.setPaperInfo(paper);
    label.setBackground(std::nullopt);
    postSizeChanged();
}

} // namespace PrintChecks

namespace {

} // namespace

void PrintActionFlow::printAction()
{
    MenuHelper &context = MenuHelper::shared();
    const std::shared_ptr<Product> printer = context.connectDevice();
    WdLabel *label = context.editLabel();

    // 1. A Bluetooth LE printer still busy with the last job ignores the press.
    if (m_hooks.blePrinterConnected && m_hooks.blePrinterConnected()) {
        if (m_isPrinting)
            return;
        m_isPrinting = true;
    }
    // 2. J27: the RFID template of the loaded roll.
    if (PrintChecks::isJ27(printer.get())) {
        printJ27(*printer);
        return;
    }
    // 3. Instruction type "2": the loaded roll, once per dialog.
    if (PrintChecks::isInstructionType2(printer.get())) {
        if (!printer->deviceIsConnected()) {
            stopWithoutPrint();
            return;
        }
        // The roll is checked only on the first press of this flow; later presses print directly.
        // The flag is cleared before reading, so a missing reader does not cause a re-check
        // either.
        if (!m_shouldCheckJ917btPaper) {
            detailPrint();
            return;
        }
        m_shouldCheckJ917btPaper = false;
        if (!m_hooks.readConsumable) {
            detailPrint();
            return;
        }
        // No roll, no edited label, or an equal roll means print. A different roll stops and asks.
        // Only the first button (1000) switches the label, and the switch does not print, so the
        // user presses Print again.
        m_hooks.readConsumable(printer->isBLEMode(), [this, life = alive()](std::shared_ptr<ConsumableInfo> roll) {
            if (life.expired())
                return;
            WdLabel *edited = MenuHelper::shared().editLabel();
            if (!roll || !edited || roll->isEqualToConsumableInfo(edited->consumableInfo().get())) {
                detailPrint();
                return;
            }
            stopWithoutPrint();
            m_hooks.alert(DzLanguage::stringForKey("用户打印机与编辑页面不一致 点击确认切换"), {DzLanguage::stringForKey("确认"), DzLanguage::stringForKey("取消")},
                          [this, roll, life = alive()](int answer) {
                              WdLabel *now = MenuHelper::shared().editLabel();
                              if (life.expired() || answer != 1000 || !now)
                                  return;
                              PrintChecks::switchLabelToRoll(*now, roll);
                              if (m_hooks.refreshPreview)
                                  m_hooks.refreshPreview();
                          });
        });
        return;
    }
    // 4. 5ZL and 527: custom sizes may not fit.
    if (PrintChecks::isFiveZLOr527(printer.get())) {
        // Prints directly when the tip was turned off, there is no label, or the label is not a
        // custom size. The third button (1002) stores the flag and also stops this print.
        if (UserDefaults::standard().boolForKey(QStringLiteral("NoDisplay5zlTips")) || !label ||
            !label->isCustomSize()) {
            detailPrint();
            return;
        }
        m_hooks.alert(DzLanguage::stringForKey("新建标签样式不适配5ZL和527，是否打印?"), {DzLanguage::stringForKey("确认"), DzLanguage::stringForKey("取消"), DzLanguage::stringForKey("不再显示")},
                      [this, life = alive()](int answer) {
                          if (life.expired())
                              return;
                          if (answer == 1000) {
                              detailPrint();
                              return;
                          }
                          if (answer == 1002)
                              UserDefaults::standard().setObject(1, QStringLiteral("NoDisplay5zlTips"));
                          stopWithoutPrint();
                      });
        return;
    }
    // 5. 557: labels of gap type 3 only.
    if (PrintChecks::is557(printer.get())) {
        // A missing label counts as not fitting and prompts. On confirm, the label moves to gap
        // type 3 with auto height off. Printing then follows one second later on qApp, and only if
        // the flow still lives.
        if (label && label->gapType() == 3) {
            detailPrint();
            return;
        }
        m_hooks.alert(DzLanguage::stringForKey("当前标签样式不适配557，是否打印？"), {DzLanguage::stringForKey("确认"), DzLanguage::stringForKey("取消")}, [this, life = alive()](int answer) {
            if (life.expired())
                return;
            WdLabel *now = MenuHelper::shared().editLabel();
            if (answer != 1000 || !now) {
                stopWithoutPrint();
                return;
            }
            now->setGapType(3);
            now->setIsAutoHeight(false);
            NotificationCenter::shared().post(QStringLiteral("kDidChangeLabelHeightNotic"));
            NotificationCenter::shared().post(QStringLiteral("kChangeTagWidthHeightNotic"));
            QTimer::singleShot(1000, qApp, [this, life] {
                if (!life.expired())
                    detailPrint();
            });
        });
        return;
    }
    detailPrint();
}

// Without a detailPrint hook the press ends here, and the busy mark stays as set.
void PrintActionFlow::detailPrint()
{
    if (m_hooks.detailPrint)
        m_hooks.detailPrint();
}

void PrintActionFlow::stopWithoutPrint()
{
    m_isPrinting = false;
    if (m_hooks.dismissLoading)
        m_hooks.dismissLoading();
}

// When the printer already reports an RFID, the read is skipped. Otherwise loading is shown first.
// If there is no reader, the flow stops, which also dismisses the loading.
void PrintActionFlow::printJ27(const Product &printer)
{
    const QString known = printer.RFID().value_or(QString());
    if (!known.isEmpty()) {
        fetchTemplateRecordWithRFID(known);
        return;
    }
    if (m_hooks.showLoading)
        m_hooks.showLoading();
    if (!m_hooks.readRfid) {
        stopWithoutPrint();
        return;
    }
    const bool ble = printer.isBLEMode();
    m_hooks.readRfid([this, ble, life = alive()](QByteArray bytes) {
        if (life.expired())
            return;
        const std::optional<QString> code = PrintChecks::templateCodeFromRfid(bytes);
        if (code) {
            fetchTemplateRecordWithRFID(*code);
            return;
        }
        // No readable tag: a USB printer prints without the check.
        if (!ble)
            detailPrint();
        // In both cases the busy mark is cleared and loading dismissed. For USB this happens right
        // after the print is requested.
        stopWithoutPrint();
    });
}

// Without a fetch hook the print goes ahead unchecked. In the callback, a missing record, an empty
// photo URL or no label also prints, as does a match: equal sizes (compared exactly) plus the same
// photo URL on the label's paper.
void PrintActionFlow::fetchTemplateRecordWithRFID(const QString &code)
{
    if (!m_hooks.fetchTemplate) {
        detailPrint();
        return;
    }
    m_hooks.fetchTemplate(code, [this, life = alive()](std::optional<PrintChecks::RfidTemplate> record) {
        if (life.expired())
            return;
        WdLabel *label = MenuHelper::shared().editLabel();
        const auto paper = label ? label->paperInfo() : nullptr;
        if (!record || record->templatePhotoUrl.isEmpty() || !label ||
            (label->labelWidth() == record->mmWideSize && label->labelHeight() == record->mmHighSize && paper &&
             paper->sizeUrl().value_or(QString()) == record->templatePhotoUrl)) {
            detailPrint();
            if (m_hooks.dismissLoading)
                m_hooks.dismissLoading();
            return;
        }
        stopWithoutPrint();
        // The record is copied so the alert's answer still owns it after this callback returns.
        const PrintChecks::RfidTemplate chosen = *record;
        m_hooks.alert(DzLanguage::stringForKey("用户打印机与编辑页面不一致 点击确认切换"), {DzLanguage::stringForKey("确认"), DzLanguage::stringForKey("取消")},
                      [this, chosen, life](int answer) {
                          WdLabel *now = MenuHelper::shared().editLabel();
                          if (life.expired() || answer != 1000 || !now)
                              return;
                          PrintChecks::switchLabelToTemplate(*now, chosen);
                          // The preview is refreshed one second after the switch, and only if the
                          // flow still lives.
                          QTimer::singleShot(1000, qApp, [this, life] {
                              if (!life.expired() && m_hooks.refreshPreview)
                                  m_hooks.refreshPreview();
                          });
                      });
    });
}
