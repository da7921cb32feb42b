/*
 * A tutorial-video dialog with a left column that holds a group menu and a list of videos, and a
 * player area with a title, a cover image, a progress bar, and play and full-screen buttons. The
 * constructor picks the video layout or the empty-state layout, depending on whether the online
 * service is configured and has groups. Choosing a group fetches that group's list, and
 * listReceived rebuilds the player and rows, then loads and auto-selects the first video. That
 * first video plays briefly as a preview (m_isLoadingVideoInfo) so its first picture and length
 * appear, and timeUpdate then rewinds and pauses it. Row clicks, the play button, clicks in the
 * player and the end-of-video overlay all go through selectRow, playAction, rePlayAction and
 * nextAction, which keep m_isPlaying, m_isShouldReplyPlaying and each row's playStatusType in step
 * before reloadTable repaints the rows.
 */
#include "prefs/UsingTutorialVC.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/GJEndpoints.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/VideoGroupList.h"
#include "cloud/VidoList.h"
#include "cloud/widgets/VideoListCell.h"
#include "new_label/EventTrack.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/SLDownMenuView.h"
#include "prefs/ProgressBar.h"
#include "prefs/VideoPlayer.h"
#include "ui/COLWindowHelper.h"
#include "ui/ImageButton.h"
#include "ui/SLBaseView.h"
#include "ui/SLImageView.h"
#include "ui/ViewExt.h"
#include "ui/WdLoadingView.h"
#include "util/ColorExt.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

namespace {
// Width of the left column, also used as the width of each row's size hint.
constexpr int kLeftWidth = 234;
// Left edge of the title and player areas, leaving a 12 px gap after the 234 px column.
constexpr int kContentX = 246;
// Title bar height in normal mode; in full screen the title bar collapses to zero height.
constexpr int kTitleHeight = 60;
// Reply cap passed to each list request: 4 * 1024 * 1024 = 4,194,304 bytes.
constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;

// Creates a named child view with a solid background parsed from a hex colour; the dialog's
// coloured panels are made this way.
SLBaseView *colouredView(QWidget *parent, const char *hex, const char *name)
{
    auto *v = new SLBaseView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setLayerBackground(Color::colorWithHex(QString::fromLatin1(hex)));
    return v;
}

// An absent text yields an empty string instead of a dereference.
QString recordText(const CloudRecord::Text &t)
{
    return t ? *t : QString();
}

// Builds a button for the end-of-video overlay from a translated key, with 12 pt text: the primary
// one is filled blue, the other is a white outline on a transparent background.
QPushButton *endButton(const QString &key, bool primary, QWidget *parent)
{
    auto *b = new QPushButton(DzLanguage::stringForKey(key), parent);
    QFont font = b->font();
    font.setPointSizeF(12);
    b->setFont(font);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(primary ? QStringLiteral("QPushButton { border: none; border-radius: 2px; padding: 0px 8px;"
                                              " color: #FFFFFF; background: #0486FE; }")
                             : QStringLiteral("QPushButton { border: 1px solid #FFFFFF; border-radius: 3px;"
                                              " padding: 0px 8px; color: #FFFFFF; background: transparent; }"));
    return b;
}
} // namespace

// Registers a factory under the storyboard and identifier constants, so the window helper can
// create this dialog by name; each call of the factory makes a new dialog with the given parent.
void UsingTutorialVC::install()
{
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboard), QString::fromLatin1(kIdentifier),
                                    [](QWidget *parent) -> QDialog * { return new UsingTutorialVC(parent); });
}

// Formats mm:ss/mm:ss from milliseconds, dropping hours and clamping negatives to zero. Example:
// 3,725,000 ms of 4,000,000 gives e = 3725 s, so 02:05, and t = 4000 s, so 06:40, giving
// "02:05/06:40".
QString UsingTutorialVC::getStringFromCMTime(qint64 elapsedMs, qint64 durationMs)
{
    const qint64 e = std::max<qint64>(0, elapsedMs / 1000);
    const qint64 t = std::max<qint64>(0, durationMs / 1000);
    return QString::asprintf("%02lld:%02lld/%02lld:%02lld", (e % 3600) / 60, e % 60, (t % 3600) / 60, t % 60);
}

QVariantMap UsingTutorialVC::videoListParams(qint64 groupId)
{
    // Page 1 with a limit of 9999 asks for the whole group in one reply.
    QVariantMap params{{QStringLiteral("groupId"), groupId},
                       {QStringLiteral("page"), 1},
                       {QStringLiteral("limit"), 9999}};
    // platformId is sent only when one is stored and it is not a JSON null; langId is sent as a
    // number when positive and as an empty string otherwise.
    const QVariant platform = CloudParams::storedPlatformId();
    if (platform.isValid() && !CloudJson::isNull(platform))
        params.insert(QStringLiteral("platformId"), platform);
    const qint64 lang = TemplateNetWorkTool::shared().langId();
    params.insert(QStringLiteral("langId"), lang > 0 ? QVariant(lang) : QVariant(QString()));
    return params;
}

bool UsingTutorialVC::isPlayableAddress(const QString &address)
{
    // Blank or whitespace-only addresses are refused before any parsing; the rest must parse in
    // strict mode and pass CloudSettings::isAcceptableUrl.
    if (address.trimmed().isEmpty())
        return false;
    return CloudSettings::isAcceptableUrl(QUrl(address, QUrl::StrictMode));
}

UsingTutorialVC::UsingTutorialVC(QWidget *parent, PlayerFactory makePlayer)
    : QDialog(parent), m_makePlayer(std::move(makePlayer))
{
    setObjectName(QStringLiteral("UsingTutorialVC"));
    // With no factory given, a VideoMediaPlayer is used; the factory is called again each time
    // createPlayer runs.
    if (!m_makePlayer)
        m_makePlayer = [](QWidget *surfaceParent) -> VideoPlayer * { return new VideoMediaPlayer(surfaceParent); };
    resize(1050, 513);
    setMinimumSize(700, 342);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Color::colorWithHex(QStringLiteral("#32323A")));
    setPalette(pal);
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("教程视频")));

    // Single-shot timer that showLoading starts with kOverlayTimeoutMs; when it fires it dismisses
    // the loading overlay.
    m_overlayTimer = new QTimer(this);
    m_overlayTimer->setSingleShot(true);
    // Whatever the player reports, the overlay does not stay.
    connect(m_overlayTimer, &QTimer::timeout, this, [this] {
        if (m_loadingView)
            m_loadingView->dismiss();
    });

    m_leftView = colouredView(this, "#3F3F47", "leftView");
    // The groups are checked only here; featchVideoListData does nothing while m_hasGroups is
    // false.
    m_hasGroups = CloudSettings::isConfigured() && !TemplateNetWorkTool::shared().videoGroupListArray().isEmpty();
    if (m_hasGroups)
        setUpVideoView();
    else
        setUpNoGroupView();
    // Runs after either setup, because which views exist decides what gets laid out.
    layoutViews();
}

UsingTutorialVC::~UsingTutorialVC()
{
    // The player goes before the views it reports to.
    delete m_player;
    m_player = nullptr;
    // The loading view is created without a parent in loadingView, so it is deleted explicitly;
    // data() is null when none was made, which makes the delete a no-op.
    delete m_loadingView.data();
}

void UsingTutorialVC::buildContentAndTitle()
{
    // Player area and title bar are shared by both layouts; the event filter on the content view
    // lets a click anywhere in it toggle playback.
    m_videoContentView = colouredView(this, "#484852", "videoContentView");
    m_videoContentView->installEventFilter(this);
    m_videoView = new QWidget(m_videoContentView);
    m_videoView->setObjectName(QStringLiteral("videoView"));
    m_coverImageV = new SLImageView(m_videoContentView);
    m_coverImageV->setObjectName(QStringLiteral("coverImageV"));
    m_coverImageV->setFocusPolicy(Qt::NoFocus);
    m_titleView = colouredView(this, "#3A3A42", "titleView");
    m_titleLabel = TextField::createTextFiled(m_titleView);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleLabel->font();
    font.setPointSizeF(14);
    m_titleLabel->setFont(font);
}

void UsingTutorialVC::setUpVideoView()
{
    // Fills the category menu from the cached group list and skips null groups; the first kept
    // entry's id becomes m_currentGroupId, or 0 when none is kept.
    m_menuHolder = new QWidget(m_leftView);
    m_menuHolder->setObjectName(QStringLiteral("menuHolder"));
    QList<SLDownMenuView::Entry> entries;
    for (const auto &group : TemplateNetWorkTool::shared().videoGroupListArray()) {
        if (!group)
            continue;
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(recordText(group->groupName));
        entry->setGroupId(group->idField);
        // entries is empty only while the first kept group is added, so only that entry starts
        // selected.
        entry->setIsSelected(entries.isEmpty());
        entries.append(entry);
    }
    const QString firstName = entries.isEmpty() ? QString() : entries.first()->titleStr();
    m_currentGroupId = entries.isEmpty() ? 0 : entries.first()->groupId();
    m_categoryMenuView = new SLDownMenuView(entries, firstName, false, m_menuHolder);
    m_categoryMenuView->setObjectName(QStringLiteral("categoryMenuView"));
    // Picking a menu row switches the group and refetches its list.
    m_categoryMenuView->setSelectedCallBack([this](const SLDownMenuView::Entry &entry) {
        if (!entry)
            return;
        m_currentGroupId = entry->groupId();
        featchVideoListData();
    });

    // The controls, the player and the list must exist before featchVideoListData, because
    // listReceived uses them.
    buildContentAndTitle();
    createControls();
    createPlayer();
    createTableView();
    m_coverImageV->setImageName(QStringLiteral("video_bg"));
    featchVideoListData();
}

void UsingTutorialVC::setUpNoGroupView()
{
    // The empty-state layout builds no controls, player or list; later methods test m_player,
    // m_progressBarView, m_playBtn and m_tableView before using them.
    m_templateNoDataView = new TemplateNoVideoDataView(m_leftView);
    buildContentAndTitle();
    m_coverImageV->setImageName(QStringLiteral("video"));
    // Offline the videos have no source, and the title says so.
    m_titleLabel->setText(DzLanguage::stringForKey(CloudSettings::isConfigured() ? QStringLiteral("暂无数据")
                                                                                 : QStringLiteral("教程视频需要配置在线服务")));
}

void UsingTutorialVC::createControls()
{
    // Dragging the bar calls sliderValueChange with a fraction that is clamped there to 0..1.
    m_progressBarView = new ProgressBar(m_videoContentView);
    m_progressBarView->setTrackColor(Color::colorWithHex(QStringLiteral("#FFFFFF"), 0.5));
    m_progressBarView->setBarColor(Color::colorWithHex(QStringLiteral("#67DCFF")));
    m_progressBarView->setBarThickness(4.5);
    m_progressBarView->setProgressValue(0);
    m_progressBarView->setSliderValueChangeCallBack([this](double v) { sliderValueChange(v); });

    m_playBtn = new ImageButton(m_videoContentView);
    m_playBtn->setObjectName(QStringLiteral("playBtn"));
    m_playBtn->setImageName(QStringLiteral("播放"));
    connect(m_playBtn, &ImageButton::clicked, this, &UsingTutorialVC::playAction);

    m_timeTextF = TextField::createTextFiled(m_videoContentView);
    m_timeTextF->setObjectName(QStringLiteral("timeTextF"));
    QFont font = m_timeTextF->font();
    font.setPointSizeF(10.5);
    m_timeTextF->setFont(font);
    m_timeTextF->setText(QStringLiteral("00:00/00:00"));

    m_fullScreenBtn = new ImageButton(m_videoContentView);
    m_fullScreenBtn->setObjectName(QStringLiteral("fullScreenBtn"));
    m_fullScreenBtn->setImageName(QStringLiteral("全屏"));
    connect(m_fullScreenBtn, &ImageButton::clicked, this, &UsingTutorialVC::fullScreenAction);
}

void UsingTutorialVC::createPlayer()
{
    // Play state and button image are reset because a new player starts with no position.
    m_isPlaying = false;
    setPlayImage(QStringLiteral("播放"));
    // Deleting the old player also removes its signal connections to this dialog.
    if (m_player)
        delete m_player;
    m_player = m_makePlayer(m_videoView);
    m_itemShown = false;
    // The surface is hidden until timeUpdate sees a nonzero position, and it is mouse-transparent
    // so clicks reach the content view's event filter.
    if (QWidget *surface = m_player->videoSurface()) {
        surface->setGeometry(m_videoView->rect());
        surface->hide();
        surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(m_player, &VideoPlayer::timeChanged, this, &UsingTutorialVC::timeUpdate);
    connect(m_player, &VideoPlayer::playedToEnd, this, &UsingTutorialVC::playToEnd);
    connect(m_player, &VideoPlayer::loadingObserved, this, &UsingTutorialVC::loadingObserved);
}

void UsingTutorialVC::createTableView()
{
    // The list draws no selection of its own; selection lives in each video's isSelected flag and
    // the cells show it. A click reports only the row number.
    m_tableView = new QListWidget(m_leftView);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setStyleSheet(QStringLiteral("QListWidget { background: #3F3F47; border: none; border-radius: 3px; }"
                                              " QListWidget::item { padding: 0px; margin: 0px; }"));
    connect(m_tableView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { tableViewSelectionDidChange(m_tableView->row(item)); });
    // An empty-state view shares the left column; listReceived shows it when a group has no
    // videos.
    m_templateNoDataView = new TemplateNoVideoDataView(m_leftView);
    m_templateNoDataView->hide();
}

VideoListCell *UsingTutorialVC::cell(int row) const
{
    // Returns null for a missing table, for a row out of range, or for an item whose widget is not
    // a VideoListCell.
    if (!m_tableView || row < 0 || row >= m_tableView->count())
        return nullptr;
    return qobject_cast<VideoListCell *>(m_tableView->itemWidget(m_tableView->item(row)));
}

void UsingTutorialVC::reloadTable()
{
    if (!m_tableView)
        return;
    // Compares object pointers in order, not their content, so a fetch that yields new objects
    // forces a full rebuild.
    bool same = m_tableView->count() == m_videoListArray.size();
    for (int i = 0; same && i < m_videoListArray.size(); ++i)
        same = cell(i) && cell(i)->list() == m_videoListArray.at(i);
    if (same) {
        // The same rows: only their marks change.
        for (int i = 0; i < m_videoListArray.size(); ++i)
            cell(i)->setList(m_videoListArray.at(i));
        return;
    }
    // Rows differ: every item and cell is made again from m_videoListArray.
    m_tableView->clear();
    for (const auto &video : m_videoListArray) {
        auto *item = new QListWidgetItem(m_tableView);
        item->setSizeHint(QSize(kLeftWidth, kRowHeight));
        // Created without a parent; setItemWidget places it in the list.
        auto *row = new VideoListCell;
        row->setFocusPolicy(Qt::NoFocus);
        row->setList(video);
        m_tableView->setItemWidget(item, row);
    }
}

void UsingTutorialVC::layoutViews()
{
    // Everything is placed from the dialog size. Example at 1050 x 513, normal mode: the title is
    // at x 246, 804 px wide and 60 high; the player is 804 x 453.
    const int W = width();
    const int H = height();
    m_leftView->setGeometry(0, 0, kLeftWidth, H);
    if (m_menuHolder)
        m_menuHolder->setGeometry(12, 12, 210, 24);
    if (m_categoryMenuView)
        m_categoryMenuView->setGeometry(0, 0, m_isFullScreen ? 0 : 210, m_isFullScreen ? 0 : 24);
    if (m_tableView)
        m_tableView->setGeometry(0, 48, kLeftWidth, std::max(0, H - 69));
    if (m_templateNoDataView)
        m_templateNoDataView->setGeometry(0, 45, kLeftWidth, std::max(0, H - 45));

    // In full screen the player fills the whole dialog and is raised above the left column; the
    // title bar keeps its x but gets zero height.
    if (m_isFullScreen) {
        m_titleView->setGeometry(kContentX, 0, std::max(0, W - kContentX), 0);
        m_videoContentView->setGeometry(0, 0, W, H);
        m_videoContentView->raise();
    } else {
        m_titleView->setGeometry(kContentX, 0, std::max(0, W - kContentX), kTitleHeight);
        m_videoContentView->setGeometry(kContentX, kTitleHeight, std::max(0, W - kContentX),
                                        std::max(0, H - kTitleHeight));
    }
    m_titleLabel->setGeometry(12, 0, std::max(0, m_titleView->width() - 24), m_titleView->height());

    const int w = m_videoContentView->width();
    const int h = m_videoContentView->height();
    m_videoView->setGeometry(0, 0, w, h);
    m_coverImageV->setGeometry(0, 0, w, h);
    if (m_player && m_player->videoSurface())
        m_player->videoSurface()->setGeometry(m_videoView->rect());
    if (!m_progressBarView)
        return;
    // In full screen the bar and buttons sit 30 px higher. Example: with h = 453 in normal mode,
    // the bar is at y 405 and the buttons at y 428 (427.5 rounded).
    const double lift = m_isFullScreen ? 30 : 0;
    m_progressBarView->setGeometry(0, qRound(h - 48 - lift), w, 15);
    const int buttonY = qRound(h - 25.5 - lift);
    m_playBtn->setGeometry(18, buttonY, 18, 18);
    m_fullScreenBtn->setGeometry(w - 36, buttonY, 18, 18);
    m_timeTextF->adjustSize();
    // Time text starts at x 47 (36 + 11.25 rounded), after the play button, and is centred
    // vertically on the 18 px button row.
    m_timeTextF->move(qRound(36 + 11.25), buttonY + (18 - m_timeTextF->height()) / 2);
    if (m_playEndView) {
        m_playEndView->setGeometry(0, 0, w, h);
        // The two buttons sit as a pair around the middle of the player.
        for (QPushButton *b : {m_rePlayBtn, m_nextBtn}) {
            // Each width is the text advance plus 20, but at least 72 px; replay sits 30 px above
            // the centre and next 6 px below it, each 24 px tall, which leaves 6 px between them.
            const int bw = std::max(72, QFontMetrics(b->font()).horizontalAdvance(b->text()) + 20);
            b->setGeometry((w - bw) / 2, b == m_rePlayBtn ? h / 2 - 30 : h / 2 + 6, bw, 24);
        }
    }
}

void UsingTutorialVC::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutViews();
}

void UsingTutorialVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as a restore, skip the focus clear, the title
    // refresh and the usage event.
    if (event->spontaneous())
        return;
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("教程视频")));
    EventTrack::shared().saveEventWithTagId(kUsageEvent);
}

void UsingTutorialVC::done(int result)
{
    // Every way of closing goes through here. Full screen is left first, then the overlay and its
    // timer stop, then the player is paused and deleted so its signals cannot reach the closing
    // dialog.
    if (m_isFullScreen) {
        willExitFull();
        showNormal();
    }
    m_overlayTimer->stop();
    if (m_loadingView)
        m_loadingView->dismiss();
    if (m_player) {
        m_player->pause();
        delete m_player;
        m_player = nullptr;
    }
    QDialog::done(result);
}

void UsingTutorialVC::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves full screen before it closes the window.
    if (event->key() == Qt::Key_Escape && m_isFullScreen) {
        fullScreenAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool UsingTutorialVC::eventFilter(QObject *watched, QEvent *event)
{
    // A click in the player that no control takes plays or pauses.
    if (watched == m_videoContentView && event->type() == QEvent::MouseButtonPress && m_playBtn) {
        playAction();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

WdLoadingView *UsingTutorialVC::loadingView()
{
    // Created on first use without a parent and given the current full-screen mode;
    // showinVideoView places it over the player.
    if (!m_loadingView) {
        m_loadingView = new WdLoadingView;
        m_loadingView->setIsFullScreen(m_isFullScreen);
    }
    return m_loadingView;
}

bool UsingTutorialVC::isLoadingShown() const
{
    // Counts as shown only while it is attached to the player area and not hidden.
    return m_loadingView && m_loadingView->parentWidget() == m_videoContentView && !m_loadingView->isHidden();
}

void UsingTutorialVC::showLoading()
{
    // With no item there is nothing to wait for, so no overlay; the timer caps how long the
    // overlay stays.
    if (!hasItem())
        return;
    loadingView()->showinVideoView(m_videoContentView);
    m_overlayTimer->start(kOverlayTimeoutMs);
}

bool UsingTutorialVC::hasItem() const
{
    return m_player && m_player->hasItem();
}

void UsingTutorialVC::setPlayImage(const QString &name)
{
    if (m_playBtn)
        m_playBtn->setImageName(name);
}

void UsingTutorialVC::chooseGroup(int index)
{
    if (!m_categoryMenuView)
        return;
    // The menu's rows exist once it has been opened.
    if (!m_categoryMenuView->isSelected())
        m_categoryMenuView->downbtn();
    m_categoryMenuView->chooseRow(index);
}

void UsingTutorialVC::featchVideoListData()
{
    if (!m_hasGroups)
        return;
    // A loaded video is rewound and paused so it does not keep playing while the new list is
    // requested.
    if (hasItem()) {
        QPointer<UsingTutorialVC> self(this);
        m_player->seek(0, [self] {
            if (!self || !self->m_player)
                return;
            self->m_player->pause();
            self->setPlayImage(QStringLiteral("播放"));
        });
    }
    auto request = std::make_shared<OperateVideoListRequest>();
    request->setParam(videoListParams(m_currentGroupId));
    request->setMaxReplyBytes(kMaxReplyBytes);
    // Each fetch takes a new serial, and the callback compares it with the latest one.
    const quint64 serial = ++m_fetchSerial;
    QPointer<UsingTutorialVC> self(this);
    request->startWithCompletedBlock([self, serial](const std::shared_ptr<GJBaseRequest> &r) {
        // A window closed meanwhile, or a later choice, takes no old reply.
        if (!self || serial != self->m_fetchSerial)
            return;
        self->listReceived(r->responseObject());
    });
}

void UsingTutorialVC::listReceived(const QVariant &reply)
{
    // Failed replies are ignored, and so are replies that arrive after done has deleted the
    // player.
    if (!CloudJson::isSuccess(reply) || !m_player)
        return;
    QList<std::shared_ptr<VidoList>> videos;
    for (const QVariant &record : CloudJson::dataList(reply, true)) {
        const QVariantMap map = CloudJson::object(record);
        // A record that names no video is no row of the list.
        if (!CloudJson::text(map, QStringLiteral("operateVideo")))
            continue;
        if (auto video = VidoList::initWithDictionary(map))
            videos.append(video);
    }
    // The old source and the end overlay are cleared, and the replay flag and progress are reset,
    // before the two cases split.
    m_videoListArray = videos;
    m_player->setSource(QUrl());
    removePlayEndView();
    m_isShouldReplyPlaying = false;
    m_progressBarView->setProgressValue(0);
    if (!m_videoListArray.isEmpty()) {
        // createPlayer replaces the player and resets play state; layoutViews then sizes the new
        // surface.
        createPlayer();
        layoutViews();
        m_currentVideoList = m_videoListArray.first();
        m_titleLabel->setText(recordText(m_currentVideoList->operateVideoName));
        m_coverImageV->setImageName(QStringLiteral("video_bg"));
        m_coverImageV->show();
        loadItem(m_currentVideoList, true);
        showLoading();
        sliderValueChange(0);
        m_templateNoDataView->hide();
        // The automatic selection starts the first video's preview play in selectRow.
        selectRow(0, true);
    } else {
        m_currentVideoList = nullptr;
        m_coverImageV->setImageName(QStringLiteral("video_bg"));
        m_coverImageV->show();
        m_templateNoDataView->show();
        m_titleLabel->setText(DzLanguage::stringForKey(QStringLiteral("暂无数据")));
        m_timeTextF->setText(QStringLiteral("00:00/00:00"));
        m_timeTextF->adjustSize();
        m_overlayTimer->stop();
        if (m_loadingView)
            m_loadingView->dismiss();
    }
    // Runs for both branches; an empty list clears every row.
    reloadTable();
}

void UsingTutorialVC::loadItem(const std::shared_ptr<VidoList> &video, bool observeLoading)
{
    // observeLoading decides whether later loadingObserved signals may show the overlay.
    m_observeLoading = observeLoading;
    m_itemShown = false;
    // Cover stays until timeUpdate reports a nonzero position.
    if (QWidget *surface = m_player->videoSurface())
        surface->hide();
    m_coverImageV->show();
    const QString address = recordText(video->operateVideo);
    // Only addresses we trust reach the player; another leaves no item.
    m_player->setSource(isPlayableAddress(address) ? QUrl(address) : QUrl());
}

void UsingTutorialVC::tableViewSelectionDidChange(int row)
{
    selectRow(row, false);
}

void UsingTutorialVC::selectRow(int row, bool automatic)
{
    // No row chosen: the loaded video and the list stay as they are.
    if (!m_player || row < 0 || row >= m_videoListArray.size())
        return;
    // automatic is true only for the preview after a fetch, where the video plays until its first
    // picture. A user's click instead toggles play on the chosen row.
    m_isLoadingVideoInfo = automatic;
    for (int i = 0; i < m_videoListArray.size(); ++i)
        m_videoListArray.at(i)->isSelected = i == row;
    const auto chosen = m_videoListArray.at(row);
    // Clicking the row already loaded does not reload it; it only toggles play below.
    if (chosen != m_currentVideoList) {
        m_currentVideoList = chosen;
        m_titleLabel->setText(recordText(chosen->operateVideoName));
        loadItem(chosen, true);
        showLoading();
    }
    if (m_isLoadingVideoInfo) {
        // Forced true so that timeUpdate, after the preview branch of playAction, sees a playing
        // video and rewinds it on its first picture; every row then shows as stopped.
        m_isPlaying = true;
        playAction();
        for (const auto &video : m_videoListArray)
            video->playStatusType = 0;
    } else {
        for (const auto &video : m_videoListArray) {
            if (video != m_currentVideoList) {
                video->playStatusType = 0;
                continue;
            }
            // 0 plays, 1 pauses, 2 replays: playAction turns the flag back.
            m_isPlaying = video->playStatusType == 1;
            video->playStatusType = video->playStatusType == 1 ? 0 : 1;
        }
        playAction();
        // A refused address leaves no item, so playAction did nothing and the row goes back to
        // stopped.
        if (!hasItem() && m_currentVideoList)
            m_currentVideoList->playStatusType = 0;
    }
    reloadTable();
}

void UsingTutorialVC::playAction()
{
    if (!hasItem())
        return;
    // The flag is flipped first; then the pending replay, the preview, or the old flag picks the
    // branch.
    const bool wasPlaying = m_isPlaying;
    m_isPlaying = !m_isPlaying;
    if (m_isShouldReplyPlaying) {
        rePlayAction();
    } else if (m_isLoadingVideoInfo) {
        // Plays so that the first picture and the length load, while the
        // button still offers to play.
        m_player->play();
        setPlayImage(QStringLiteral("播放"));
        m_isPlaying = true;
    } else if (wasPlaying) {
        m_player->pause();
        setPlayImage(QStringLiteral("播放"));
        // Pausing also ends the overlay and its timer, since nothing is awaited any more.
        m_overlayTimer->stop();
        if (m_loadingView)
            m_loadingView->dismiss();
    } else {
        m_player->play();
        setPlayImage(QStringLiteral("暂停"));
    }
    // Mirrors the outcome into the current row's status; the replay branch runs it again inside
    // rePlayAction.
    resetVideoStatus();
}

void UsingTutorialVC::rePlayAction()
{
    if (!hasItem())
        return;
    QPointer<UsingTutorialVC> self(this);
    // Play starts only once the seek completes; the guard skips it if the dialog or player is gone
    // by then.
    m_player->seek(0, [self] {
        if (self && self->m_player)
            self->m_player->play();
    });
    m_isShouldReplyPlaying = false;
    m_isPlaying = true;
    setPlayImage(QStringLiteral("暂停"));
    removePlayEndView();
    resetVideoStatus();
}

void UsingTutorialVC::resetVideoStatus()
{
    // Skipped during the preview, so its brief play never marks a row as playing.
    if (m_isLoadingVideoInfo || !m_currentVideoList)
        return;
    // 2 when a replay is pending, 1 while playing, 0 otherwise.
    m_currentVideoList->playStatusType = m_isShouldReplyPlaying ? 2 : m_isPlaying ? 1 : 0;
    reloadTable();
}

void UsingTutorialVC::timeUpdate(qint64 ms)
{
    if (!m_player)
        return;
    const qint64 d = m_player->duration();
    // Nothing is shown until the duration is known. Progress is position / duration, e.g. 30,000
    // of 120,000 ms gives 0.25.
    if (d <= 0)
        return;
    m_progressBarView->setProgressValue(double(m_player->position()) / double(d));
    QWidget *surface = m_player->videoSurface();
    // Position 0 before any shown frame means the video has not started: the cover stays and, if
    // it is meant to play, so does the overlay.
    if (ms == 0 && !m_itemShown) {
        m_timeTextF->setText(QStringLiteral("00:00/00:00"));
        m_timeTextF->adjustSize();
        if (surface)
            surface->hide();
        m_coverImageV->show();
        if (m_isPlaying)
            showLoading();
        return;
    }
    // From the first nonzero position the surface replaces the cover, and later zero positions no
    // longer bring the cover back.
    m_itemShown = true;
    m_timeTextF->setText(getStringFromCMTime(ms, d));
    m_timeTextF->adjustSize();
    if (surface)
        surface->show();
    m_coverImageV->hide();
    // A playing video has clearly loaded, so the overlay and its timer are ended.
    if (!m_isPlaying)
        return;
    m_overlayTimer->stop();
    if (m_loadingView)
        m_loadingView->dismiss();
    if (m_isLoadingVideoInfo) {
        // The first picture is there: back to the start, paused.
        setPlayImage(QStringLiteral("播放"));
        m_isPlaying = false;
        m_isLoadingVideoInfo = false;
        QPointer<UsingTutorialVC> self(this);
        m_player->seek(0, [self] {
            if (!self || !self->m_player)
                return;
            self->m_player->pause();
            if (self->m_loadingView)
                self->m_loadingView->dismiss();
        });
    }
}

void UsingTutorialVC::loadingObserved()
{
    // A paused video waits for nobody: the overlay would only cover the
    // controls the user wants to reach.
    if (m_observeLoading && m_isPlaying)
        showLoading();
}

void UsingTutorialVC::playToEnd()
{
    if (!hasItem())
        return;
    m_player->pause();
    // The row gets status 2 through resetVideoStatus, and the overlay offers replay and next.
    setPlayImage(QStringLiteral("重新播放-大"));
    m_isShouldReplyPlaying = true;
    addPlayEndView();
    resetVideoStatus();
}

void UsingTutorialVC::addPlayEndView()
{
    // Built once; a second end while it exists changes nothing.
    if (m_playEndView)
        return;
    m_playEndView = colouredView(m_videoContentView, "#000000", "playEndView");
    m_playEndView->setLayerBackground(Color::colorWithHex(QStringLiteral("#000000"), 0.5));
    m_rePlayBtn = endButton(QStringLiteral("重新播放"), true, m_playEndView);
    m_rePlayBtn->setObjectName(QStringLiteral("rePlayBtn"));
    connect(m_rePlayBtn, &QPushButton::clicked, this, &UsingTutorialVC::rePlayAction);
    m_nextBtn = endButton(QStringLiteral("下一个"), false, m_playEndView);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    connect(m_nextBtn, &QPushButton::clicked, this, &UsingTutorialVC::nextAction);
    layoutViews();
    // Under the bar and the buttons, so they stay usable.
    m_playEndView->stackUnder(m_progressBarView);
    m_playEndView->show();
}

void UsingTutorialVC::removePlayEndView()
{
    if (!m_playEndView)
        return;
    m_playEndView->hide();
    // deleteLater, because this runs from the replay button's own click, inside the overlay being
    // removed.
    m_playEndView->deleteLater();
    m_playEndView = nullptr;
    // The button pointers are cleared so layoutViews skips them.
    m_rePlayBtn = nullptr;
    m_nextBtn = nullptr;
}

std::shared_ptr<VidoList> UsingTutorialVC::getNextVideo()
{
    if (m_videoListArray.isEmpty())
        return nullptr;
    // Finds the current video by id, resets its status and returns the one after it, wrapping
    // round. Example: with three videos and the third current, value(3, first) returns the first.
    for (int i = 0; i < m_videoListArray.size(); ++i) {
        if (m_currentVideoList && m_videoListArray.at(i)->idField == m_currentVideoList->idField) {
            m_videoListArray.at(i)->playStatusType = 0;
            return m_videoListArray.value(i + 1, m_videoListArray.first());
        }
    }
    // The loaded video is no longer listed: start the list again.
    return m_videoListArray.first();
}

void UsingTutorialVC::nextAction()
{
    if (!m_player)
        return;
    const auto next = getNextVideo();
    if (!next)
        return;
    // Unlike selectRow, the next row is marked here directly, and loadItem gets false so
    // loadingObserved shows no overlay.
    for (const auto &video : m_videoListArray) {
        video->isSelected = video == next;
        if (video != next)
            video->playStatusType = 0;
    }
    m_currentVideoList = next;
    next->playStatusType = 1;
    m_titleLabel->setText(recordText(next->operateVideoName));
    m_isShouldReplyPlaying = false;
    loadItem(next, false);
    removePlayEndView();
    if (!hasItem()) {
        // An address we refuse: nothing plays and the row shows so.
        m_isPlaying = false;
        setPlayImage(QStringLiteral("播放"));
        next->playStatusType = 0;
        reloadTable();
        return;
    }
    QPointer<UsingTutorialVC> self(this);
    m_player->seek(0, [self] {
        if (self && self->m_player)
            self->m_player->play();
    });
    // Set before the seek completes, so the button and the row already show playing.
    m_isPlaying = true;
    setPlayImage(QStringLiteral("暂停"));
    resetVideoStatus();
}

void UsingTutorialVC::sliderValueChange(double value)
{
    if (!hasItem())
        return;
    const qint64 d = m_player->duration();
    if (d <= 0)
        return;
    // Example: 0.5 of 240,000 ms seeks to 120,000 ms; values outside 0..1 are clamped first.
    m_player->seek(qRound64(std::clamp(value, 0.0, 1.0) * double(d)));
}

void UsingTutorialVC::fullScreenAction()
{
    // A null bar means the empty-state layout, which has no full-screen button.
    if (!m_progressBarView)
        return;
    if (m_isFullScreen) {
        willExitFull();
        showNormal();
    } else {
        willEnterFull();
        showFullScreen();
    }
    layoutViews();
}

void UsingTutorialVC::willEnterFull()
{
    // The flag is set before layout so the full-screen geometry applies; loadingView() makes the
    // overlay if needed so its mode matches before it is dismissed.
    m_isFullScreen = true;
    m_titleLabel->hide();
    m_fullScreenBtn->setImageName(QStringLiteral("取消全屏"));
    loadingView()->setIsFullScreen(true);
    m_loadingView->dismiss();
    layoutViews();
}

void UsingTutorialVC::willExitFull()
{
    // Clears the flag and restores the title and button image; layoutViews brings back the normal
    // geometry.
    m_isFullScreen = false;
    m_titleLabel->show();
    m_fullScreenBtn->setImageName(QStringLiteral("全屏"));
    loadingView()->setIsFullScreen(false);
    layoutViews();
}
