#pragma once

#include "context/MenuHelper.h"
#include "sheetlayout/widgets/MultiLineActionTextView.h"
#include "sheetlayout/widgets/MultiLineColumnVC.h"
#include "sheetlayout/widgets/MultiLineColumnWindowVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QTest>
#include <gtest/gtest.h>

// Sheet-layout widgets in a fresh documents folder (no stored layout), in
// millimetres, with the page and the window installed as the program does.
class SheetPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setIsMmUnit(true);
        MultiLineColumnWindowVC::install();
    }
    void TearDown() override
    {
        MenuHelper::shared().setIsMmUnit(true);
        MenuHelper::shared().setEditLabel(nullptr);
        setLanguage(QStringLiteral("en"));
    }
    static void setLanguage(const QString &code)
    {
        MenuHelper::shared().setAppLanguage(code);
        DzLanguage::setLanguage(code);
    }
    // Types into a field as a user does: select all, then the keys.
    static void type(MultiLineActionTextView *field, const QString &text)
    {
        SLTextField *edit = field->inputTextFiled();
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        // Leaving the field ends the edit.
        emit edit->editingFinished();
    }
    static QString text(const MultiLineActionTextView *field) { return field->inputTextFiled()->text(); }
};
