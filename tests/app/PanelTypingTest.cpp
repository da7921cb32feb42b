// What a user types is what the element holds, in order: every box that
// takes typed content, reached as a user reaches it (the tool, its panel's
// Add, a click into the box or a double click on the element), typed into
// with real key events on the focused widget (Ctrl+A, the text, End, more
// text), then read in the element and in the saved file. A panel box's
// visit is one undo step that the box shows undone and redone, with the
// element selected or nothing selected.
#include "AppFixture.h"

#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabItemView.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "canvas/widgets/WdLabelView.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "document_window/textedit/SLTextView.h"
#include "elements/WdAddress.h"
#include "elements/WdBarcode.h"
#include "elements/WdCounter.h"
#include "elements/WdQRCode.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "label/WdLabel.h"
#include "panels/BarCodePropertyCells.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "panels/widgets/PrefixAndSuffixCell.h"
#include "render/edit/TextEditSession.h"
#include "ui/TouchButton.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

enum class Reach {
    PanelBox,      // a box of the tool's panel, named
    PrefixSuffix,  // the prefix (0) or suffix (1) row, its switch turned on first
    InPlace,       // the element double-clicked on the canvas
    TabName,       // the document's tab double-clicked
};

struct BoxCase {
    const char *name;
    int tool;          // the tool bar's row, -1 for none
    Reach reach;
    const char *box;   // the panel box's object name; the row type for prefix and suffix
    // The element value the typing lands in.
    std::function<QString(WdRectObject *)> read;
};

template <typename T, typename Getter>
std::function<QString(WdRectObject *)> readOf(Getter getter)
{
    return [getter](WdRectObject *e) -> QString {
        auto *t = qobject_cast<T *>(e);
        if (!t)
            return QStringLiteral("<not a %1>").arg(QString::fromLatin1(T::staticMetaObject.className()));
        return getter(*t);
    };
}

const std::vector<BoxCase> &boxCases()
{
    static const std::vector<BoxCase> cases{
        {"barcode", 7, Reach::PanelBox, "barcodeContent",
         readOf<WdBarcode>([](const WdBarcode &b) { return b.content().value_or(QString()); })},
        {"qrText", 8, Reach::PanelBox, "qrBox_textContent",
         readOf<WdQRCode>([](const WdQRCode &q) { return q.textContent().value_or(QString()); })},
        {"counterPrefix", 10, Reach::PrefixSuffix, "0",
         readOf<WdCounter>([](const WdCounter &c) { return c.prefix().value_or(QString()); })},
        {"counterSuffix", 10, Reach::PrefixSuffix, "1",
         readOf<WdCounter>([](const WdCounter &c) { return c.suffix().value_or(QString()); })},
        {"datePrefix", 9, Reach::PrefixSuffix, "0",
         readOf<WdTime>([](const WdTime &t) { return t.prefix().value_or(QString()); })},
        {"dateSuffix", 9, Reach::PrefixSuffix, "1",
         readOf<WdTime>([](const WdTime &t) { return t.suffix().value_or(QString()); })},
        {"text", 0, Reach::InPlace, "",
         readOf<WdText>([](const WdText &t) { return t.content().value_or(QString()); })},
        {"address", 1, Reach::InPlace, "",
         readOf<WdAddress>([](const WdAddress &t) { return t.content().value_or(QString()); })},
        {"tableCell", 5, Reach::InPlace, "",
         readOf<WdTable>([](const WdTable &t) {
             const auto &cells = t.cellDt();
             if (!cells || cells->empty() || !cells->begin()->second)
                 return QStringLiteral("<no cell>");
             return cells->begin()->second->content().value_or(QString());
         })},
        // A changed document, so that Save writes it under its new name.
        {"labelName", 7, Reach::TabName, "", {}},
    };
    return cases;
}

const QString kTyped = QStringLiteral("TAB2026XY");

class PanelTyping : public AppFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        const QString folder = QString::fromStdString(GetParam());
        DzLanguage::setSystemLanguagesProvider([folder] { return QStringList{folder}; });
        AppFixture::SetUp();
        ASSERT_EQ(DzLanguage::shared().loadedFolder(), folder);
        // New documents of 2 x 1 in in a window of a desktop's size.
        WdConfigHelper::setDefaultLabelWidth(50.8);
        WdConfigHelper::setDefaultLabelHeight(25.4);
        window->resize(1300, 860);
        SLSavePanel::setRunner([this](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            QString name = r.nameFieldValue;
            if (!name.endsWith(QStringLiteral(".kvl")))
                name += QStringLiteral(".kvl");
            return SLSavePanel::Result{{home + u'/' + name}, r.nameFieldValue};
        });
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        DzLanguage::setSystemLanguagesProvider({});
    }

    static QWidget *panelOf(HomePageVC *page) { return page->rightBarVC()->contentView()->currentWidget(); }

    // The tool's panel, its element added with the panel's Add.
    WdRectObject *addWithTool(HomePageVC *page, int row)
    {
        QWidget *cell = page->leftSideBarView()->cellAt(row);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        settle();
        auto *panel = qobject_cast<PropertyPanelFrame *>(panelOf(page));
        EXPECT_TRUE(panel && panel->addButton());
        if (!panel || !panel->addButton())
            return nullptr;
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
        settle();
        WdLabel *label = page->editLabel();
        return label->selectedChildren().isEmpty() ? nullptr : label->selectedChildren().last().get();
    }

    // A click where the user clicks into a box: a text view's page, a line's field.
    static void clickInto(QWidget *box)
    {
        QWidget *target = box;
        if (auto *view = qobject_cast<QTextEdit *>(box))
            target = view->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    }

    // Where the element is drawn on the canvas, near its top left: the
    // canvas's own reading of a point, turned round.
    static QPoint onCanvas(HomePageVC *page, WdRectObject *element)
    {
        WdLabelDrawView *overlay = overlayOf(page);
        const WdRect &r = *element->rect();
        const QPointF at(r.x() + std::min(2.0, r.width() / 2), r.y() + std::min(2.0, r.height() / 2));
        const QPointF origin = overlay->labelPoint({0, 0});
        const QPointF unit = overlay->labelPoint({1, 1}) - origin;
        return QPointF((at.x() - origin.x()) / unit.x(), (at.y() - origin.y()) / unit.y()).toPoint();
    }
    static WdLabelDrawView *overlayOf(HomePageVC *page)
    {
        return qobject_cast<WdLabelEditor *>(page->canvasView())->labelDrawView();
    }
    static void doubleClickOn(HomePageVC *page, WdRectObject *element)
    {
        QTest::mouseDClick(overlayOf(page), Qt::LeftButton, {}, onCanvas(page, element));
        // The editor opens once the canvas is drawn.
        qobject_cast<WdLabelEditor *>(page->canvasView())->labelView()->repaint();
        overlayOf(page)->repaint();
        // While the editor is open the canvas keeps drawing: what was queued
        // runs once, as the editor tests do.
        QApplication::processEvents();
    }

    // Ctrl+A, the text's first part, End and the rest, each key on the
    // widget that has the keyboard focus.
    static void typeIntoFocus(QWidget *expected)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the focus";
        ASSERT_TRUE(focus == expected || expected->isAncestorOf(focus))
            << "the focus is on " << focus->metaObject()->className() << " "
            << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), kTyped.left(7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), kTyped.mid(7));
    }

    static QString shownIn(QWidget *box)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->text();
        if (auto *view = qobject_cast<QTextEdit *>(box))
            return view->toPlainText();
        return {};
    }

    QString savedFile(HomePageVC *page)
    {
        QTest::mouseClick(UiTest::find(page->topBarView(), "saveBtn"), Qt::LeftButton);
        WdLabel *label = page->editLabel();
        EXPECT_TRUE(UiTest::waitFor([&] { return label->systemDire() && !label->needSave(); }));
        QFile file(label->systemDire().value_or(QString()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    }
};

} // namespace

TEST_P(PanelTyping, WhatIsTypedIsWhatTheElementAndTheFileHold)
{
    for (const BoxCase &c : boxCases()) {
        SCOPED_TRACE(c.name);
        tabs->createDefaultLabel();
        HomePageVC *page = tabs->currentHomeVC();
        ASSERT_TRUE(page);
        settle();
        WdLabel *label = page->editLabel();
        WdRectObject *element = c.tool >= 0 ? addWithTool(page, c.tool) : nullptr;
        if (c.tool >= 0)
            ASSERT_TRUE(element) << "the Add of tool " << c.tool << " selected nothing";

        QWidget *box = nullptr;
        switch (c.reach) {
        case Reach::PanelBox:
            box = UiTest::find(panelOf(page), QString::fromLatin1(c.box));
            break;
        case Reach::PrefixSuffix: {
            const int type = QString::fromLatin1(c.box).toInt();
            for (auto *row : panelOf(page)->findChildren<PrefixAndSuffixCell *>())
                if (row->type() == type && row->isVisible()) {
                    QTest::mouseClick(row->switchControl(), Qt::LeftButton);
                    settle();
                    box = row->contentTextView();
                }
            break;
        }
        case Reach::InPlace: {
            doubleClickOn(page, element);
            if (!TextEditSession::shared().isOpen())
                doubleClickOn(page, element); // a table's first double click picks the cell
            ASSERT_TRUE(TextEditSession::shared().isOpen()) << "the double click opened no editor";
            box = TextEditorHost::current()->textView();
            break;
        }
        case Reach::TabName: {
            KVTabItemView *tab = tabs->tabBarView()->tabbarItemArray().value(tabs->tabBarView()->tabbarItemArray().size() - 1);
            ASSERT_TRUE(tab);
            QTest::mouseDClick(tab, Qt::LeftButton, {}, tab->rect().center());
            settle();
            box = tab->renameField();
            break;
        }
        }
        ASSERT_TRUE(box && box->isVisible());
        const QString before = c.read ? c.read(element) : QString();
        if (c.reach != Reach::InPlace && c.reach != Reach::TabName)
            clickInto(box);
        typeIntoFocus(box);
        if (c.reach == Reach::InPlace)
            QApplication::processEvents();
        else
            settle();

        // Ending the edit: a click on the canvas beside the label commits an
        // in-place edit; Return names the tab.
        if (c.reach == Reach::InPlace) {
            QTest::mouseClick(TextEditorHost::current()->button(), Qt::LeftButton, {}, QPoint(3, 3));
            settle();
            ASSERT_FALSE(TextEditSession::shared().isOpen());
        } else if (c.reach == Reach::TabName) {
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            KVTabItemView *tab = tabs->tabBarView()->tabbarItemArray().last();
            EXPECT_EQ(tab->shownTitle(), kTyped);
        } else {
            EXPECT_EQ(shownIn(box), kTyped) << "what the box shows";
        }
        if (c.read)
            EXPECT_EQ(c.read(element), kTyped) << "what the element holds";

        // One visit of a panel box is one undo step, shown in the box.
        if (c.reach == Reach::PanelBox || c.reach == Reach::PrefixSuffix) {
            // The keyboard leaves the box for the canvas: a click on the element.
            QTest::mouseClick(overlayOf(page), Qt::LeftButton, {}, onCanvas(page, element));
            settle();
            ASSERT_FALSE(box->hasFocus());
            ASSERT_EQ(page->editLabel()->selectedChildren().value(0).get(), element);
            menu->action(MainMenu::undoItem)->trigger();
            settle();
            EXPECT_EQ(c.read(element), before) << "one undo takes the whole visit back";
            EXPECT_EQ(shownIn(box), before);
            menu->action(MainMenu::redoItem)->trigger();
            settle();
            EXPECT_EQ(c.read(element), kTyped);
            EXPECT_EQ(shownIn(box), kTyped);

            // With nothing selected (a click on the empty canvas), Ctrl+Z and
            // Ctrl+Shift+Z still show in the box, and in the barcode's counter.
            QTest::mouseClick(overlayOf(page), Qt::LeftButton, {}, QPoint(4, 4));
            settle();
            ASSERT_TRUE(page->editLabel()->selectedChildren().isEmpty());
            ASSERT_TRUE(box->isVisible());
            auto *barcodePanel = qobject_cast<SLBarCodePropertyVC *>(panelOf(page));
            const auto counterShows = [&](const QString &text) {
                return !barcodePanel || barcodePanel->optionCell()->counterText().startsWith(
                                            QStringLiteral("%1/").arg(text.size()));
            };
            QTest::keyClick(overlayOf(page), Qt::Key_Z, Qt::ControlModifier);
            settle();
            EXPECT_EQ(c.read(element), before) << "undone with nothing selected";
            EXPECT_EQ(shownIn(box), before);
            EXPECT_TRUE(counterShows(before)) << barcodePanel->optionCell()->counterText().toStdString();
            QTest::keyClick(overlayOf(page), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            settle();
            EXPECT_EQ(c.read(element), kTyped);
            EXPECT_EQ(shownIn(box), kTyped);
            EXPECT_TRUE(counterShows(kTyped)) << barcodePanel->optionCell()->counterText().toStdString();
        }

        const QString file = savedFile(page);
        // The tab's name is the file's; the other boxes' text is in it.
        if (c.reach != Reach::TabName)
            EXPECT_TRUE(file.contains(kTyped)) << "the saved file lacks the typed text";
        else
            EXPECT_TRUE(label->systemDire().value_or(QString()).endsWith(kTyped + QStringLiteral(".kvl")))
                << label->systemDire().value_or(QString()).toStdString();
        // The next case starts on a document of its own.
        tabs->closeTab(int(tabs->tabBarView()->tabbarItemArray().size()) - 1);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTyping, ::testing::Values(std::string("en"), std::string("de")),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
