#pragma once

#include "app/AppFixture.h"
#include "context/WdConfigHelper.h"
#include "panels/widgets/SLDownMenuView.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"
#include "prefs/PreferencesVC.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// The application with its menu; the Preferences window is opened from the
// menu and driven by `drive` while it runs modally.
class PrefsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        WdConfigHelper::resetForTesting();
        NotificationCenter::shared().addObserver(&noticeOwner, QString::fromLatin1(PreferencesVC::kSaveNotice),
                                                 [this](const Notification &) { ++saveNotices; });
    }

    // Runs the menu command; `drive` gets the open window once it shows.
    void openFromMenu(MainMenu::Item item, const std::function<void(PreferencesVC *)> &drive)
    {
        bool driven = false;
        auto *poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *vc = qobject_cast<PreferencesVC *>(w);
                if (vc && vc->isVisible() && !driven) {
                    driven = true;
                    poll->stop();
                    drive(vc);
                    // A window the drive left open is closed as by its close button.
                    if (vc->isVisible())
                        vc->reject();
                    return;
                }
            }
        });
        poll->start();
        menu->validateMenuItems();
        menu->action(item)->trigger();
        delete poll;
        ASSERT_TRUE(driven) << "the window did not open";
    }

    // "config.plist" as written on disk, nothing when it does not exist.
    static QVariantMap configFile()
    {
        return PropertyList::readFile(WdConfigHelper::configPath()).value_or(QVariant()).toMap();
    }

    QObject noticeOwner;
    int saveNotices = 0;
};
