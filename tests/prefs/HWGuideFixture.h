#pragma once

#include "app/AppFixture.h"
#include "document_window/HomePageVC.h"
#include "prefs/HWGuidePageManager.h"
#include "prefs/SLGuideVC.h"
#include <QFrame>

#include <QPushButton>

// The application on its start page with the guide at hand; the guide is
// shown by its own commands, not by a first start.
class HWGuideFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        guide().setShowRightBarCallBack(nullptr);
        guide().setDimissCallBack(nullptr);
    }
    void TearDown() override
    {
        guide().close();
        guide().setShowRightBarCallBack(nullptr);
        guide().setDimissCallBack(nullptr);
        settle();
        AppFixture::TearDown();
    }

    static HWGuidePageManager &guide() { return HWGuidePageManager::shared(); }
    // The covers that can be seen over the window.
    QList<HWGuideCoverView *> covers() const
    {
        QList<HWGuideCoverView *> shown;
        for (HWGuideCoverView *c : window->findChildren<HWGuideCoverView *>())
            if (c->isVisible())
                shown << c;
        return shown;
    }
    // The frame of a widget in the window's content.
    QRectF frameOf(QWidget *w) const
    {
        return QRectF(QRect(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size()));
    }
    // A document page, selected, its panels built and the guide's step shown.
    HomePageVC *openDocument()
    {
        tabs->createDefaultLabel();
        EXPECT_TRUE(UiTest::waitFor([&] { return tabs->currentHomeVC() && !tabs->isNewsPage(); }));
        settle();
        return tabs->currentHomeVC();
    }
    static void press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};
