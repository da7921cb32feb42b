#include "AppFixture.h"

#include "document_window/HomePageVC.h"
#include "document_window/SLSideBarView.h"
#include "print/widgets/PrintVC.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

// Every text the windows show fits its control, in each of the twelve
// interface languages, at the scale the test program runs at (it is
// registered once plainly and once with QT_SCALE_FACTOR=1.5), and the main
// window fits the screen.
namespace {

// Width the control gives its text, and the text it shows.
struct Room {
    QString text;
    int advance = 0;
    int room = 0;
};

std::optional<Room> roomOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        const QString line = label->text().section(u'\n', 0, 0);
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        return Room{line, label->fontMetrics().horizontalAdvance(line), room};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        const QMargins m = edit->textMargins();
        // QLineEdit keeps two pixels each side of its text.
        const int room = edit->contentsRect().width() - m.left() - m.right() - 4;
        return Room{edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()), room};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = QString(button->text()).remove(u'&');
        if (text.isEmpty())
            return std::nullopt;
        int room = button->contentsRect().width();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (qobject_cast<QPushButton *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
        } else if (qobject_cast<QCheckBox *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
        } else if (qobject_cast<QRadioButton *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
        }
        return Room{text, button->fontMetrics().horizontalAdvance(text), room};
    }
    return std::nullopt;
}

QString pathOf(const QWidget *w, const QWidget *top)
{
    QStringList names;
    for (; w && w != top; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(u'/');
}

// The texts of a window that do not fit, one line each.
QStringList clippedTexts(QWidget *top)
{
    QStringList clipped;
    QList<QWidget *> all = top->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(top) || w->width() <= 0 || w->visibleRegion().isEmpty())
            continue;
        const std::optional<Room> r = roomOf(w);
        if (r && r->advance > r->room)
            clipped << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(pathOf(w, top), r->text)
                           .arg(r->advance)
                           .arg(r->room);
    }
    return clipped;
}

class TextsFit : public AppFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // A desktop in the language of the parameter (a folder name, which
    // the start-up choice maps back to its folder).
    void SetUp() override
    {
        const QString folder = QString::fromStdString(GetParam());
        DzLanguage::setSystemLanguagesProvider([folder] { return QStringList{folder}; });
        AppFixture::SetUp();
        ASSERT_EQ(DzLanguage::shared().loadedFolder(), folder);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        DzLanguage::setSystemLanguagesProvider({});
    }
    HomePageVC *newDocument()
    {
        tabs->createDefaultLabel();
        HomePageVC *page = tabs->currentHomeVC();
        EXPECT_TRUE(page);
        settle();
        return page;
    }
    void showPanel(HomePageVC *page, int row)
    {
        QWidget *cell = page->leftSideBarView()->cellAt(row);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        settle();
    }
};

} // namespace

TEST_P(TextsFit, MainWindowFitsTheScreen)
{
    QScreen *screen = window->screen();
    ASSERT_TRUE(screen);
    const QRect avail = screen->availableGeometry();
    settle();
    EXPECT_TRUE(avail.contains(window->frameGeometry()))
        << "screen " << avail.width() << "x" << avail.height() << ", window frame "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " at "
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_LE(window->minimumSizeHint().width(), avail.width());
    EXPECT_LE(window->minimumSizeHint().height(), avail.height());
    EXPECT_LE(window->minimumWidth(), avail.width());
    EXPECT_LE(window->minimumHeight(), avail.height());
}

TEST_P(TextsFit, StartPageAndDocumentPanels)
{
    EXPECT_TRUE(clippedTexts(window).isEmpty()) << "start page\n" << clippedTexts(window).join(u'\n').toStdString();
    HomePageVC *page = newDocument();
    ASSERT_TRUE(page);
    EXPECT_TRUE(clippedTexts(window).isEmpty()) << "new document\n" << clippedTexts(window).join(u'\n').toStdString();
    // Text, date and time, barcode, 2D code, counter panels.
    for (int row : {0, 9, 7, 8, 10}) {
        showPanel(page, row);
        EXPECT_TRUE(clippedTexts(window).isEmpty()) << "panel of tool " << row << "\n"
                                                    << clippedTexts(window).join(u'\n').toStdString();
    }
}

TEST_P(TextsFit, PrinterFeatures)
{
    PrinterFeaturesVC sheet(window);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    settle();
    EXPECT_TRUE(clippedTexts(&sheet).isEmpty()) << clippedTexts(&sheet).join(u'\n').toStdString();
}

TEST_P(TextsFit, PrintDialog)
{
    HomePageVC *page = newDocument();
    ASSERT_TRUE(page);
    PrintVC dialog(window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Laid out with its preview made, as a user meets it; and no preview
    // work is left running when the dialog goes.
    ASSERT_TRUE(UiTest::waitFor(
        [&] { return dialog.readyPrint() && !dialog.previewSource().isNull() && !dialog.previewFiles().isEmpty(); }, 20000));
    settle();
    EXPECT_TRUE(clippedTexts(&dialog).isEmpty()) << clippedTexts(&dialog).join(u'\n').toStdString();
    dialog.done(QDialog::Rejected);
}

std::vector<std::string> interfaceFolders()
{
    std::vector<std::string> folders;
    for (const QString &folder : DzLanguage::folderNames())
        folders.push_back(folder.toStdString());
    return folders;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(interfaceFolders()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });
