#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>

class ImageButton;
class ProgressBar;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class SLBaseView;
class SLDownMenuView;
class SLImageView;
class TemplateNoVideoDataView;
class VideoListCell;
class VideoPlayer;
class VidoList;
class WdLoadingView;

// The tutorial-video window: a menu of the catalogue's video groups, the
// videos of the chosen group as picture rows, and a small player with a
// progress bar, play/pause, time, full screen and an end panel with replay
// and next. Without a cloud service or video groups it says there is
// nothing to show and asks the service for nothing.
class UsingTutorialVC : public QDialog {
    Q_OBJECT
public:
    // Makes the player for the surface's parent (the real one by default).
    using PlayerFactory = std::function<VideoPlayer *(QWidget *surfaceParent)>;

    explicit UsingTutorialVC(QWidget *parent = nullptr, PlayerFactory makePlayer = {});
    ~UsingTutorialVC() override;

    // Registers the window under the name the Help menu opens.
    static void install();
    static constexpr const char *kStoryboard = "UsingTutorialVC";
    static constexpr const char *kIdentifier = "UsingTutorialVC";
    static constexpr int kUsageEvent = 215;
    static constexpr int kRowHeight = 165;
    // The loading overlay goes at the latest this long after a time at zero.
    static constexpr int kOverlayTimeoutMs = 8000;

    // "mm:ss/mm:ss" of the elapsed and total whole seconds; hours are dropped.
    static QString getStringFromCMTime(qint64 elapsedMs, qint64 durationMs);
    // The query of a group's videos.
    static QVariantMap videoListParams(qint64 groupId);
    // Addresses the player and the cover loader may open.
    static bool isPlayableAddress(const QString &address);

    // ---- commands (buttons, rows, menu) ----
    void playAction();
    void rePlayAction();
    void nextAction();
    void fullScreenAction();
    void sliderValueChange(double value);
    // A click on a row; -1 (no row) changes nothing.
    void tableViewSelectionDidChange(int row);
    // A choice in the group menu, also of the group already shown.
    void chooseGroup(int index);
    void featchVideoListData();

    // ---- state ----
    const QList<std::shared_ptr<VidoList>> &videoListArray() const { return m_videoListArray; }
    std::shared_ptr<VidoList> currentVideoList() const { return m_currentVideoList; }
    qint64 currentGroupId() const { return m_currentGroupId; }
    bool hasGroups() const { return m_hasGroups; }
    bool isPlaying() const { return m_isPlaying; }
    bool isShouldReplyPlaying() const { return m_isShouldReplyPlaying; }
    bool isLoadingVideoInfo() const { return m_isLoadingVideoInfo; }
    bool isFullScreen() const { return m_isFullScreen; }
    VideoPlayer *player() const { return m_player; }

    // ---- views ----
    SLBaseView *leftView() const { return m_leftView; }
    SLDownMenuView *categoryMenuView() const { return m_categoryMenuView; }
    QListWidget *tableView() const { return m_tableView; }
    VideoListCell *cell(int row) const;
    TemplateNoVideoDataView *templateNoDataView() const { return m_templateNoDataView; }
    SLBaseView *videoContentView() const { return m_videoContentView; }
    SLImageView *coverImageV() const { return m_coverImageV; }
    SLBaseView *titleView() const { return m_titleView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ProgressBar *progressBarView() const { return m_progressBarView; }
    ImageButton *playBtn() const { return m_playBtn; }
    QLabel *timeTextF() const { return m_timeTextF; }
    ImageButton *fullScreenBtn() const { return m_fullScreenBtn; }
    SLBaseView *playEndView() const { return m_playEndView; }
    QPushButton *rePlayBtn() const { return m_rePlayBtn; }
    QPushButton *nextBtn() const { return m_nextBtn; }
    WdLoadingView *loadingView();
    bool isLoadingShown() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void setUpVideoView();
    void setUpNoGroupView();
    void buildContentAndTitle();
    void createControls();
    void createPlayer();
    void createTableView();
    void reloadTable();
    void layoutViews();
    void selectRow(int row, bool automatic);
    void loadItem(const std::shared_ptr<VidoList> &video, bool observeLoading);
    bool hasItem() const;
    void showLoading();
    void timeUpdate(qint64 ms);
    void loadingObserved();
    void playToEnd();
    void addPlayEndView();
    void removePlayEndView();
    void resetVideoStatus();
    void setPlayImage(const QString &name);
    std::shared_ptr<VidoList> getNextVideo();
    void willEnterFull();
    void willExitFull();
    void listReceived(const QVariant &reply);

    PlayerFactory m_makePlayer;
    QList<std::shared_ptr<VidoList>> m_videoListArray;
    std::shared_ptr<VidoList> m_currentVideoList;
    qint64 m_currentGroupId = 0;
    bool m_hasGroups = false;
    bool m_isPlaying = false;
    bool m_isShouldReplyPlaying = false;
    bool m_isLoadingVideoInfo = false;
    bool m_isFullScreen = false;
    bool m_observeLoading = false;
    // A picture of the current item has been shown.
    bool m_itemShown = false;
    // A later reply replaces an earlier one; older replies are dropped.
    quint64 m_fetchSerial = 0;

    VideoPlayer *m_player = nullptr;
    SLBaseView *m_leftView = nullptr;
    QWidget *m_menuHolder = nullptr;
    SLDownMenuView *m_categoryMenuView = nullptr;
    QListWidget *m_tableView = nullptr;
    TemplateNoVideoDataView *m_templateNoDataView = nullptr;
    SLBaseView *m_videoContentView = nullptr;
    QWidget *m_videoView = nullptr;
    SLImageView *m_coverImageV = nullptr;
    SLBaseView *m_titleView = nullptr;
    QLabel *m_titleLabel = nullptr;
    ProgressBar *m_progressBarView = nullptr;
    ImageButton *m_playBtn = nullptr;
    QLabel *m_timeTextF = nullptr;
    ImageButton *m_fullScreenBtn = nullptr;
    SLBaseView *m_playEndView = nullptr;
    QPushButton *m_rePlayBtn = nullptr;
    QPushButton *m_nextBtn = nullptr;
    QPointer<WdLoadingView> m_loadingView;
    QTimer *m_overlayTimer = nullptr;
};
