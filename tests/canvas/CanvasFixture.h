#pragma once

#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A real label being edited, with its own undo history, and a record of
// the notifications the canvas posts.
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 100, 100, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        for (const char *name : {"DidRevicedSelectChildNotification", "SLDeselectAllChildrenNotic", "SLDeleteAllNotic",
                                 "SLReloadRowColumCountNotic", "WdjumpToPageNotic"}) {
            NotificationCenter::shared().addObserver(&owner, QString::fromLatin1(name),
                                                     [this](const Notification &n) {
                                                         posted.append(n.name);
                                                         postedObjects.append(n.object);
                                                     });
        }
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // The user event is over: what it registered is one undo step.
    void endEvent() { label->undoManagerMain()->endEvent(); }
    UndoManager &history() { return *label->undoManagerMain(); }

    std::unique_ptr<WdLabel> label;
    QObject owner;
    QStringList posted;
    QList<QObject *> postedObjects;
};
