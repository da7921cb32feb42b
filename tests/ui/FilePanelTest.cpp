// The open panels speak the interface language: their title, their button
// and the name of the filter that takes every kind they open.
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/DragDropImageView.h"
#include "ui/SLSavePanel.h"
#include "util/DzLanguage.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

TEST(FilePanel, OpenPanelIsInTheInterfaceLanguage)
{
    // A fresh home so no stored setting overrides the language set below.
    TestEnv::freshHome();
    struct Case {
        const char *language;
        const char *title;
        const char *button;
        const char *allFilter;
    };
    for (const Case &c : {Case{"de", "Datei wählen", "Öffnen", "Alle unterstützten Dateien (*.png *.jpg *.jpeg)"},
                          Case{"ja", "ファイルを選択", "開く", "サポートされているすべてのファイル (*.png *.jpg *.jpeg)"}}) {
        SCOPED_TRACE(c.language);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        DragDropImageView view;
        QString title, button;
        QStringList filters;
        // The callback runs once the dialog opened by chooseFile is modal. It records the title,
        // filters and Open button text, then rejects the dialog so chooseFile returns.
        UiTest::whenModal(&view, [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_TRUE(dialog);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                if (QPushButton *open = box->button(QDialogButtonBox::Open))
                    button = open->text();
            dialog->reject();
        });
        view.chooseFile();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(button, QString::fromUtf8(c.button));
        ASSERT_FALSE(filters.isEmpty());
        // The first filter must be the translated one that takes every kind, while the PNG filter
        // keeps its plain name.
        EXPECT_EQ(filters.first(), QString::fromUtf8(c.allFilter));
        EXPECT_TRUE(filters.contains(QStringLiteral("PNG (*.png)")));
    }
    // An empty language restores the default for later tests.
    DzLanguage::setLanguage(QString());
}
