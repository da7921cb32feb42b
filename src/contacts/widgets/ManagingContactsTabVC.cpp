/*
 * Builds the contacts manager dialog: a stacked widget holding the lists page (index 0), the
 * Google page (1) and the delete-confirmation page (2), with two flat tab titles laid over its
 * top. The current stack index is the only tab state, and colourTabs keeps the two titles' colours
 * in step with it. A delete request from the lists page switches to page 2, and the confirmation
 * page's callbacks return to page 0, running the deletion only on confirm. The constructor also
 * fills in a default alert hook on ManagingContactsTool when none is set. The destructor clears
 * the tool's references to this dialog's pages.
 */
#include "contacts/widgets/ManagingContactsTabVC.h"

#include "contacts/ManagingContactsTool.h"
#include "contacts/widgets/ContactsDialogs.h"
#include "contacts/widgets/GoogleContactsVC.h"
#include "contacts/widgets/ManagingContactsVC.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {
// The colour of the selected tab's title; the other title uses the theme's text colour.
const QString kSelectedTab = QStringLiteral("#67DCFF");

// Makes a flat 14 pt title button with a pointing-hand cursor; the caller places it.
QPushButton *tabButton(QWidget *parent, const QString &title, const char *name)
{
    auto *b = new QPushButton(title, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setPointSizeF(14);
    b->setFont(f);
    return b;
}
} // namespace

ManagingContactsTabVC::ManagingContactsTabVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ManagingContactsTabVC"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("管理联系人")));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("QDialog#ManagingContactsTabVC { background: %1; }").arg(Theme::ToolBar.name()));

    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(0, 0, kWidth, kHeight);
    m_listsPage = new ManagingContactsVC(m_pages);
    m_googlePage = new GoogleContactsVC(m_pages);
    m_deletePage = new DeleGroupTipsVC(m_pages);
    m_deletePage->setFixedSize(kWidth, kHeight);
    m_pages->addWidget(m_listsPage);
    m_pages->addWidget(m_googlePage);
    m_pages->addWidget(m_deletePage);

    // The tab titles lie over the pages' top, as a title bar of their own.
    m_listTextF = tabButton(this, DzLanguage::stringForKey(QStringLiteral("列表")), "listTextF");
    m_googleTextF = tabButton(this, DzLanguage::stringForKey(QStringLiteral("Google 通讯录")), "googleTextF");
    // Each width is the text's size hint plus 16 px of padding, and both titles with the 24 px gap
    // between them are centred. Example: with widths 60 and 120, left = (525 - 60 - 24 - 120) / 2
    // = 160, so the Google title starts at 244.
    const int listW = m_listTextF->sizeHint().width() + 16;
    const int googleW = m_googleTextF->sizeHint().width() + 16;
    const int left = (kWidth - listW - 24 - googleW) / 2;
    m_listTextF->setGeometry(left, 24, listW, 30);
    m_googleTextF->setGeometry(left + listW + 24, 24, googleW, 30);
    connect(m_listTextF, &QPushButton::clicked, this, &ManagingContactsTabVC::listAction);
    connect(m_googleTextF, &QPushButton::clicked, this, &ManagingContactsTabVC::googleAction);

    // Deleting a list first shows the confirmation page titled with the list's name, empty when
    // the list or its name is missing; nothing is deleted here.
    m_listsPage->setDelGroupCallBack([this](const ManagingContactsVC::List &list) {
        m_deletePage->setDeleTitle(list && list->groupName ? *list->groupName : QString());
        m_pages->setCurrentIndex(2);
    });
    // Only confirming runs the deletion, after going back to the lists page; cancelling just goes
    // back.
    m_deletePage->setMakeSureDelGroupCallBack([this] {
        m_pages->setCurrentIndex(0);
        m_listsPage->delAddressGroup();
    });
    m_deletePage->setCancleGroupCallBack([this] { m_pages->setCurrentIndex(0); });

    // The service's failures need someone to show them.
    if (!ManagingContactsTool::hooks().alert) {
        // An alert hook set elsewhere is kept. A missing one is filled with a window-less alert,
        // and the hooks are copied, changed and set back whole so the other hooks stay as they
        // were.
        ManagingContactsTool::Hooks hooks = ManagingContactsTool::hooks();
        hooks.alert = [](const QString &title, const QString &message, const QString &button) {
            COLUIHelper::col_showAlertForWindow(nullptr, title, message, button);
        };
        ManagingContactsTool::setHooks(hooks);
    }
    // Opens on the lists tab, with its title coloured as selected.
    m_pages->setCurrentIndex(0);
    colourTabs(true);
}

// The tool is a shared instance that outlives this dialog. It forgets a page only while that page
// is still the one it holds, so a later dialog's registration is left in place.
ManagingContactsTabVC::~ManagingContactsTabVC()
{
    auto &tool = ManagingContactsTool::shareInstance();
    if (tool.contactView() == m_listsPage)
        tool.setContactView(nullptr);
    if (tool.googleView() == m_googlePage)
        tool.setGoogleView(nullptr);
}

// Registers one factory under both names; each open creates a new dialog with the given parent.
void ManagingContactsTabVC::install()
{
    COLWindowHelper::registerWindow(QStringLiteral("ManagingContacts"), QStringLiteral("ManagingContactsTabVC"),
                                    [](QWidget *parent) { return static_cast<QDialog *>(new ManagingContactsTabVC(parent)); });
}

// True colours the lists title as selected and the Google title plain; false does the reverse.
void ManagingContactsTabVC::colourTabs(bool lists)
{
    const QString style = QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }");
    m_listTextF->setStyleSheet(style.arg(lists ? kSelectedTab : Theme::Text.name()));
    m_googleTextF->setStyleSheet(style.arg(lists ? Theme::Text.name() : kSelectedTab));
}

void ManagingContactsTabVC::listAction()
{
    colourTabs(true);
    m_pages->setCurrentIndex(0);
}

void ManagingContactsTabVC::googleAction()
{
    colourTabs(false);
    m_pages->setCurrentIndex(1);
}

// The stack index: 0 is the lists page, 1 the Google page, 2 the delete confirmation.
int ManagingContactsTabVC::selectedTabViewItemIndex() const { return m_pages->currentIndex(); }
