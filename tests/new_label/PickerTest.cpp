/*
 * Tests drive the label picker window against the fixture's fake cloud server. They cover preset
 * sizes, template groups and downloads, orientation switches, failed downloads, the J27 catalogue,
 * network alerts and offline texts. Each picker test opens a window with openPicker and a product
 * key, waits on asynchronous loads with UiTest::waitFor, then checks the page, the server's
 * request log and the fixture's events and alerts lists. The create callback must be set through
 * recorder before next is pressed or nextAction is called, or the optional Call stays empty. The
 * WizardTest cases build the name menu, unit picker, gallery cells and group menu as standalone
 * widgets.
 */
#include "PickerFixture.h"

#include "cloud/UserAnalysisTool.h"

#include <cmath>

TEST_F(PickerTest, SizesArriveAndABlankLabelIsReadyWithoutAClick)
{
    // No wait follows, so openPicker must return with the size list loaded and the page no longer
    // loading.
    auto window = openPicker("D1");
    SystemLabelVC *page = window->systemLabelVC();
    ASSERT_TRUE(page->labelSizeList());
    // Without any click the page already holds size 3 and a blank upright template (direction 0),
    // which is enough for next to work.
    EXPECT_EQ(page->labelSizeList()->sizeId, 3);
    ASSERT_TRUE(page->templateRecord());
    EXPECT_EQ(page->templateRecord()->templateDirection, 0);
    EXPECT_FALSE(page->view()->isLoading());
    // The sizes request must carry the product's own id as its productId query value.
    const auto sizes = server->requestsTo(QStringLiteral("/api-v1.0/tabrino/tagManagement/sizeList"));
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.first().query.value("productId"), QString::number(product("D1")->productId()));
    std::optional<Call> call;
    window->setCreateLabelCallBack(recorder(call));
    // Setting the type to 1 first proves that pressing next writes 0 rather than leaving the field
    // as it was.
    UserAnalysisTool::shared().sizeRecordModel().type = 1;
    QTest::mouseClick(window->nextBtn(), Qt::LeftButton);
    ASSERT_TRUE(call);
    // The usage record's size type says a preset size was taken.
    EXPECT_EQ(UserAnalysisTool::shared().sizeRecordModel().type, 0);
    EXPECT_EQ(call->name, "Shipping");
    // The name carries the inch form, while the width and height arrive in millimetres (50 by 30).
    EXPECT_EQ(call->sizeName, "1.97in*1.18in");
    EXPECT_EQ(call->w, 50.0);
    EXPECT_EQ(call->h, 30.0);
    EXPECT_EQ(call->shape, 0);
    EXPECT_EQ(call->gap, 0);
    EXPECT_FALSE(call->horizontal);
    EXPECT_TRUE(call->fileName.isEmpty());
    EXPECT_EQ(call->paper->showDisplayMm(), "50x30");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The shared TemplateNetWorkTool reads a black gap height of 3 after the picker has been
    // accepted.
    EXPECT_DOUBLE_EQ(TemplateNetWorkTool::shared().cloudBlackGapHeight(), 3);
}

TEST_F(PickerTest, ATemplateIsDownloadedOnceAndOpensByItsName)
{
    auto window = openPicker("D1");
    SystemLabelView *picker = window->systemLabelVC()->view();
    TemplateSideMenuView *groups = picker->templateSideMenuView();
    // The list has three rows: the fixed blank row plus the two groups. Row 1 is therefore the
    // first group.
    ASSERT_TRUE(UiTest::waitFor([&] { return groups->tableView()->count() == 3; }, 5000));
    QListWidget *list = groups->tableView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(window->nextBtn()->enable()); // a group pick clears the choice
    TemplateGalleryView *gallery = picker->groupCollectionView();
    // Both conditions are awaited because the gallery fills only after the group's template
    // request has answered.
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateData() && gallery->count() == 1; }, 5000));
    TemplateCollectionItem *cell = gallery->cellAt(0);
    EXPECT_EQ(*cell->record()->templateName, "T1");
    // A record that is not editable gets this badge; the gallery cell test below shows the same
    // rule.
    EXPECT_EQ(cell->badgeName(), "不可编辑");
    // The thumbnail is fetched after the cell appears, so it is awaited separately.
    EXPECT_TRUE(UiTest::waitFor([&] { return !cell->thumbnail().isNull(); }, 5000));

    // The first click starts the download. Next is enabled only once the .kvl file is written
    // under documents/templateFile, named after the template.
    QTest::mouseClick(cell, Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitFor([&] { return window->nextBtn()->enable(); }, 5000));
    const QString path = Paths::documentsFolder() + "/templateFile/T1.kvl";
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(downloads(), 1);
    // The file URL resolves to the same path, so a later lookup by URL finds the file already
    // saved.
    EXPECT_EQ(TemplateNetWorkTool::getKvlFilePathWithTemplateFileUrl(fileUrl), path);
    EXPECT_TRUE(cell->isSelected());

    // Clicking the selected cell again keeps next enabled at once, without a second fetch.
    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_TRUE(window->nextBtn()->enable());
    ASSERT_TRUE(UiTest::waitFor([&] { return settled(); })); // a second download would have been asked
    EXPECT_EQ(downloads(), 1);

    std::optional<Call> call;
    window->setCreateLabelCallBack(recorder(call));
    // nextAction confirms like the button. The file name passed on is the template's name, which
    // opens the downloaded file.
    window->nextAction();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->fileName, "T1");
}

TEST_F(PickerTest, ViewSwitchClearsTheChoiceAndShowsLandscapeTemplates)
{
    auto window = openPicker("D1");
    SystemLabelView *picker = window->systemLabelVC()->view();
    // The list is cleared so that only the switch's own report is left.
    events.clear();
    QTest::mouseClick(UiTest::find<QWidget>(picker, "horizontalTouchTF"), Qt::LeftButton);
    EXPECT_EQ(events, QList<int>{154});
    EXPECT_FALSE(picker->isShowStandard());
    EXPECT_FALSE(window->nextBtn()->enable());
    // Turning the view also turns the blank choice, so the page's record now has direction 1.
    picker->clickCell(0); // the blank label, turned
    ASSERT_TRUE(window->nextBtn()->enable());
    EXPECT_EQ(window->systemLabelVC()->templateRecord()->templateDirection, 1);

    // dataArray holds only the two groups; the blank row is not part of it.
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateSideMenuView()->dataArray().size() == 2; }, 5000));
    picker->templateSideMenuView()->selectedIndex(1);
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateData() != nullptr; }, 5000));
    // In the horizontal view the group offers exactly one landscape template, "Wide".
    ASSERT_EQ(picker->horizontalArray().size(), 1);
    EXPECT_EQ(*picker->horizontalArray().first()->templateName, "Wide");
    ASSERT_EQ(picker->standardViewArray().size(), 1); // the other size is not shown
    // The gallery shows only the array of the current view, so it holds one cell.
    EXPECT_EQ(picker->groupCollectionView()->count(), 1);
    events.clear();
    // Switching back reports 153 and refills the gallery from the standard array, whose first cell
    // is T1.
    QTest::mouseClick(UiTest::find<QWidget>(picker, "standardTouchTF"), Qt::LeftButton);
    EXPECT_EQ(events, QList<int>{153});
    EXPECT_EQ(*picker->groupCollectionView()->cellAt(0)->record()->templateName, "T1");
}

TEST_F(PickerTest, AnotherSizeDropsTheTemplateOfTheLastOne)
{
    auto window = openPicker("D1");
    SystemLabelView *picker = window->systemLabelVC()->view();
    LabelNameMenuView *menu = picker->labelNameMenuView();
    ASSERT_EQ(menu->dataArr().size(), 3);
    events.clear();
    // The click area opens the size list; chooseRow then both picks and closes it.
    QTest::mouseClick(UiTest::find<QWidget>(menu, "clickArea"), Qt::LeftButton);
    ASSERT_TRUE(menu->isOpen());
    menu->chooseRow(1);
    EXPECT_FALSE(menu->isOpen());
    // Row 1 is the second size, id 4.
    EXPECT_EQ(window->systemLabelVC()->labelSizeList()->sizeId, 4);
    // The template belonged to the previous size, so it is dropped and next is disabled until a
    // new pick.
    EXPECT_FALSE(window->systemLabelVC()->templateRecord());
    EXPECT_FALSE(window->nextBtn()->enable());
    // The two reports may arrive after the pick, so they are awaited rather than checked at once.
    EXPECT_TRUE(UiTest::waitFor([&] { return events.contains(151) && events.contains(217); }));
}

TEST_F(PickerTest, AFailedDownloadLeavesNoChoiceAndSaysSo)
{
    FakeCloudServer::Reply missing;
    missing.status = 404;
    missing.body = "<html>missing</html>";
    // The reply is registered before the window opens, so the first fetch of the file gets a 404
    // with an HTML body.
    server->setReply("GET", QStringLiteral("/files/t1.kvl"), missing);
    auto window = openPicker("D1");
    SystemLabelView *picker = window->systemLabelVC()->view();
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->templateSideMenuView()->dataArray().size() == 2; }, 5000));
    picker->templateSideMenuView()->selectedIndex(1);
    ASSERT_TRUE(UiTest::waitFor([&] { return picker->groupCollectionView()->count() == 1 && picker->templateData(); }, 5000));
    picker->clickCell(0);
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }, 5000));
    // An alert is recorded as title, message and button joined by bars.
    EXPECT_EQ(alerts.first(), "Failed|The template could not be downloaded.|OK");
    EXPECT_FALSE(window->nextBtn()->enable());
    // The HTML body must not be kept as a template file.
    EXPECT_FALSE(QFileInfo::exists(Paths::documentsFolder() + "/templateFile/T1.kvl"));
    // The loading state is cleared even though the download failed.
    EXPECT_FALSE(picker->isLoading());
}

TEST_F(PickerTest, TheJ27TakesItsTemplatesWithoutDownloads)
{
    // The list is cleared before opening because this product switches the view while the window
    // opens.
    events.clear();
    auto window = openPicker("J27");
    SystemLabelView *picker = window->systemLabelVC()->view();
    // The J27 opens in the horizontal view and reports 154 while doing so.
    EXPECT_FALSE(picker->isShowStandard());
    EXPECT_TRUE(events.contains(154));
    EXPECT_EQ(picker->templateSideMenuView()->tableView()->count(), 1);
    // Its templates come from the paper group request rather than from per-file downloads.
    EXPECT_FALSE(server->requestsTo(QStringLiteral("/api-v1.0/tabrino/smallLabel/app/getAllPaperGroup")).isEmpty());
    ASSERT_TRUE(UiTest::waitFor([&] { return !picker->horizontalArray().isEmpty(); }, 5000));
    const std::shared_ptr<TemplateRecord> chosen = picker->horizontalArray().first();
    const QString name = chosen->templateName.value_or(QString());
    picker->clickCell(0);
    // The page keeps the catalogue's own shared record, so the pointers compare equal.
    EXPECT_EQ(window->systemLabelVC()->templateRecord(), chosen);
    std::optional<Call> call;
    window->setCreateLabelCallBack(recorder(call));
    window->nextAction();
    ASSERT_TRUE(call);
    // No file name is passed, so nothing is opened from disk, and the label is printed
    // horizontally.
    EXPECT_TRUE(call->fileName.isEmpty());
    EXPECT_TRUE(call->horizontal);
    EXPECT_EQ(chosen->templateName.value_or(QString()), name); // the catalogue's record is untouched
    // The record's file URL is never requested.
    EXPECT_EQ(server->requestsTo(QStringLiteral("/files/s.kvl")).size(), 0);
}

TEST_F(PickerTest, NetworkAlertOnlyForAConfiguredService)
{
    // The no-network flag is set while the fake server is still configured, so the page reports
    // it.
    MenuHelper::shared().setIsNoNetWork(true);
    {
        SystemLabelVC page;
        page.show();
        page.viewDidAppear();
        EXPECT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }, 2000));
        // Exactly one alert appears, even after waiting for up to two seconds.
        EXPECT_EQ(alerts, QStringList{"Failed|The network is not available.|OK"});
    }
    alerts.clear();
    // Dropping the server and clearing the host leaves the online service unconfigured.
    server.reset();
    CloudSettings::setHost(QString());
    SystemLabelVC page;
    page.show();
    page.viewDidAppear();
    // The notification is posted while the no-network flag is still set.
    NotificationCenter::shared().post(QStringLiteral("monitorNetworking"));
    // The page's own check has run.
    UiTest::waitPastTimers(int(std::lround(SystemLabelVC::kNetworkCheckDelayMs * AppDelay::timeScale())));
    // The wait above is kNetworkCheckDelayMs scaled by AppDelay::timeScale and rounded, so the
    // page's delayed check has fired. With no host set, neither that check nor the notification
    // raises an alert.
    EXPECT_TRUE(alerts.isEmpty());
}

// With no online service (the default) the templates window names its
// bundled groups in the interface language, and an empty gallery, also after
// a group is picked, says in one sentence what it needs.
TEST_F(WizardTest, OfflineTheTemplatesWindowNamesItsGroupsAndSaysWhyItIsEmpty)
{
    // Each case gives a language, the four group names expected in it and the sentence of the
    // empty view.
    const struct {
        const char *language;
        QStringList groups;
        const char *sentence;
    } cases[] = {
        {"en", {"Blank", "General", "Logistics", "Price tags"},
         "Preset sizes and templates need the online service, which is not set up."},
        {"de", {"Leer", "Allgemein", "Logistik", "Preisschilder"},
         "Vorgegebene Größen und Vorlagen benötigen den Online-Dienst, der nicht eingerichtet ist."},
    };
    // The rest of the test relies on the default of no online service.
    ASSERT_FALSE(CloudSettings::isConfigured());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the window is built, so its texts come out in that language.
        setLanguage(QString::fromLatin1(c.language));
        SystemLabelWindowVC window;
        window.show();
        SystemLabelView *view = window.systemLabelVC()->view();
        QListWidget *groups = view->templateSideMenuView()->tableView();
        QStringList shown;
        for (int row = 0; row < groups->count(); ++row)
            shown << groups->item(row)->text();
        EXPECT_EQ(shown, c.groups);
        TemplateNoDataView *empty = view->templateNoDataView();
        // The empty view appears after the window's own loading, so it is awaited.
        ASSERT_TRUE(UiTest::waitFor([&] { return empty->isVisible(); }, 5000));
        EXPECT_EQ(empty->text(), QString::fromUtf8(c.sentence));
        // Clicking a bundled group still yields no templates; once loading ends, the same sentence
        // shows.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(groups->item(2)).center());
        EXPECT_EQ(view->templateSideMenuView()->currentIndex(), 2);
        ASSERT_TRUE(UiTest::waitFor([&] { return empty->isVisible() && !view->isLoading(); }, 5000));
        EXPECT_EQ(empty->text(), QString::fromUtf8(c.sentence));
        // The empty view must lie wholly inside the window's rectangle.
        EXPECT_TRUE(window.rect().contains(QRect(empty->mapTo(&window, QPoint()), empty->size())));
        EXPECT_FALSE(window.nextBtn()->enable());
    }
    // Any alert raised offline fails the test, and the recorded alerts are printed.
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

TEST_F(WizardTest, NameMenuListsSearchesAndReportsSizes)
{
    QWidget window;
    window.resize(400, 700);
    // The window owns the menu through its parent and deletes it at the end of the scope.
    auto *menu = new LabelNameMenuView(&window);
    menu->setGeometry(20, 20, 295, 42);
    window.show();
    QList<std::shared_ptr<LabelSizeList>> reported;
    menu->setSelectedCallBack([&](const std::shared_ptr<LabelSizeList> &s) { reported << s; });
    // The content view is set up before any data is loaded.
    menu->setUpContentView();
    // Five rows need 5.2 rows of list, and the panel adds one row of 42 points: int(6.2 * 42) =
    // 260. Seven rows are capped at 6.2, so the panel becomes int(7.2 * 42) = 302.
    for (const auto &[count, list, panel] : {std::tuple{5, 5.2, 6.2}, std::tuple{7, 6.2, 7.2}}) {
        QList<std::shared_ptr<LabelSizeList>> records;
        for (int i = 0; i < count; ++i)
            records << size(QStringLiteral("S%1").arg(i), 40 + i, 60);
        menu->reloadWithDataArray(records);
        EXPECT_DOUBLE_EQ(menu->contentHeight(), list);
        menu->clickBtn();
        EXPECT_EQ(menu->panel()->height(), int(panel * 42));
        // The panel opens just below the menu, at 20 + 42 = 62.
        EXPECT_EQ(menu->panel()->geometry().top(), 62);
        menu->dismiss();
    }
    const QList<std::shared_ptr<LabelSizeList>> records = {size("40x30", 40, 60, "Die"), size("Ship", 60, 40),
                                                           size("Small", 50, 50, "40mm")};
    reported.clear();
    menu->reloadWithDataArray(records);
    // Loading reports the first record as the selection, without any click.
    EXPECT_EQ(reported, QList<std::shared_ptr<LabelSizeList>>{records.first()});
    // The name and the type show as two words.
    EXPECT_EQ(menu->nameLabel()->text(), "40x30 Die");
    EXPECT_EQ(menu->sizeLabel()->text(), "40mm*60mm");
    // A 40 by 60 size is scaled to 20 by 30 and centred horizontally at 6 + (30 - 20) / 2 = 11.
    EXPECT_EQ(menu->pictureView()->geometry(), QRect(11, 6, 20, 30));
    menu->clickBtn();
    // The search matches the shown text, so "40" finds "40x30 Die" and "Small 40mm".
    QTest::keyClicks(menu->searchTextFiled(), "40");
    EXPECT_EQ(menu->tableView()->count(), 2);
    menu->searchTextFiled()->clear();
    EXPECT_EQ(menu->tableView()->count(), 3);
    // The search is case sensitive, so "SHIP" finds nothing.
    QTest::keyClicks(menu->searchTextFiled(), "SHIP");
    EXPECT_EQ(menu->tableView()->count(), 0);
    // Setting the text also filters, without any key events.
    menu->searchTextFiled()->setText("Sm");
    ASSERT_EQ(menu->tableView()->count(), 1);
    events.clear();
    QListWidget *list = menu->tableView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // A pick from the filtered list resolves to the original record, and the selected flag moves
    // from the first record to it.
    EXPECT_EQ(menu->currentModel(), records.at(2));
    EXPECT_TRUE(records.at(2)->isSelected);
    EXPECT_FALSE(records.at(0)->isSelected);
    EXPECT_EQ(reported.last(), records.at(2));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(events, QList<int>{217});
    // The 50 by 50 size fills the full 30 square at 6, 6.
    EXPECT_EQ(menu->pictureView()->geometry(), QRect(6, 6, 30, 30));
    menu->setIsMMUnit(false);
    // Switching the unit rewrites the size label at once.
    EXPECT_EQ(menu->sizeLabel()->text(), "50in");
    // An empty reload clears the name, hides the picture and sets the height to zero.
    menu->reloadWithDataArray({});
    EXPECT_TRUE(menu->nameLabel()->text().isEmpty());
    EXPECT_TRUE(menu->pictureView()->isHidden());
    EXPECT_DOUBLE_EQ(menu->contentHeight(), 0);
}

TEST_F(WizardTest, UnitPickerStartsFromTheAppUnitAndReportsEveryPick)
{
    // The app's unit is inch, so the picker starts on "inch".
    MenuHelper::shared().setIsMmUnit(false);
    QWidget window;
    window.resize(300, 300);
    auto *unit = new LabelUnitView(&window);
    unit->setGeometry(10, 10, 93, 42);
    window.show();
    QList<bool> picks;
    unit->setSelectedCallBack([&](bool mm) { picks << mm; });
    EXPECT_EQ(unit->defaultNamelabel()->text(), "inch");
    QTest::mouseClick(unit, Qt::LeftButton);
    ASSERT_TRUE(unit->isOpen());
    // The list opens under the control, at 10 + 42 = 52, with the control's width.
    EXPECT_EQ(unit->contentView()->geometry(), QRect(10, 52, 93, 99));
    QListWidget *list = unit->tableView();
    // Only the chosen row shows its mark; both names start level.
    const auto markInk = [&](int row) {
        // The ink of a row is its count of icon pixels that are not fully transparent.
        const QImage mark = list->item(row)->icon().pixmap(list->iconSize()).toImage();
        return UiTest::countPixels(mark, mark.rect(), [](QColor c) { return c.alpha() > 0; });
    };
    // Row 0 (mm) is not chosen, so its icon is blank. Both rows still carry an icon, so their
    // names line up.
    EXPECT_EQ(markInk(0), 0);
    EXPECT_FALSE(list->item(0)->icon().isNull());
    EXPECT_FALSE(list->item(1)->icon().isNull());
    // Picking inch, the unit already shown, is still reported (as false) along with event 152.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(unit->isOpen());
    EXPECT_EQ(picks, QList<bool>{false});
    EXPECT_EQ(events, QList<int>{152});
    unit->clickBtn();
    // Row 0 reports true for mm and renames the control.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(picks, (QList<bool>{false, true}));
    EXPECT_EQ(unit->defaultNamelabel()->text(), "mm");
    EXPECT_TRUE(MenuHelper::shared().isMmUnit() == false); // the app's unit stays
}

TEST_F(WizardTest, GalleryCellsAndGroupMenu)
{
    struct Case { qint64 w, h; bool upright; QRect frame; };
    // The frames equal cellPreviewRect with each value rounded to whole pixels; for example 32.25,
    // 49.5, 69, 34.5 becomes 32, 50, 69, 35. An unturned cell swaps the axes.
    const Case cases[] = {{100, 50, true, {32, 50, 69, 35}}, {100, 50, false, {50, 32, 35, 69}},
                          {40, 40, true, {32, 32, 69, 69}}};
    for (const Case &c : cases) {
        TemplateCollectionItem cell;
        cell.setIsLabelVer(c.upright);
        cell.setModel(size("S", c.w, c.h));
        EXPECT_EQ(cell.labelView()->geometry(), c.frame) << c.w << "x" << c.h << " " << c.upright;
        EXPECT_FALSE(cell.labelView()->isHidden());
        // A cell given a size draws the label shape and hides the main image.
        EXPECT_TRUE(cell.mainImageV()->isHidden());
        // Cells for sizes always get the editable badge.
        EXPECT_EQ(cell.badgeName(), "可编辑角标-蓝");
    }
    TemplateCollectionItem cell;
    // Any non-zero isEdit gives the editable badge. A record cell hides the drawn label.
    for (qint64 edit : {0, 1, 7}) {
        auto record = std::make_shared<TemplateRecord>();
        record->isEdit = edit;
        cell.setRecord(record);
        EXPECT_EQ(cell.badgeName(), edit ? "可编辑角标-蓝" : "不可编辑");
        EXPECT_TRUE(cell.labelView()->isHidden());
    }
    cell.setModel(size("S", 10, 10)); // a reused cell switches back
    EXPECT_FALSE(cell.labelView()->isHidden());

    // The menu reads the shared group list when it is built, so the list is filled first.
    auto &groups = TemplateNetWorkTool::shared().templateTypeListArray();
    groups.clear();
    for (const char *name : {"A", "B", "C"}) {
        auto g = std::make_shared<TemplateTypeList>();
        g->templateName = QString::fromUtf8(name);
        groups << g;
    }
    TemplateSideMenuView menu;
    menu.resize(136, 254);
    menu.show();
    QList<QString> picked;
    menu.setSelectedCallBack([&](const std::shared_ptr<TemplateTypeList> &g) {
        picked << (g ? g->templateName.value_or("?") : QStringLiteral("<blank>"));
    });
    // Row 0 is the blank row; row n is group n - 1.
    EXPECT_EQ(menu.tableView()->item(0)->text(), "Blank");
    QListWidget *list = menu.tableView();
    // Clicking row 3 reports group C, and selecting row 0 reports a null group, shown as
    // "<blank>".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    menu.selectedIndex(0);
    EXPECT_EQ(picked, (QList<QString>{"C", "<blank>"}));
    menu.selectedIndex(3);
    // The selected row's title is white and the other rows are grey.
    EXPECT_EQ(menu.titleColor(3), QColor("#ffffff"));
    EXPECT_EQ(menu.titleColor(0), QColor("#cccccc"));
    // resetUI moves the highlight back to row 0.
    menu.resetUI();
    EXPECT_EQ(picked.size(), 3);
    EXPECT_EQ(menu.titleColor(0), QColor("#ffffff"));
    menu.selectedIndex(-1); // no row: no call
    EXPECT_EQ(picked.size(), 3);
}
