#pragma once

#include "new_label/CreateLabelBlock.h"
#include "new_label/RecentLabels.h"

#include <QWidget>
#include <functional>
#include <optional>

class IndexPageButton;
class NewLabelStarter;
class PreNextBtn;
class QLabel;
class RecentlyUsedView;
class SLDragView;

// The start page, first tab of the main window: the New, Open, Import PDF
// and Templates tiles, the grid of recently used labels with its management
// mode, and a drop area for label files. Every road ends in one of its
// blocks, which the tab controller answers.
class NewsLabelVC : public QWidget {
    Q_OBJECT
public:
    explicit NewsLabelVC(QWidget *parent = nullptr);
    ~NewsLabelVC() override;

    // The window the Import PDF tile opens.
    static inline const QString kPdfImportWindow = QStringLiteral("PDFStyleVC");

    void setCreateLabelCallBack(CreateLabelCallBack block);
    const CreateLabelCallBack &createLabelCallBack() const;
    void setOpenFilePathCallBack(std::function<void(const QString &)> b) { m_openFilePath = std::move(b); }
    void setOpenPanelCallBack(std::function<void()> b) { m_openPanel = std::move(b); }
    void setDragKvlCallBack(std::function<void(const QString &)> b) { m_dragKvl = std::move(b); }
    void setImportPdfCallBack(std::function<void()> b) { m_importPdf = std::move(b); }

    RecentlyUsedView *groupCollectionView() const { return m_grid; }
    SLDragView *dragView() const { return m_drag; }
    NewLabelStarter *starter() const { return m_starter; }
    // The shown records, built from the stored paths when none are held.
    const QList<RecentLabels::Record> &dataArr();
    const QList<RecentLabels::Record> &delPathArr() const { return m_del; }
    bool inMnagementStatus() const { return m_managing; }
    // A readable check is running.
    bool isChecking() const { return m_checking; }

    // Tiles.
    void newsAction();
    void openAction();
    void importAction();
    void systemLabelAction();
    void showCloudTemplate();
    // Management mode.
    void mnagementAction();
    void cancleAction();
    void delAction();
    // Recent list.
    void checkFileIsRemove();
    void openRecentAt(int row);
    // Tile visibility.
    void setUpHidenSystemLabel();
    void setUpHidenImportBtn();
    void change5ZL527Printer();

signals:
    // A check finished and the grid shows its result.
    void recentListChecked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    IndexPageButton *createBtnWithTitle(const QString &key, const char *name);
    PreNextBtn *createManagementButton(const QString &key, const char *name);
    void layoutPage();
    void reloadGrid();
    void updateManageButton();
    void removeRecord(const RecentLabels::Record &record);
    void setNewTileEnabled(bool enabled);
    void openWizard();
    void defaultLabel();

    SLDragView *m_drag;
    NewLabelStarter *m_starter;
    IndexPageButton *m_newBtn = nullptr;
    IndexPageButton *m_openBtn = nullptr;
    IndexPageButton *m_importBtn = nullptr;
    IndexPageButton *m_templateBtn = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    RecentlyUsedView *m_grid = nullptr;
    PreNextBtn *m_manageBtn = nullptr;
    PreNextBtn *m_cancelBtn = nullptr;
    PreNextBtn *m_delBtn = nullptr;

    std::optional<QList<RecentLabels::Record>> m_data;
    QList<RecentLabels::Record> m_del;
    bool m_managing = false;
    bool m_checking = false;
    quint64 m_checkRun = 0;
    int m_tileWidth = 0;

    std::function<void(const QString &)> m_openFilePath;
    std::function<void()> m_openPanel;
    std::function<void(const QString &)> m_dragKvl;
    std::function<void()> m_importPdf;
};
