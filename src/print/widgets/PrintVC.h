#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class LoadingIndicator;
class MirrorImageBtn;
class PrintActionFlow;
class PrintHelpView;
class PrintPageNavigator;
class PrinterButton;
class Product;
class QLabel;
class QLineEdit;
class QPushButton;
class SLBaseView;
class SLDownMenuView;
class SLImageView;
class WdLabel;
class WdSwitch;

// The print dialog: copies, page range, mirroring, one-by-one, inverse,
// quality and density for the edited label, a preview of exactly the page
// files that print, and the Print action with its checks. Shown
// application-modally without blocking; closing it saves its settings.
class PrintVC : public QDialog {
    Q_OBJECT
public:
    explicit PrintVC(QWidget *parent = nullptr);
    ~PrintVC() override;

    // The window name the menu and the bottom bar open the dialog by.
    static constexpr const char *kWindowName = "PrintVC";
    // Registers the dialog under its window name and installs the Return key
    // (once, at start-up).
    static void install();
    // Opens a dialog for the edited label and returns at once.
    static PrintVC *showPrintDialog(QWidget *parent = nullptr);
    // The print dialog that is the active window, or null.
    static PrintVC *activeDialog();

    // ---- state ----
    int printCount() const { return m_printCount; }
    qint64 printRangeType() const { return m_printRangeType; }
    bool readyPrint() const { return m_readyPrint; }
    quint64 maxPageIndex() const { return m_maxPageIndex; }
    quint64 currentPageIndex() const { return m_currentPageIndex; }
    bool isSheetLabel() const { return m_isSheet; }
    quint64 sheetIndex() const { return m_sheetIndex; }
    quint64 sheetCount() const { return m_sheetCount; }
    bool isMirror() const;
    bool isVerMirror() const;
    bool isOneByOne() const;
    // The picture the preview shows, upright, before it is scaled: the page
    // file of the current page (for a sheet label, its first sheet's rows).
    // (Read from the files when first asked: the preview itself is decoded
    // straight at its shown size.)
    const QImage &previewSource() const;
    // The page files behind it.
    const QStringList &previewFiles() const { return m_previewFiles; }
    bool isLoading() const;

    // ---- actions (the controls call them; so may tests) ----
    // One press of Print (Return calls it too).
    void printAction();
    // Driver check, then the call into the print dispatcher.
    void detailPrintAction();
    // Range choice: 0 all, 1 current page, 2 the page list.
    void checkBoxSelected(int tag);
    void clickSubBtn();
    void clickAddBtn();
    // A click on the background: commits the copies and a typed page number.
    void commitFields();
    void reloadPrintBtn();
    // Renders every page for the current settings and shows the current page.
    void savePrintImages();
    // Shows page currentPageIndex from its file.
    void changeContent();
    void showLoading();
    void disMissLoading();
    void saveSettingInfo();
    // Opens the printer options sheet over the dialog, which stays open.
    void jumpPrinterFeatureAction();

    // Density drop-down of a printer: row titles, the shown value and the
    // recommended key (the menu's mark).
    struct DensityMenu {
        QStringList titles;
        QString current;
        QString recommendKey;
        bool isPrintDarkness = true;
    };
    static DensityMenu densityMenuFor(const Product *printer, const QString &stored);
    // The value stored for a picked density row.
    static QString densityValueForTitle(const Product *printer, const QString &title);

signals:
    // The page files for the current settings were written (readyPrint).
    void printImagesReady();
    // The preview shows a new picture.
    void previewChanged();

public slots:
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildView();
    void buildMenus();
    void applyVisibility();
    void observeNotifications();
    void restoreRangeChoice();
    void copiesChanged();
    void rangeTextEdited();
    void copiesTextEdited();
    void setRangeButtons(int tag);
    void setRangeBorder(bool red);
    void mirrorClicked(MirrorImageBtn *button);
    void antiColorSwitchClick();
    void oneByOneSwitchClick();
    void printQualityChosen(const QString &title);
    void printStatusChange();
    void usbDidPlunIn();
    void showSheetFirstLook(const QList<QImage> &rows);
    void loadPreviewFiles(const QStringList &names, bool across, bool stacked);
    void setBusyMark(bool busy);
    void watchDispatchEnd();
    void layoutPreview();
    bool printerConnected() const;
    void routeAlertsToDialog();
    void restoreAlerts();

    // Settings
    int m_printCount = 1;
    qint64 m_printRangeType = -1;
    bool m_readyPrint = false;
    quint64 m_maxPageIndex = 1;
    quint64 m_currentPageIndex = 1;
    bool m_isSheet = false;
    // The sheet a sheet label's preview shows, and how many it prints.
    quint64 m_sheetIndex = 1;
    quint64 m_sheetCount = 1;
    bool m_featuresOpen = false;
    bool m_settingsSaved = false;
    // Renderings and preview loads: only the newest is shown.
    quint64 m_renderGeneration = 0;
    quint64 m_loadTicket = 0;
    bool m_filesShown = false;

    mutable QImage m_previewSource;
    QSize m_previewSize;
    QStringList m_previewFiles;
    bool m_previewAcross = false;
    std::unique_ptr<PrintActionFlow> m_flow;

    // Controls
    QLineEdit *m_countTextFiled = nullptr;
    SLImageView *m_subBtn = nullptr;
    SLImageView *m_addBtn = nullptr;
    SLBaseView *m_printCountView = nullptr;
    SLImageView *m_rangeAllBtn = nullptr;
    SLImageView *m_currentBtn = nullptr;
    SLImageView *m_ontToNBtn = nullptr;
    SLBaseView *m_ontToNContentView = nullptr;
    QLineEdit *m_ontToNTextFiled = nullptr;
    QLabel *m_ontToNPlacolderLabel = nullptr;
    PrintHelpView *m_helpView = nullptr;
    MirrorImageBtn *m_mirrorSwitch = nullptr;
    MirrorImageBtn *m_verSwitch = nullptr;
    WdSwitch *m_oneByOneSwitch = nullptr;
    WdSwitch *m_antiColorSwitch = nullptr;
    QLabel *m_printQualityLabel = nullptr;
    SLDownMenuView *m_printQualityMenu = nullptr;
    QLabel *m_printDarknessLabel = nullptr;
    SLBaseView *m_printDarknessView = nullptr;
    SLDownMenuView *m_printDarknessMenu = nullptr;
    SLImageView *m_featureArrow = nullptr;
    QLabel *m_featureLink = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    PrinterButton *m_printBtn = nullptr;
    SLBaseView *m_previewContentView = nullptr;
    QWidget *m_contentImageV = nullptr;
    PrintPageNavigator *m_pageSelectedView = nullptr;
    QPointer<LoadingIndicator> m_indicator;
    QList<QWidget *> m_rows;
    // The print roads' warnings while the dialog is open: sheets on it.
    std::function<void(const QString &, const QString &, const QString &)> m_savedDispatchAlert;
    std::function<void(const QString &, const QString &)> m_savedSystemAlert;
    bool m_alertsRouted = false;
};
