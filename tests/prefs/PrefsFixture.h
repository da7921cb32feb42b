#pragma once

#include "app/AppFixture.h"
#include "context/DzCache.h"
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

    // The print defaults as "config.plist" holds them on disk (absent keys left out).
    static QVariantMap configFile()
    {
        DzCache store = WdConfigHelper::cache();
        QVariantMap values;
        for (const char *key : {"defaultCopies", "isMirror", "isVerMirror", "isOneByOne", "isAntiColor",
                                "defaultPrintQuality", "xxdefaultSystemDarkness"}) {
            const QVariant v = store.documentValueForKey(QString::fromLatin1(key), QVariant());
            if (v.isValid())
                values.insert(QString::fromLatin1(key), v);
        }
        return values;
    }

    QObject noticeOwner;
    int saveNotices = 0;
};
