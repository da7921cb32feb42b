#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class AppDelegate;
class HomePageVC;
class KVTabVC;
class MainWindow;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class WdLabel;
class WdLabelEditor;

// The menu bar of the main window: File, Edit, View and Help. Every item
// carries its own enabling rule, recomputed whenever the state it reads
// changes (tab selection, selection, undo history, focus, clipboard), when
// a menu opens and before a shortcut is matched, so a key press never runs
// a command the menu shows disabled. Check marks are checkable actions.
class MainMenu : public QObject {
    Q_OBJECT
public:
    enum Item {
        newsItem,
        openItem,
        saveItem,
        saveAsItem,
        importPDFItem,
        exportItem,
        Preferences,
        printItem,
        ExitItem,
        undoItem,
        redoItem,
        cutItem,
        copysItem,
        pasteItem,
        deleteObjectsItem,
        selectAllItem,
        ZoomInItem,
        zoomOutItem,
        fitToDesignAreaItem,
        percentageItem,
        ShowRulersItem,
        ShowGuidesItem,
        inchesItem,
        mmItem,
        newsLabelItem,
        designLabelsItem,
        userGuidesItem,
        feebackItem,
        aboutTabrinoItem,
        usingTutorialItem,
        importDataItem,
        firmwareUpdateItem,
        ItemCount
    };

    MainMenu(MainWindow *window, AppDelegate *delegate);
    ~MainMenu() override;

    QAction *action(Item item) const { return m_actions[item]; }
    QMenuBar *menuBar() const { return m_menuBar; }
    QMenu *FileMenu() const { return m_file; }
    QMenu *EditMenu() const { return m_edit; }
    QMenu *CheckMenu() const { return m_view; }
    QMenu *HelpMenu() const { return m_help; }

    // The Chinese text whose translation titles the item (empty for "100%"),
    // and its numeric tag (0 for none).
    static QString titleKey(Item item);
    static int tag(Item item);

    // Recomputes every rule and check mark now.
    void validateMenuItems();
    bool validateMenuItem(Item item) const;
    void reloadViewItem();

    // Window names of the windows the commands open.
    static constexpr const char *kPrintWindow = "PrintVC";
    static constexpr const char *kPreferencesWindow = "Preferences";
    static constexpr const char *kAboutWindow = "AboutVC";
    static constexpr const char *kTutorialWindow = "UsingTutorialVC";
    static constexpr const char *kFeedbackWindow = "FeebackVC";
    static constexpr const char *kImportDataWindow = "ImportExcelDataVC";
    static constexpr const char *kImportDataStoryboard = "Excel";
    static constexpr const char *kPdfImportWindow = "PDFStyleVC";
    static constexpr const char *kFirmwareWindow = "SLFirmwareUpdatePanelView";

    // ---- commands ----
    void newsAction();
    void openAction();
    void saveAction();
    void saveAsAction();
    void importPdfAction();
    // Renders every record and, after the save panel, writes one PDF page per
    // print image (off the main thread). The completion hears whether a file was written.
    void exportPdfAction();
    // Each page of the PDF is made of its files, one above the other.
    void saveWithPdf(const QList<QStringList> &imageNames);
    void preferencesAction();
    void printAction();
    void undoAction();
    void redoAction();
    void cutSelectedChildrenAction();
    void copySelectedChildrenAction();
    void pasteSelectedChildrenAction();
    void deleteSelectedChildrenAction();
    void selectedAllAction();
    void enLargeAction();
    void reduceAction();
    void autoResizeWH();
    void trueSizeAction();
    void displayIndictor();
    void displayGuideLine();
    void inchUnitAction();
    void mmUnitAction();
    void userGuideAction();
    void aboutTabrino();
    void usingTheTutorialUsing();
    void feebackAction();
    void importExcelAction();
    void firmwareUpdateAction();

signals:
    // An export finished: the file written, or empty when nothing was.
    void exportFinished(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setUpMenuItem();
    QAction *make(Item item, QMenu *menu, void (MainMenu::*command)());
    void scheduleValidation();
    void followCurrentPage();

    KVTabVC *tabs() const;
    HomePageVC *currentPage() const;
    WdLabel *label() const;
    WdLabelEditor *labelEditor() const;
    bool isStartPage() const;
    // The text field or text view being typed in, or null.
    QWidget *textFocus() const;
    QList<HomePageVC *> pages() const;

    QPointer<MainWindow> m_window;
    QPointer<AppDelegate> m_delegate;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_file = nullptr;
    QMenu *m_edit = nullptr;
    QMenu *m_view = nullptr;
    QMenu *m_help = nullptr;
    QMenu *m_rulers = nullptr;
    QMenu *m_units = nullptr;
    QMenu *m_helpContents = nullptr;
    QMenu *m_tips = nullptr;
    QAction *m_actions[ItemCount] = {};
    QPointer<QWidget> m_lastFocus;
    QPointer<HomePageVC> m_followedPage;
    QList<QPointer<QObject>> m_historyButtons;
    bool m_validationQueued = false;
    bool m_exporting = false;
};
