#pragma once

#include <QDialog>

class DeleGroupTipsVC;
class GoogleContactsVC;
class ManagingContactsVC;
class QPushButton;
class QStackedWidget;

// The contacts manager: a fixed-size modal window with two tab buttons,
// the lists and the Google contacts, over three pages; the third asks
// before a list is deleted and has no tab.
class ManagingContactsTabVC : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 525;
    static constexpr int kHeight = 570;

    explicit ManagingContactsTabVC(QWidget *parent = nullptr);
    ~ManagingContactsTabVC() override;

    // Makes the window openable by its name ("ManagingContacts" /
    // "ManagingContactsTabVC"), which also enables the address panel's button.
    static void install();

    void listAction();
    void googleAction();
    int selectedTabViewItemIndex() const;

    QPushButton *listTextF() const { return m_listTextF; }
    QPushButton *googleTextF() const { return m_googleTextF; }
    ManagingContactsVC *listsPage() const { return m_listsPage; }
    GoogleContactsVC *googlePage() const { return m_googlePage; }
    DeleGroupTipsVC *deletePage() const { return m_deletePage; }
    QStackedWidget *pages() const { return m_pages; }

private:
    void colourTabs(bool lists);

    QPushButton *m_listTextF;
    QPushButton *m_googleTextF;
    QStackedWidget *m_pages;
    ManagingContactsVC *m_listsPage;
    GoogleContactsVC *m_googlePage;
    DeleGroupTipsVC *m_deletePage;
};
