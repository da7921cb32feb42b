#pragma once

#include "context/PrinterInfo.h"
#include "util/SizeModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantHash>
#include <atomic>
#include <functional>
#include <optional>
#include <memory>

class WdLabel;
class Product;
class QObject;
class PrintPdfDocument;
class WdContentObject;

// The application-wide context: the label being edited, the connected
// printer, the interface language and the unit conversions every view uses.
// It belongs to the main thread; shared() may be called from any thread.
class MenuHelper {
public:
    static MenuHelper &shared();

    // The label document of the selected page, or null on the start page.
    // Not owned; it reads null again by itself once the label is destroyed.
    // (Defined with the label, in label/context/MenuHelperEditLabel.cpp.)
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
    // Whether the interface language writes a decimal comma (German,
    // French, Russian, Polish...): every number shown follows it, while
    // files and printer commands always keep the point.
    static bool usesDecimalComma();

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

    // ---- App context: shared state and services ----
    // (defined in context/MenuHelperContext.cpp; those on the edited label in
    // label/context/MenuHelperEditedLabel.cpp)
public:
    // A printer firmware update is running.
    bool isUpdateing() const { return m_isUpdateing; }
    void setIsUpdateing(bool v) { m_isUpdateing = v; }
    // The network is unreachable.
    bool isNoNetWork() const { return m_isNoNetWork; }
    void setIsNoNetWork(bool v) { m_isNoNetWork = v; }
    // Interface objects, held weakly: each reads null once its object is gone.
    QObject *kvTabVC() const { return m_kvTabVC.data(); }
    void setKvTabVC(QObject *v) { m_kvTabVC = v; }
    // The top bar of the selected page; the zoom steps call its
    // Q_INVOKABLE reloadWithScalTime(double).
    QObject *topBarView() const { return m_topBarView.data(); }
    void setTopBarView(QObject *v) { m_topBarView = v; }
    QObject *leftSideBarView() const { return m_leftSideBarView.data(); }
    void setLeftSideBarView(QObject *v) { m_leftSideBarView = v; }
    QObject *RightView() const { return m_rightView.data(); }
    void setRightView(QObject *v) { m_rightView = v; }
    QObject *rightSideBarView() const { return m_rightSideBarView.data(); }
    void setRightSideBarView(QObject *v) { m_rightSideBarView = v; }
    QObject *addTextBtn() const { return m_addTextBtn.data(); }
    void setAddTextBtn(QObject *v) { m_addTextBtn = v; }
    QObject *textStyleSegment() const { return m_textStyleSegment.data(); }
    void setTextStyleSegment(QObject *v) { m_textStyleSegment = v; }
    QObject *fontSizeView() const { return m_fontSizeView.data(); }
    void setFontSizeView(QObject *v) { m_fontSizeView = v; }
    QObject *autoSizeSwitch() const { return m_autoSizeSwitch.data(); }
    void setAutoSizeSwitch(QObject *v) { m_autoSizeSwitch = v; }
    QObject *fontmenuView() const { return m_fontmenuView.data(); }
    void setFontmenuView(QObject *v) { m_fontmenuView = v; }
    QObject *otlineTitleLabel() const { return m_otlineTitleLabel.data(); }
    void setOtlineTitleLabel(QObject *v) { m_otlineTitleLabel = v; }
    // The single main window; read and written under a lock (any thread).
    QObject *mainWindow() const;
    void setMainWindow(QObject *window);

    // Guide lines drawn last (mm) and the snap distance (mm).
    double guideLineX() const { return m_guideLineX; }
    void setGuideLineX(double v) { m_guideLineX = v; }
    double guideLineY() const { return m_guideLineY; }
    void setGuideLineY(double v) { m_guideLineY = v; }
    double minDelta() const { return m_minDelta; }
    void setMinDelta(double v) { m_minDelta = v; }

    // Refreshes the layer outline of the right bar.
    const std::function<void()> &reloadChildLayout() const { return m_reloadChildLayout; }
    void setReloadChildLayout(std::function<void()> block) { m_reloadChildLayout = std::move(block); }
    bool rightBarIsOpen() const { return m_rightBarIsOpen; }
    void setRightBarIsOpen(bool v) { m_rightBarIsOpen = v; }
    bool isConnectAnyDevice() const { return m_isConnectAnyDevice; }
    void setIsConnectAnyDevice(bool v) { m_isConnectAnyDevice = v; }
    bool isPropertyTextViewEnable() const { return m_isPropertyTextViewEnable; }
    void setIsPropertyTextViewEnable(bool v) { m_isPropertyTextViewEnable = v; }
    QRectF clipMainImageRect() const { return m_clipMainImageRect; }
    void setClipMainImageRect(const QRectF &v) { m_clipMainImageRect = v; }
    QRectF selectionImageRect() const { return m_selectionImageRect; }
    void setSelectionImageRect(const QRectF &v) { m_selectionImageRect = v; }
    const QString &access_token() const { return m_accessToken; }
    void setAccess_token(const QString &v) { m_accessToken = v; }

    // Memo of automatic text sizes; made on the first read after it was
    // emptied (setTextFontCacheDict(std::nullopt)).
    QVariantHash &textFontCacheDict();
    // Emptying it also drops the renderer's locked fit cache, which holds the same sizes.
    void setTextFontCacheDict(std::optional<QVariantHash> dict);
    // Serial numbers gathered by the USB watcher (made on first read).
    QStringList &snNumbersArray();
    void setSnNumbersArray(std::optional<QStringList> v) { m_snNumbersArray = std::move(v); }
    // Bytes of a printer reply being gathered (made on first read).
    QByteArray &blePrinterInfoData();
    void setBlePrinterInfoData(std::optional<QByteArray> v) { m_blePrinterInfoData = std::move(v); }

    // The application's short version.
    static QString getLocalversion();
    // Whole seconds since 1970 as text, rounded to the nearest second.
    static QString gs_getCurrentTimeBySecond();
    // One zoom step of the edited label's canvas (its editor's "scaleTimes")
    // to the next level of the ladder in label/context/ZoomSteps.h.
    void enLargeAction();
    void reduceAction();
    // A text (or a table cell) of the edited label is being edited in place.
    bool hasInEditObj() const;
    // A picture on the clipboard: image data, or a local picture file named
    // there. Remote addresses are never fetched.
    QImage getPasteboardImage() const;
    // Printer models connected before, oldest first; a name is kept once.
    void saveRecentlyConnectedDevice(const QString &productName);
    QStringList getRecentlyConnectedDevice() const;

private:
    bool m_isUpdateing = false;
    bool m_isNoNetWork = false;
    QPointer<QObject> m_kvTabVC, m_topBarView, m_leftSideBarView, m_rightView, m_rightSideBarView,
        m_addTextBtn, m_textStyleSegment, m_fontSizeView, m_autoSizeSwitch, m_fontmenuView,
        m_otlineTitleLabel;
    mutable QMutex m_mainWindowLock;
    QPointer<QObject> m_mainWindow;
    double m_guideLineX = 0;
    double m_guideLineY = 0;
    double m_minDelta = 0;
    std::function<void()> m_reloadChildLayout;
    bool m_rightBarIsOpen = false;
    bool m_isConnectAnyDevice = false;
    bool m_isPropertyTextViewEnable = false;
    QRectF m_clipMainImageRect;
    QRectF m_selectionImageRect;
    QString m_accessToken;
    std::optional<QVariantHash> m_textFontCacheDict;
    std::optional<QStringList> m_snNumbersArray;
    std::optional<QByteArray> m_blePrinterInfoData;

    // ---- Print dispatch: page images, page choice, joined PDF ----
    // (defined in print/dispatch/MenuHelperPrintDispatch.cpp)
public:
    // File names of the page images of the last rendering, by mirror variant.
    const QStringList &printImageNames() const { return m_printImageNames; }
    const QStringList &printMirrorImageNames() const { return m_printMirrorImageNames; }
    const QStringList &printVerMirrorImageNames() const { return m_printVerMirrorImageNames; }
    const QStringList &printHorVerMirrorImageNames() const { return m_printHorVerMirrorImageNames; }

    // Renders every page (record) of the edited label to its print image in
    // the temporary folder, on a serial queue from a copy of the label; the
    // block runs once on the main thread after the last page. isPrinting is
    // YES meanwhile and NO afterwards, also when the rendering fails.
    void savePdfPrintImages(bool isPrintHorizontal, qint64 masksToBoundsType, bool isMirror, bool isVerMirror,
                            std::function<void()> callBack);
    // Whether the next rendering writes its page files. Pages for a desktop
    // printer whose raster is built here are also kept as their packed
    // rasters, and a print over Bluetooth LE is made from those; a print
    // that shows no preview and goes that road needs no files. Set for one
    // rendering: savePdfPrintImages sets it back to true.
    void setPageFilesWanted(bool wanted) { m_pageFilesWanted = wanted; }
    // Turns, mirrors and writes one print image under `imageName`; sets
    // pageSize. False when it could not be written. Any thread for the
    // writing; the settings are read from the context.
    bool saveImage(const QImage &image, const QString &imageName, bool isPrintHorizontal,
                   qint64 masksToBoundsType, bool isMirror, bool isVerMirror);
    // Picks the page images for the range, copies and collation and hands
    // the file on (printPanelDidEnd). A page list that selects no page is
    // refused with a warning and nothing is sent. Several pages are joined
    // into their PDF on a worker thread and handed on from the main thread
    // afterwards (joining a thousand pages takes seconds); a single page is
    // handed on at once.
    void printImageWithCount(int count, qint64 printRangeType, bool isOneByOne, int currentIndex,
                             const QString &oneToNStr, bool isMirror, bool isVerMirror);
    // True while pages are being joined for a print.
    bool isJoiningPages() const { return m_pendingJoins > 0; }
    // Joins pages 1 … maxCount of the variant, each printCount times in a
    // row, into the variant's PDF; its file name.
    QString getPrintsNameByMaxCount(quint64 maxCount, bool isMirror, bool isVerMirror, int printCount);

private:
    void appendPrintImageName(bool isMirror, bool isVerMirror, const QString &name);
    void refusePrint(const QString &message);
    void finishRendering(quint64 generation);
    // Whether a print to the selected printer goes the Bluetooth LE road of
    // the desktop printers (main thread).
    bool printsFromStoredPages() const;

    QStringList m_printImageNames;
    QStringList m_printMirrorImageNames;
    QStringList m_printVerMirrorImageNames;
    QStringList m_printHorVerMirrorImageNames;
    int m_pendingJoins = 0;
    bool m_pageFilesWanted = true;
    std::shared_ptr<std::atomic<quint64>> m_renderGeneration = std::make_shared<std::atomic<quint64>>(0);

    // ---- Text-command job and the Bluetooth LE road ----
    // (defined in print/dispatch/MenuHelperBlePrint.cpp)
public:
    // The desktop printers' job for one page image (one pixel a dot) from
    // the connected printer, the edited label and the darkness preference;
    // nothing when the raster cannot be made or packed.
    std::optional<QByteArray> getSendDataBy(const QImage &image, int printCount);
    std::optional<QByteArray> getBitMapData(const QImage &image, bool packaging);
    // Sends a print file of the temporary folder (".jpg" page image or
    // ".pdf" document) to the printer selected on the Bluetooth side.
    // Returns at once; the flags and "SLBLEPrintStatusChangeNotic" tell the end.
    void printWithBLE(const QString &printImageName, int printCount);
    // Sends page `pageIndex` of a document to a desktop printer, and the
    // next page when the printer reports this one done.
    void printWithPdf(const QString &printImageName, int printCount, int pageIndex,
                      std::shared_ptr<PrintPdfDocument> document, bool isUsbMode);
    // The desktop page image: the picture redrawn at the label's printed
    // size in printer dots (7.9 dots a millimetre at 203 dpi), less the
    // unprintable margin of the 5ZL, 527 and 557 models. A picture that is
    // already of that size (a page rendered at the printer's dots) is taken
    // as it is, with no resampling pass.
    QImage bleDesktopPageImage(const QImage &source);
    // That size in dots, and the dots a millimetre; empty without an edited
    // label or for a size of no dots.
    QSize bleDesktopPageSize(double *dotsPerMM = nullptr);
    // The size at which page images are rendered for the print road that
    // would take a print now: the desktop page size of the Bluetooth LE
    // road (turned for labels printed across), else empty (300 dpi pages).
    QSize printRoadDotSize(double *dotsPerMM = nullptr);
    // The size at which page images are rendered for the print server: the
    // label's printed size at the dots of the printer attached now (by its
    // resolution, 7.9 dots a millimetre at 203 dpi or none), turned for
    // labels printed across; empty when no printer is attached or the
    // Bluetooth side takes the print (defined with the system road).
    QSize systemRoadDotSize(double *dotsPerMM = nullptr);
    // The printer selected on the Bluetooth side takes the print now.
    static bool bleRoadAvailable();

    // ---- Recent labels, covers, exports, import images, bookmarks ----
    // (defined in label/context/MenuHelperRecentFiles.cpp)
public:
    // Records a saved label: its time stamp (user defaults, under the path)
    // and its place in the recent list.
    void saveLabelPath(const QString &path);
    QStringList getRecentlyUseLabelPath() const;
    void removeLabelPath(const QString &path);
    // The edited label's cover: stacked cards for a label of several pages.
    QImage labelCoverImage();
    // Writes the cover as JPEG "RecentUseCover/<name>.jpg" at most the size
    // the start page shows; a failed write warns and leaves the old file.
    bool saveCoverWithName(const QString &name);
    // The cover stored for a label path (read by content), or a null image.
    QImage openCoverWithLabelPath(const QString &path) const;
    // Save as: writes the edited label to the path, then its cover and the
    // recent entry; `done` gets whether the label was written.
    void saveNoExistLabelWithPath(const QString &path, std::function<void(bool)> done = {});
    // The edited label's print image as PNG, or as JPEG on white; a failed
    // write warns and leaves the old file.
    bool savePngWithPath(const QString &path);
    bool saveJpgWithPath(const QString &path);
    // Image data for the PDF import, as "PdfTempImagePath/<name>.png"; plain names only.
    bool savePdfImageWithName(const QString &name, const QByteArray &imageData);
    // A copy turned by the degrees, written as TIFF; nothing for 0.
    bool saveImageWithimage(const QImage &image, const QString &path, int degrees);
    // Without a sandbox a bookmark is the path itself: nothing is stored, and
    // the callback runs once, with the URL when the file exists and is
    // readable, else with nothing.
    void saveMarkBookWithScopedURL(const QUrl &url);
    void getMarkBookWithScopedURL(const QUrl &url, const std::function<void(const std::optional<QUrl> &)> &callBack);
    void stopGetbookmark(const QUrl &url);

    // ---- Format lists, colours, content rule and capture ----
    // (defined in context/MenuHelperFormats.cpp; label colours, the content rule
    // and the data-bound element in label/context/MenuHelperLabelReads.cpp)
public:
    // Date and time rows (sample and formatter) from the locale data of the
    // interface language; a matching row is selected and its formatter kept.
    QList<std::shared_ptr<SizeModel>> getSortDateArrayByDateFormat(const std::optional<QString> &format,
                                                                   const std::optional<QDateTime> &currentDate);
    QList<std::shared_ptr<SizeModel>> getLongDateArrayByDateFormat(const std::optional<QString> &format,
                                                                   const std::optional<QDateTime> &currentDate);
    QList<std::shared_ptr<SizeModel>> getSortTimeArrayByDateFormat(const std::optional<QString> &format);
    QList<std::shared_ptr<SizeModel>> getLongTimeArrayByDateFormat(const std::optional<QString> &format);
    const std::optional<SizeModel::DateFormatter> &dateFormatter() const { return m_dateFormatter; }
    void setDateFormatter(std::optional<SizeModel::DateFormatter> f) { m_dateFormatter = std::move(f); }
    const std::optional<SizeModel::DateFormatter> &timeFormatter() const { return m_timeFormatter; }
    void setTimeFormatter(std::optional<SizeModel::DateFormatter> f) { m_timeFormatter = std::move(f); }
    // The colours of the edited label, white first and black last.
    QStringList getAllLabelObjColors() const;
    // Bold 1, underline 2, italic 4 from the flags in that order.
    static quint64 getfontStyleWithArray(const QList<bool> &flags);
    // Whether a 1D content is valid for the code kind and prints as it is.
    static bool checkIsValidContentData(qint64 code, const QString &content);
    // The list value nearest the key (roughly, on whole numbers); the key for an empty list.
    static double binarySearchKey(const QList<double> &values, double key);
    // The last data-bound content element of the label's selection.
    static std::shared_ptr<WdContentObject> getBindExcelObjWithLabel(const WdLabel *label);
    // Whether this session may read the screen.
    static bool ScreeningRecordPermissionCheck();
    // Hides the main window for a region capture and shows it again when the
    // capture ends or is cancelled. The capture service installs the starter.
    using CaptureStarter = std::function<void(std::function<void()> finished)>;
    void setCaptureStarter(CaptureStarter starter) { m_captureStarter = std::move(starter); }
    bool isCapturing() const { return m_isCapturing; }
    void hideThisWindowToCaputure();
    // The same capture; with `hideWindow` false the main window stays on the
    // screen (and in the picture).
    void captureScreen(bool hideWindow);

private:
    std::optional<SizeModel::DateFormatter> m_dateFormatter;
    std::optional<SizeModel::DateFormatter> m_timeFormatter;
    CaptureStarter m_captureStarter;
    bool m_isCapturing = false;
};

