/*
 * Builds the picture picker dialog. The constructor calls featchData, which builds the view at
 * once when offline, or else asks for the cloud group list and builds it in the reply. setUpView
 * makes the strip titles (clip art, then one per cloud group) and the favourites page; other pages
 * are made on first use by selectGroupTab. Each page's selection updates the OK button, and OK
 * closes the dialog and then posts "SLInsertLogoNotic" with the chosen image name.
 */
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
    // The factory makes a new dialog with the given parent on each call.
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) -> QDialog * { return new LogoTabVC(parent); });
}

LogoTabVC::LogoTabVC(QWidget *parent)
    : PickerDialog(DzLanguage::stringForKey(QStringLiteral("图标")), QStringLiteral("picture"), parent)
{
    setObjectName(QString::fromLatin1(kStoryboardID));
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
    // The QPointer drops a reply that comes after the dialog is gone, and the tab-bar check keeps
    // a second reply from building the view twice.
    QPointer<LogoTabVC> self(this);
    MaterialNetWorkTool::shared().fetchPCMaterialGroupListDataWithLangId(
        TemplateNetWorkTool::shared().langId(), [self] {
            if (self && !self->m_tabBarView)
                self->setUpView();
        });
}

void LogoTabVC::setUpView()
{
    // Strip entry 0 is clip art (tab 1), and group i is entry i + 1 (tab 2 + i). Null groups and
    // missing names still get an empty title, which keeps positions in line with
    // firstMaterialGroupArray.
    QStringList titles{DzLanguage::stringForKey(QStringLiteral("剪贴画"))};
    for (const auto &group : MaterialNetWorkTool::shared().firstMaterialGroupArray())
        titles << (group ? group->materialGroupName.value_or(QString()) : QString());
    // Offline only the clip art is in the strip: the reason shows under it.
    if (!MaterialNetWorkTool::isAvailable())
        showOfflineNote();
    // The strip reports tab numbers; favourites is added next, so it becomes tab 0.
    makeTabBar(titles, [this](int t) { selectGroupTab(t); });
    auto *favourites = new FavoriteVC();
    favourites->setObjectName(QStringLiteral("favoriteTab"));
    addChild(favourites);
    reloadBottomBtn();
}

void LogoTabVC::addChild(LogoVC *child)
{
    keepClearOfOfflineNote(child, child->groupCollectionView());
    // Each selection change updates OK, and a double-click's pictureChosen takes the OK path.
    child->setSelectedCallBack([this] { reloadBottomBtn(); });
    connect(child, &LogoVC::pictureChosen, this, &LogoTabVC::clickDoneBtn);
    m_tabView->addWidget(child);
}

void LogoTabVC::selectGroupTab(int t)
{
    const auto &groups = MaterialNetWorkTool::shared().firstMaterialGroupArray();
    // Pages are made in order up to t, so each stack index matches its tab number. Clicking tab 4
    // with only favourites present makes clip art (1), then groups 0, 1 and 2 (2–4). If the groups
    // run out first, the loop stops.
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
    // When pages stopped short of t, the shown tab does not change.
    if (t < childCount())
        selectTab(t);
    reloadBottomBtn();
}

LogoVC *LogoTabVC::childAt(int index) const
{
    // Null for an index with no page or a page that is not a LogoVC.
    return qobject_cast<LogoVC *>(m_tabView->widget(index));
}

void LogoTabVC::reloadBottomBtn()
{
    const LogoVC *shown = childAt(selectedTabIndex());
    // Disabled when no page is shown or the shown page has no selection.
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
    // Set on every way out: OK, the close button and the close event.
    m_ended = true;
    done(QDialog::Accepted);
    // Posted after done(), so the picker is closed when the page receives the name.
    NotificationCenter::shared().post(QStringLiteral("SLInsertLogoNotic"), nullptr, {{QStringLiteral("name"), name}});
}

void LogoTabVC::clickCloseBtn()
{
    m_ended = true;
    PickerDialog::clickCloseBtn();
}

void LogoTabVC::closeEvent(QCloseEvent *event)
{
    m_ended = true;
    QDialog::closeEvent(event);
}
