/*
 * Builds the warning that asks for the connected printer to be added to the print server. The
 * informative text joins the driver model from PrintQueueChooser, the server's administration
 * address and one paragraph for each queue that PrintQueueChooser::passedOver reports.
 * showWaringTipsInWidows puts that text in a message box that deletes itself on close. Its accept
 * button opens settingsUrl() through the function given to setOpener, or through QDesktopServices
 * when none is set.
 */
#include "print/system/widgets/AddPrinterWarning.h"

#include "context/MenuHelper.h"
#include "print/system/CupsPrintSystem.h"
#include "print/system/PrintQueueChooser.h"
#include "printer/Product.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A function-local static, so it is made on first use; a replacement holds for every later box
// until it is set again.
std::function<void(const QUrl &)> &opener()
{
    static std::function<void(const QUrl &)> f;
    return f;
}

} // namespace

QUrl AddPrinterWarning::settingsUrl()
{
    // A server that is empty or starts with '/' is a local socket.
    const QString server = CupsPrintSystem().server();
    // A local socket means the server on this machine, whose pages are on port 631.
    if (server.isEmpty() || server.startsWith(QLatin1Char('/')))
        return QUrl(QStringLiteral("http://localhost:631/admin"));
    QUrl url(QStringLiteral("http://") + server);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl(QStringLiteral("http://localhost:631/admin"));
    // port() is -1 when the server string named no port.
    if (url.port() < 0)
        url.setPort(631);
    // Any path the server string carried is replaced.
    url.setPath(QStringLiteral("/admin"));
    return url;
}

QString AddPrinterWarning::driverName()
{
    const auto &device = MenuHelper::shared().connectDevice();
    // With no connected device, a default ConnectedPrinter is asked for its driver model.
    return PrintQueueChooser::driverModelFor(device ? PrintQueueChooser::connectedPrinterOf(*device) : ConnectedPrinter());
}

QString AddPrinterWarning::informativeText()
{
    // arg with two strings fills %1 with the driver and %2 with the address, whatever their order
    // in the translated text.
    QString text = DzLanguage::stringForKey("请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB")
                       .arg(driverName(), settingsUrl().toString());
    // A queue the user made for this very printer, with the wrong driver,
    // would otherwise look like the one the warning asks for.
    const MenuHelper &context = MenuHelper::shared();
    if (const auto &device = context.connectDevice()) {
        const QList<PrinterInfo> passed =
            PrintQueueChooser::passedOver(context.printerInfoArray(), PrintQueueChooser::connectedPrinterOf(*device));
        for (const PrinterInfo &queue : passed)
            text += QStringLiteral("\n\n")
                    + DzLanguage::stringForKey("打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。")
                          .arg(queue.printerID(), queue.model().trimmed());
    }
    return text;
}

void AddPrinterWarning::setOpener(std::function<void(const QUrl &)> f)
{
    opener() = std::move(f);
}

// Opens with open(), not exec(), so the caller goes on at once. The box is window-modal when there
// is a window and application-modal otherwise.
QMessageBox *AddPrinterWarning::showWaringTipsInWidows(QWidget *window)
{
    if (!window)
        window = QApplication::activeWindow();
    const auto &device = MenuHelper::shared().connectDevice();
    const QString productName = device ? device->productName().value_or(QString()) : QString();

    auto *box = new QMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setText(QStringLiteral("%1-%2").arg(DzLanguage::stringForKey("添加打印机"), productName));
    box->setInformativeText(informativeText());
    QPushButton *settings = box->addButton(DzLanguage::stringForKey("前往设置"), QMessageBox::AcceptRole);
    box->addButton(DzLanguage::stringForKey("取消"), QMessageBox::RejectRole);
    box->setDefaultButton(settings);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // The box owns the accept button and is the connection's context, so the captured pointer
    // lives as long as the connection.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [settings](QAbstractButton *button) {
        if (button != settings)
            return;
        const QUrl url = settingsUrl();
        // The opener is read at click time, so one set after the box opened still applies.
        if (opener())
            opener()(url);
        else
            QDesktopServices::openUrl(url);
    });
    box->open();
    return box;
}
