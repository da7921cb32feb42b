#include "materials/widgets/LogoTabVC.h"

#include "cloud/TemplateNetWorkTool.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/LogoTabBarView.h"
#include "materials/widgets/LogoVC.h"
#include "platform/NotificationCenter.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStackedWidget>

void LogoTabVC::install()
{
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) -> QDialog * { return new LogoTabVC(parent); });
}

LogoTabVC::LogoTabVC(QWidget *parent)
    : QDialog(parent)
    , m_tabView(new QStackedWidget(this))
    , m_doneBtn(new PreNextBtn(this))
    , m_closeBtn(new PreNextBtn(this))
{
    setObjectName(QString::fromLatin1(kStoryboardID));
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("图标")));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);

    m_tabView->setObjectName(QStringLiteral("pictureTabs"));
    m_tabView->setGeometry(0, kBarHeight, kWidth, kHeight - kBarHeight);

    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    const QString cancel = DzLanguage::stringForKey(QStringLiteral("取消"));
    const int w = int(std::ceil(std::max(52.5, SLBaseView::getSubViewWidthWithStrArray({cancel, ok}, 12) + 16)));
    m_doneBtn->setObjectName(QStringLiteral("pictureOk"));
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setTitle(ok);
    m_doneBtn->setEnable(false);
    m_doneBtn->setGeometry(kWidth - 24 - w, kHeight - 24 - 24, w, 24);
    m_doneBtn->layer().cornerRadius = 12;
    m_closeBtn->setObjectName(QStringLiteral("pictureCancel"));
    m_closeBtn->setTitle(cancel);
    m_closeBtn->setEnable(true);
    m_closeBtn->setGeometry(m_doneBtn->x() - 12 - w, m_doneBtn->y(), w, 24);
    m_closeBtn->layer().cornerRadius = 12;
    for (PreNextBtn *b : {m_doneBtn, m_closeBtn})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(m_doneBtn, &PreNextBtn::clicked, this, &LogoTabVC::clickDoneBtn);
    connect(m_closeBtn, &PreNextBtn::clicked, this, &LogoTabVC::clickCloseBtn);
    m_doneBtn->raise();
    m_closeBtn->raise();

    featchData();
}

LogoTabVC::~LogoTabVC() = default;

void LogoTabVC::featchData()
{
    // Without a cloud service the picker shows what it has at once and
    // sends nothing.
    if (!MaterialNetWorkTool::isAvailable()) {
        setUpView();
        return;
    }
    QPointer<LogoTabVC> self(this);
    MaterialNetWorkTool::shared().fetchPCMaterialGroupListDataWithLangId(
        TemplateNetWorkTool::shared().langId(), [self] {
            if (self && !self->m_tabBarView)
                self->setUpView();
        });
}

void LogoTabVC::setUpView()
{
    QStringList titles{DzLanguage::stringForKey(QStringLiteral("剪贴画"))};
    for (const auto &group : MaterialNetWorkTool::shared().firstMaterialGroupArray())
        titles << (group ? group->materialGroupName.value_or(QString()) : QString());
    const QString note = MaterialNetWorkTool::isAvailable() ? QString() : MaterialNetWorkTool::unavailableNote();
    m_tabBarView = new LogoTabBarView(QRect(0, 0, kWidth, kBarHeight), titles, note, this);
    m_tabBarView->setClickFavoriteCallBack([this] {
        selectTab(0);
        reloadBottomBtn();
    });
    m_tabBarView->setSelectedIndexCallBack([this](int t) { selectGroupTab(t); });
    m_tabBarView->show();
    auto *favourites = new FavoriteVC();
    favourites->setObjectName(QStringLiteral("favoriteTab"));
    addChild(favourites);
    reloadBottomBtn();
}

void LogoTabVC::addChild(LogoVC *child)
{
    child->setSelectedCallBack([this] { reloadBottomBtn(); });
    connect(child, &LogoVC::pictureChosen, this, &LogoTabVC::clickDoneBtn);
    m_tabView->addWidget(child);
}

void LogoTabVC::selectGroupTab(int t)
{
    const auto &groups = MaterialNetWorkTool::shared().firstMaterialGroupArray();
    while (childCount() <= t) {
        const int next = childCount();
        if (next == 1) {
            auto *clipArt = new ClipArtGroupVC();
            clipArt->setObjectName(QStringLiteral("clipArtTab"));
            addChild(clipArt);
            continue;
        }
        const int group = next - 2;
        if (group >= groups.size())
            break;
        auto *tab = new LogoVC();
        tab->setObjectName(QStringLiteral("groupTab%1").arg(group));
        tab->setGroup(groups.at(group));
        addChild(tab);
    }
    if (t < childCount())
        selectTab(t);
    reloadBottomBtn();
}

void LogoTabVC::selectTab(int index)
{
    if (index >= 0 && index < childCount())
        m_tabView->setCurrentIndex(index);
}

int LogoTabVC::childCount() const
{
    return m_tabView->count();
}

LogoVC *LogoTabVC::childAt(int index) const
{
    return qobject_cast<LogoVC *>(m_tabView->widget(index));
}

int LogoTabVC::selectedTabIndex() const
{
    return m_tabView->currentIndex();
}

void LogoTabVC::reloadBottomBtn()
{
    const LogoVC *shown = childAt(selectedTabIndex());
    m_doneBtn->setEnable(shown && shown->currentSelectedModel());
}

void LogoTabVC::clickDoneBtn()
{
    // The button reports presses while disabled too.
    if (!m_doneBtn->enable())
        return;
    const LogoVC *shown = childAt(selectedTabIndex());
    if (!shown || !shown->currentSelectedModel())
        return;
    const QString name = shown->currentSelectedModel()->imageName();
    // Only names the page can resolve leave the picker.
    if (LogoModel::imageKindOf(name) == LogoModel::ImageKind::Refused)
        return;
    m_ended = true;
    done(QDialog::Accepted);
    NotificationCenter::shared().post(QStringLiteral("SLInsertLogoNotic"), nullptr, {{QStringLiteral("name"), name}});
}

void LogoTabVC::clickCloseBtn()
{
    m_ended = true;
    done(QDialog::Rejected);
}

void LogoTabVC::closeEvent(QCloseEvent *event)
{
    m_ended = true;
    QDialog::closeEvent(event);
}
