#pragma once

#include "document_window/HomePageVC.h"

#include <QByteArray>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class PdfDoc;

class KVPaperInfo;
class KVTabBarView;
class QStackedWidget;
class NewsLabelVC;
class WDMultiLineColumnInfo;

// Content of the main window: the tab bar over the start page and one
// document page per open label. It hands the selected page to the app
// context, names and creates new documents and opens files into tabs.
class KVTabVC : public QWidget {
    Q_OBJECT
public:
    explicit KVTabVC(QWidget *parent = nullptr);
    ~KVTabVC() override;

    KVTabBarView *tabBarView() const { return m_tabBar; }
    NewsLabelVC *newsLabelVC() const { return m_startPage; }
    QStackedWidget *tabView() const { return m_stack; }
    const QStringList &fileNameArray() const { return m_fileNames; }
    const QStringList &recentlyUseFileNameArray() const { return m_recentNames; }
    HomePageVC *currentHomeVC() const { return m_currentHomeVC; }
    bool isNewsPage() const { return m_isNewsPage; }
    // Document page of tab k (k >= 1); null for the start tab or out of range.
    HomePageVC *pageAt(int tab) const;
    int documentCount() const { return int(m_fileNames.size()); }

    QWidget *kvWindow() const { return m_kvWindow; }
    void setKvWindow(QWidget *window);
    void setDesignLabelTipsCallBack(std::function<void()> b) { m_designTips = std::move(b); }

    // Next free "新建标签" name from the candidate.
    QString checkFileName(const QString &candidate);
    void createNewLabelBy(const QString &name, const QString &sizeName, double labelW, double labelH,
                          qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal, const QString &fileName,
                          const std::shared_ptr<WDMultiLineColumnInfo> &info,
                          const std::shared_ptr<KVPaperInfo> &paperInfo);
    // "Custom Label" at the preferred size.
    void createDefaultLabel();
    void showNewsKvl();
    // Sets the start page's blocks (create, open path, open panel, drop).
    void dealnewsLabelVCCallBack();
    void showCloudTemplate();
    void setUpHomeVCCallBack(HomePageVC *page);
    void autoShowNewbieGuide();

    // Opening a file: a base name already open only selects its tab, else a
    // new tab loads it; an unreadable file leaves no tab. True when shown,
    // or, for a file over kBackgroundOpenBytes, when its reading started: it
    // is read and parsed off the window's thread under a progress panel and
    // its tab follows. `opened` gets the new tab's page once it is there.
    static constexpr qint64 kBackgroundOpenBytes = 2 * 1024 * 1024;
    // `failed` (optional) is told instead of an alert when the file cannot be opened.
    using OpenFailed = std::function<void(const QString &path, const QString &reason)>;
    bool openDocument(const QString &path, bool isTemplate = false,
                      std::function<void(HomePageVC *)> opened = {}, OpenFailed failed = {});
    // Whether a file is being read in the background.
    bool isOpeningDocument() const { return !m_opening.isEmpty(); }
    void openFilePanel();
    // Closes a document tab after the save check; false when it stays.
    bool closeTab(int tab);

    // ---- files from the desktop, the Open panel and the save check ----
    // A file handed over by the desktop (argv, a second start): opened 0.5 s
    // later, one after another; a ".pdf" is not opened this way. One flood of
    // files (handed over until none has come for kFloodQuietMs after the
    // last was opened) takes at most kMaxOpensAtOnce; further ones are not
    // taken. Files that could not be opened (or taken) are told in one alert,
    // with their list, once the waiting ones are done; those that fail while
    // it shows, in the next.
    static constexpr int kMaxOpensAtOnce = 20;
    static constexpr int kFloodQuietMs = 2000;
    static constexpr int kMaxListedFailures = 10;
    void applicationOpenFile(const QString &path);
    // Files of a flood that were not taken before the tabs were there.
    void refuseOpens(int count);
    int pendingOpenCount() const { return int(m_pendingOpens.size()); }
    // A new tab whose label pages through the PDF file. The file is read and
    // checked off the window's thread under a progress panel; a file that
    // cannot be used gets a warning saying why and no tab. `done` (optional)
    // learns whether the tab came.
    void showPdfByLabelName(const QString &name, double labelW, double labelH, qint64 masksToBoundsType,
                            qint64 gapType, bool isPrintHorizontal, quint64 orientation, const QString &pdfPath,
                            std::function<void(bool)> done = {});
    // A new tab whose label pages through an opened document (the merged
    // files of PDF import), one record per page, or without a document
    // through the pictures `contents` names (labels cut from the pages);
    // the paper description is applied as for any new label. False when no
    // label could be made.
    bool showPdfByLabelName(const QString &name, double labelW, double labelH, qint64 masksToBoundsType,
                            qint64 gapType, bool isPrintHorizontal, quint64 orientation,
                            const std::shared_ptr<PdfDoc> &document, const QStringList &contents,
                            const std::shared_ptr<KVPaperInfo> &paperInfo);
    // Asks about every document with unsaved changes, in tab order, each
    // with its tab selected and its name shown: Save saves it (a failed or
    // cancelled save stops the check), Don't Save skips only it, Cancel
    // stops. The completion runs once no document is left to ask about.
    void checkLabelNeedSave(std::function<void()> completion);
    // The first document page (tab order) that needs saving, or null.
    HomePageVC *getNeedSaveVC() const;
    // Drops the display names of open documents that are not recent labels.
    void setUpChangeName();
    void delChanegNamebyFilePath(const QString &fileName);
    // The name a document tab shows.
    QString displayNameOf(int tab) const;

signals:
    void selectedTabChanged(int index);

private:
    struct PdfTabRequest {
        QString name;
        double labelW = 0;
        double labelH = 0;
        qint64 masksToBoundsType = 0;
        qint64 gapType = 0;
        bool isPrintHorizontal = false;
        quint64 orientation = 0;
        QString pdfPath;
        QStringList contents; // empty: the file itself
        std::shared_ptr<KVPaperInfo> paperInfo;
    };
    bool openPdfTab(const PdfTabRequest &request, const std::shared_ptr<PdfDoc> &document);
    // A new label takes the paper description of its size (null: a custom size).
    static void applyPaperInfo(WdLabel *label, const std::shared_ptr<KVPaperInfo> &paperInfo);
    void selectTab(int index);
    void reorder(int from, int to);
    void rename(int index, const QString &text);
    HomePageVC *addPage(const QString &name);
    void removePage(int tab);
    QString baseNameOf(const QString &path) const;
    // Opens a label file and records it among the recent labels once it has
    // a new tab (not an already open one).
    void openAndRegister(const QString &path);
    void openInBackground(const QString &path, bool isTemplate, std::function<void(HomePageVC *)> opened,
                          OpenFailed failed);
    // The next file from the desktop, then the next after a turn of the loop.
    void scheduleNextOpen();
    void openNextPending();
    void gatherFailedOpen(const QString &path, const QString &reason);
    void reportFailedOpens();
    // Adds the tab of a page that has read its label.
    void addOpenedPage(HomePageVC *page, const QString &name);
    // Records a file opened from outside among the recent labels with its cover.
    void registerOpenedFile(HomePageVC *page, const QString &path);
    void runSaveCheck(std::shared_ptr<QList<QPointer<HomePageVC>>> skipped, std::function<void()> completion);

    KVTabBarView *m_tabBar;
    QStackedWidget *m_stack;
    NewsLabelVC *m_startPage;
    QList<HomePageVC *> m_pages;
    QStringList m_fileNames;
    QStringList m_recentNames;
    QSet<QString> m_reserved;
    QSet<QString> m_opening; // base names read in the background now
    QPointer<HomePageVC> m_currentHomeVC;
    QPointer<QWidget> m_kvWindow;
    bool m_guidePending = false; // the editor guide awaits its turn
    QStringList m_pendingOpens;   // files from the desktop not yet opened
    bool m_openScheduled = false;
    QList<std::pair<QString, QString>> m_failedOpens; // file name, reason
    int m_refusedOpens = 0;       // over kMaxOpensAtOnce
    int m_floodTaken = 0;         // files taken in this flood
    quint64 m_floodTurn = 0;      // a file handed over, or the flood's end looked at
    bool m_reportingFailures = false;
    bool m_isNewsPage = false;
    std::function<void()> m_designTips;
};
