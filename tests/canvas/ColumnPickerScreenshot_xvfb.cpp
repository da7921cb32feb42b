// The data-column picker open on the canvas over a bound text, in English
// and German, with one column ticked and one empty in the shown record.
#include "CanvasFixture.h"

#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "datasource/widgets/ExcelMenuView.h"
#include "document/WdRect.h"
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

namespace {

class ColumnPickerScreenshot : public CanvasFixture {};

ExcelMenuView *shownPicker()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *picker = qobject_cast<ExcelMenuView *>(w); picker && picker->isVisible())
            return picker;
    return nullptr;
}

} // namespace

TEST_F(ColumnPickerScreenshot, OpenOverABoundText)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ExcelMenuView::install();
    QList<QStringList> rows;
    for (int r = 1; r <= 4; ++r)
        rows.append({QStringLiteral("Person %1").arg(r), QString(), QStringLiteral("555-10%1").arg(r),
                     QStringLiteral("Town %1").arg(r)});
    auto sheet = std::make_shared<DzExcel>();
    sheet->setSheetRows(rows);
    label->setExcel(sheet);
    label->checkMaxPage();
    SLText settings;
    auto text = std::static_pointer_cast<WdText>(label->createChild(0x20, &settings));
    text->setRect(WdRect::rectWithX(10, 10, 60, 12));
    text->setContentType(WdContentObject::Data);
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    text->setSelectedDataIndexs(QStringLiteral("1"));
    label->selectChild(text);
    label->jumpToPage(2, {}); // the text shows its column of record 2
    endEvent();

    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        UiTest::prepareScreenshot();
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        QWidget window;
        window.resize(900, 600);
        window.move(40, 40);
        auto *editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        editor->setGeometry(0, 0, 900, 600);
        editor->setLabel(label.get());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        editor->labelDrawView()->repaint();
        editor->labelView()->clickExcelButton(text.get());
        ExcelMenuView *picker = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (picker = shownPicker()) != nullptr; }, 5000));
        QListWidget *list = picker->tableView();
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(list->item(1)->text(), DzLanguage::stringForKey(QStringLiteral("列%1")).arg(2));
        UiTest::grabScreen(QStringLiteral("column-picker-%1.png").arg(QLatin1String(language)));
        EXPECT_EQ(UiTest::clippedTexts(picker), QStringList());
        EXPECT_EQ(UiTest::chineseTexts(picker), QStringList());
        picker->close();
    }
    DzLanguage::setLanguage(QStringLiteral("en"));
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
}
