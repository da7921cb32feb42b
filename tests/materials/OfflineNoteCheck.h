#pragma once

#include "materials/MaterialNetWorkTool.h"
#include "materials/widgets/LogoTabBarView.h"
#include "materials/widgets/PickerDialog.h"

#include <QLabel>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

// The offline reason as both pickers show it: a line of its own under the
// strip, across the window in the size of its other texts, read whole, clear
// of the tab's pieces below it.
inline void expectOfflineNoteClearOf(PickerDialog *picker, const QList<QWidget *> &pieces)
{
    QLabel *note = picker->offlineNote();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), MaterialNetWorkTool::unavailableNote());
    EXPECT_GE(note->font().pointSizeF(), 10.5);
    EXPECT_GE(note->y(), picker->tabBarView()->geometry().bottom());
    EXPECT_EQ(note->width(), PickerDialog::kWidth - 48);
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    for (QWidget *piece : pieces) {
        const QRect at(piece->mapTo(picker, QPoint()), piece->size());
        EXPECT_FALSE(note->geometry().intersects(at)) << piece->metaObject()->className();
        EXPECT_GE(at.height(), 24) << piece->metaObject()->className();
    }
}
