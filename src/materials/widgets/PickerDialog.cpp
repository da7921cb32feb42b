#include "materials/widgets/PickerDialog.h"

#include "materials/widgets/LogoTabBarView.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QStackedWidget>
#include <cmath>

PickerDialog::PickerDialog(const QString &title, const QString &names, QWidget *parent)
    : QDialog(parent)
    , m_tabView(new QStackedWidget(this))
    , m_doneBtn(new PreNextBtn(this))
    , m_closeBtn(new PreNextBtn(this))
{
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);

    m_tabView->setObjectName(names + QStringLiteral("Tabs"));
    m_tabView->setGeometry(0, kBarHeight, kWidth, kHeight - kBarHeight);

    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    const QString cancel = DzLanguage::stringForKey(QStringLiteral("取消"));
    const int w = int(std::ceil(std::max(52.5, SLBaseView::getSubViewWidthWithStrArray({cancel, ok}, 12) + 16)));
    m_doneBtn->setObjectName(names + QStringLiteral("Ok"));
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setTitle(ok);
    m_doneBtn->setEnable(false);
    m_doneBtn->setGeometry(kWidth - 24 - w, kHeight - 24 - 24, w, 24);
    m_doneBtn->layer().cornerRadius = 12;
    m_closeBtn->setObjectName(names + QStringLiteral("Cancel"));
    m_closeBtn->setTitle(cancel);
    m_closeBtn->setEnable(true);
    m_closeBtn->setGeometry(m_doneBtn->x() - 12 - w, m_doneBtn->y(), w, 24);
    m_closeBtn->layer().cornerRadius = 12;
    for (PreNextBtn *b : {m_doneBtn, m_closeBtn})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(m_doneBtn, &PreNextBtn::clicked, this, [this] { clickDoneBtn(); });
    connect(m_closeBtn, &PreNextBtn::clicked, this, [this] { clickCloseBtn(); });
    m_doneBtn->raise();
    m_closeBtn->raise();
}

void PickerDialog::clickCloseBtn()
{
    done(QDialog::Rejected);
}

int PickerDialog::childCount() const
{
    return m_tabView->count();
}

int PickerDialog::selectedTabIndex() const
{
    return m_tabView->currentIndex();
}

void PickerDialog::selectTab(int index)
{
    if (index >= 0 && index < childCount())
        m_tabView->setCurrentIndex(index);
}

void PickerDialog::makeTabBar(const QStringList &titles, const QString &note, std::function<void(int)> selectGroup)
{
    m_tabBarView = new LogoTabBarView(QRect(0, 0, kWidth, kBarHeight), titles, note, this);
    m_tabBarView->setClickFavoriteCallBack([this] {
        selectTab(0);
        reloadBottomBtn();
    });
    m_tabBarView->setSelectedIndexCallBack(std::move(selectGroup));
    m_tabBarView->show();
}
