/*
 * Shared gtest fixture for the label-wizard tests. SetUp puts global singletons into a known
 * state: the menu helper's unit, device and network flags, the template network tool, and the
 * language. It also points the usage-tag recorder and the alert presenter at lambdas that append
 * to this fixture's events and alerts lists. TearDown removes those hooks and restores the delay
 * scale and language, so the next test starts from the same state.
 */
#pragma once

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/UsageTag.h"
#include "sheetlayout/widgets/MultiLineColumnVC.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Every wizard test: a fresh documents folder, English, millimetres, no
// printer, usage events and alerts collected, delays shortened.
class WizardTest : public ::testing::Test {
protected:
    // Lets the wizard's page animations finish.
    static void settle() { ASSERT_TRUE(UiTest::waitForAnimations()); }

    void SetUp() override
    {
        TestEnv::freshHome();
        setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setIsMmUnit(true);
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setIsNoNetWork(false);
        TemplateNetWorkTool::resetShared();
        TemplateNetWorkTool::setSelectedDeviceProvider({});
        MultiLineColumnVC::install(); // as the program's start does
        // The scale is process-wide, so TearDown puts it back to 1.
        AppDelay::setTimeScale(0.05);
        UsageTag::setDelayMs(0);
        // The lambda captures this, so TearDown must clear the recorder before the fixture is
        // destroyed.
        UsageTag::setRecorder([this](int tag) { events << tag; });
        COLUIHelper::setPresenter([this](const QString &title, const QString &message, const QString &button) {
            // Title, message and button are joined with '|' so one string comparison checks all
            // three parts of an alert.
            alerts << (title + QLatin1Char('|') + message + QLatin1Char('|') + button);
        });
    }
    void TearDown() override
    {
        // The hooks are cleared first because both lambdas point into this fixture.
        UsageTag::setRecorder({});
        COLUIHelper::setPresenter({});
        AppDelay::setTimeScale(1);
        MenuHelper::shared().setConnectDevice(nullptr);
        TemplateNetWorkTool::resetShared();
        setLanguage(QStringLiteral("en"));
    }
    // The menu helper and DzLanguage each hold a language, and both are set so that they stay in
    // step.
    static void setLanguage(const QString &code)
    {
        MenuHelper::shared().setAppLanguage(code);
        DzLanguage::setLanguage(code);
    }
    // An empty mode or invalid value leaves that property of the new Product as constructed.
    static std::shared_ptr<Product> printer(const QString &name, const QString &mode = {}, const QString &invalid = {})
    {
        auto p = std::make_shared<Product>();
        p->setProductName(name);
        if (!mode.isEmpty())
            p->setPrintingMode(mode);
        if (!invalid.isEmpty())
            p->setInvalidPrint(invalid);
        return p;
    }
    // Usage tags in the order the recorder received them; tests clear this list between steps.
    QList<int> events;
    QStringList alerts;
};
