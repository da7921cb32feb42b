#pragma once

#include "print/system/PrinterInfo.h"

#include <QList>
#include <QSizeF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <memory>

class WdLabel;
class Product;
class QObject;

// The application-wide context: the label being edited, the connected
// printer, the interface language and the unit conversions every view uses.
// It belongs to the main thread; shared() may be called from any thread.
class MenuHelper {
public:
    static MenuHelper &shared();

    // The label document of the selected page, or null on the start page.
    // Not owned; it reads null again by itself once the label is destroyed.
    // (Defined with the label, in document/MenuHelperEditLabel.cpp.)
    WdLabel *editLabel() const;
    void setEditLabel(WdLabel *label);

    const std::shared_ptr<Product> &connectDevice() const { return m_connectDevice; }
    void setConnectDevice(std::shared_ptr<Product> device) { m_connectDevice = std::move(device); }

    const QString &appLanguage() const { return m_appLanguage; }
    void setAppLanguage(const QString &language) { m_appLanguage = language; }

    // View options kept in the preferences ("isMmUnit", "isDisplayIndictor",
    // "isDisplayGuideLine"); each YES until set, each change stored at once.
    // Lengths shown in millimetres (else inches).
    bool isMmUnit() const;
    void setIsMmUnit(bool mm);
    // The canvas shows the paper-out direction indicator.
    bool isDisplayIndictor() const;
    void setIsDisplayIndictor(bool show);
    // Alignment guide lines are drawn.
    bool isDisplayGuideLine() const;
    void setIsDisplayGuideLine(bool show);

    bool isPrinting() const { return m_isPrinting; }
    void setIsPrinting(bool printing) { m_isPrinting = printing; }

    // Screen resolution used for every on-screen length: the constant 100.
    int getDpi() const { return 100; }

    // Conversions, evaluated left to right so results match to the last bit.
    double toPixelFromPoint(double x) const;
    static double MMFromInches(double x);
    static double InchesFromMM(double x);
    double ToMMFromPoint(double x) const;
    static double ToPointFromMM(double x);

    // Interface-language tests: whether appLanguage begins with the code.
    static bool isCNLanguage();
    static bool isENGLanguage();
    static bool isDELanguage();
    static bool isSPLanguage();
    static bool isFRLanguage();
    static bool isRULanguage();
    static bool isPLLanguage();
    static bool isRoLanguage();
    static bool isJapaneseLanguage();
    static bool isItalianoLanguage();
    static bool isPortugueseLanguage();
    static bool isCzechLanguage();
    static bool isDEOrSPLanguage();

    // Single precision 25.4 widened to double, as every length conversion uses.
    static constexpr double kMMPerInch = double(25.4f);

private:
    MenuHelper() = default;
    static bool languageBeginsWith(const char *code);

    QPointer<QObject> m_editLabel;
    std::shared_ptr<Product> m_connectDevice;
    QString m_appLanguage;
    bool m_isPrinting = false;

    // ---- System printing and the USB printer model lookup ----
    // (defined in print/system/MenuHelperSystemPrint.cpp)
public:
    // The print server's queues found by the last driver check, in its order.
    const QList<PrinterInfo> &printerInfoArray() const { return m_printerInfoArray; }
    void setPrinterInfoArray(const QList<PrinterInfo> &queues) { m_printerInfoArray = queues; }
    // Size of the print file's page in points, set when the page images are written.
    QSizeF pageSize() const { return m_pageSize; }
    void setPageSize(const QSizeF &size) { m_pageSize = size; }
    // The print dialog's shake switch.
    bool isShakePrint() const { return m_isShakePrint; }
    void setIsShakePrint(bool shake) { m_isShakePrint = shake; }
    // The queue chosen for the connected printer (read only; the queue choice sets it).
    const std::optional<PrinterInfo> &currentPrintInfo() const { return m_currentPrintInfo; }

    // Sends the print file (a name in the temporary folder, or a path) over
    // Bluetooth LE or to the print server. Answers whether a road took the
    // job; every failure is shown as a warning.
    bool printPanelDidEnd(QObject *window, void *contextInfo, const QString &printImageName,
                          int printCount);
    // Chooses the queue of the connected printer among printerInfoArray.
    void preparePrint();
    // Re-reads the server's queues and chooses again; YES when the server
    // lists a queue and one belongs to the connected printer.
    bool checkIsInstallDriver();
    static QStringList driverWhiteList();
    // Model name of the USB printer at a location id, handed to the block on
    // the main thread (empty text when none was found).
    static void getUsbDeviceIDWithLocationID(quint32 locationID,
                                             std::function<void(const QString &)> callBack);
    // Whether the connected printer takes the extended driver options (runs
    // a driver check).
    static bool shouldShowPrintFeature();

private:
    QList<PrinterInfo> m_printerInfoArray;
    std::optional<PrinterInfo> m_currentPrintInfo;
    QSizeF m_pageSize;
    bool m_isShakePrint = false;
};
