// The PDF editor window on a real X server: the first and last page, and the
// overview of a twelve-page file whose pages carry their own labels.
#include "cloud/CloudSecretStore.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "context/MenuHelper.h"
#include "pdf/PdfDoc.h"
#include "pdflib/pageview/PdfView.h"
#include "pdfimport/widgets/PDFDocumentViewController.h"
#include "pdfimport/widgets/PDFEditVC.h"
#include "pdfimport/widgets/PDFWindowController.h"
#include "pdfimport/widgets/SKOverviewView.h"
#include "render/ImageTransforms.h"
#include "support/cloud/FakeCloudServer.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/pdf/MiniPdf.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QPainter>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a twelve-page PDF in memory with MiniPdf and opens it with PdfDoc::openData. Every page
// is 283 by 425 points and has 6 + i % 4 rows, so page 0 has six rows, page 3 nine and page 4 six
// again. A failed open is only a non-fatal expectation, and the null document is still returned.
std::shared_ptr<PdfDoc> twelvePages()
{
    MiniPdf::Document doc;
    for (int i = 0; i < 12; ++i) {
        // Each row adds a square mark and a dark bar whose y drops by 40 per row and whose width
        // is 120 + (line·37 + i·11) % 90; on page 2, row 1 gives 120 + 59 = 179.
        QByteArray content;
        // A few lines of "text" so pages look like pages.
        for (int line = 0; line < 6 + i % 4; ++line)
            content += MiniPdf::square(30, 40 + line * 40, 8, 425) + "\n" +
                       QByteArray("0 g 50 ") + QByteArray::number(425 - 48 - line * 40) + " " +
                       QByteArray::number(120 + (line * 37 + i * 11) % 90) + " 6 re f\n";
        doc.pages << MiniPdf::Page{QSizeF(283, 425), 0, content, {}};
    }
    // The label ranges start at page indices 0 and 4: "r" gives the lowercase roman captions, with
    // index 2 reading "iii", and "D" gives decimals after the prefix "A-", with index 4 reading
    // "A-1".
    doc.labels = {{0, "r", {}, 0}, {4, "D", QStringLiteral("A-"), 0}};
    auto opened = PdfDoc::openData(MiniPdf::write(doc));
    EXPECT_TRUE(opened.document);
    return opened.document;
}

TEST(PdfEditorScreens, RangePaneAndLabelledOverview)
{
    // Screenshots and pixel counts need a real X server, so any other platform fails here at once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Parks the cursor far from the window placed at 40,40 so that it does not hover over anything
    // grabbed.
    QCursor::setPos(1590, 990);
    // No crop panel has placed a page in this process yet.
    MenuHelper::shared().setClipMainImageRect(QRectF());
    MenuHelper::shared().setSelectionImageRect(QRectF());
    // The same document is opened in a fresh editor and window on each language pass.
    const auto doc = twelvePages();
    // The check for Chinese text is skipped for Japanese, whose script shares Han characters with
    // Chinese.
    for (const char *language : {"en", "de", "ja"}) {
        SCOPED_TRACE(language);
        // Both language settings are switched before the editor is built, so it loads its texts in
        // that language.
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        auto *editor = new PDFEditVC;
        PDFWindowController window(editor);
        window.openDocument(doc, {});
        window.move(40, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        // The screenshot waits until no page picture is pending, so it does not catch empty
        // placeholders.
        ASSERT_TRUE(UiTest::waitFor([&] { return !editor->picturesPending(); }, 10000));
        const QString suffix = QString::fromLatin1(language);
        UiTest::grabScreen("pdf-editor-range-" + suffix + ".png");
        // The end of the page range shows 12, the last of the twelve pages.
        EXPECT_EQ(editor->endPaageTF()->text(), QStringLiteral("12"));

        // Switches the editor to its overview pane; the switch animates, and the overview pictures
        // are awaited while events are pumped.
        editor->segmentView()->rightClickAction();
        ASSERT_TRUE(UiTest::waitForAnimations());
        // Events are processed inside the predicate so that finished pictures reach the overview
        // while the test waits.
        ASSERT_TRUE(UiTest::waitFor([&] { QCoreApplication::processEvents(); return !editor->picturesPending(); }, 10000));
        const QImage shot = UiTest::grabScreen("pdf-editor-overview-" + suffix + ".png");
        ASSERT_FALSE(shot.isNull());
        SKOverviewView *overview = editor->overviewView();
        // The first item shows a page: white paper with dark ink inside the picture area.
        const QRect item = overview->itemRect(0).translated(overview->viewport()->mapToGlobal(QPoint(0, 0)));
        const QRect picture = ThumbnailLayout::imageRect(overview->minItemSize()).toRect().translated(item.topLeft());
        // More than 1000 white pixels show paper, and more than 20 pixels with lightness below 80
        // show the rows drawn by twelvePages.
        EXPECT_GT(UiTest::countPixels(shot, picture, [](QColor c) { return c == QColor(Qt::white); }), 1000);
        EXPECT_GT(UiTest::countPixels(shot, picture, [](QColor c) { return c.lightness() < 80; }), 20);
        // The third caption, "iii", in white under its picture.
        const QRect third = overview->itemRect(2).translated(overview->viewport()->mapToGlobal(QPoint(0, 0)));
        // The caption is read from a band 22 px high that starts 34 px above the bottom edge of
        // the item.
        const QRect caption(third.left(), third.bottom() - 34, third.width(), 22);
        EXPECT_GT(UiTest::countPixels(shot, caption, [](QColor c) { return c.lightness() > 150; }), 3);
        // Index 4 starts the "A-" decimal range, so its label is "A-1".
        EXPECT_EQ(editor->thumbnails().at(4)->label(), QStringLiteral("A-1"));
        EXPECT_TRUE(UiTest::clippedTexts(&window).isEmpty()) << UiTest::clippedTexts(&window).join(", ").toStdString();
        if (suffix != QLatin1String("ja"))
            EXPECT_TRUE(UiTest::chineseTexts(&window).isEmpty()) << UiTest::chineseTexts(&window).join(", ").toStdString();
        EXPECT_NE(window.windowTitle(), QStringLiteral("PDF编辑"));
        // Rejecting the dialog closes it before the window object is destroyed at the end of the
        // pass.
        window.done(QDialog::Rejected);
    }
}

// One PDF in a window of its page's size, and cut labels in an overview
// lying on their size's background picture (served by the loopback cloud).
TEST(PdfEditorScreens, DocumentWindowAndCutLabelsOnTheirPaper)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QCursor::setPos(1590, 990);
    MenuHelper::shared().setClipMainImageRect(QRectF());
    const auto doc = twelvePages();
    // The content controller receives the document before adjustSizeToFitContent, which makes the
    // window the first page's 283 by 425 size; the size is set before the window is shown.
    auto *content = new PDFDocumentViewController;
    PDFWindowController window(content);
    content->setRepresentedObject(doc);
    window.adjustSizeToFitContent();
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    // The grab waits until the picture of page 0 exists.
    ASSERT_TRUE(UiTest::waitFor([&] { return content->pdfView()->hasPagePicture(0); }, 10000));
    const QImage page = UiTest::grabScreen("pdf-document-window.png");
    EXPECT_EQ(window.size(), QSize(283, 425));
    // An area inset 20 px from the window's corner must hold more than 50 dark pixels from the
    // page's rows.
    const QRect inside(window.mapToGlobal(QPoint(20, 20)), QSize(240, 380));
    EXPECT_GT(UiTest::countPixels(page, inside, [](QColor c) { return c.lightness() < 80; }), 50);
    window.close();

    // Puts an in-memory secret store and a fresh networking config in place for the cloud part;
    // both are reset again at the end.
    CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
    GJNetworkingConfig::reset();
    FakeCloudServer server;
    // Points the client at the loopback server, which answers GET /sizes/roll.png with the PNG
    // below.
    server.configureClient();
    // A label roll's picture: cream paper with a blue edge.
    QImage roll(200, 300, QImage::Format_RGB32);
    roll.fill(QColor("#FFF3D6"));
    {
        QPainter p(&roll);
        p.fillRect(QRect(0, 0, 200, 18), QColor("#2F6FD0"));
        p.fillRect(QRect(0, 282, 200, 18), QColor("#2F6FD0"));
    }
    FakeCloudServer::Reply picture;
    picture.body = Image::getImageDataWithImageType(roll, Image::kPNG, 72);
    picture.contentType = "image/png";
    server.setReply(QStringLiteral("GET"), QStringLiteral("/sizes/roll.png"), picture);
    const QString url = server.host() + QStringLiteral("/sizes/roll.png");

    SKThumbnailList cuts;
    // Four cut labels made from pages 0 to 3, each rendered at 190 by 285 and captioned "1" to
    // "4"; only the third is unselected, and all of them lie on 100 by 150 paper with the served
    // picture as their background.
    for (int i = 0; i < 4; ++i) {
        const QImage label = doc->render(i, QSize(190, 285));
        auto t = std::make_shared<SKThumbnail>(label, QString::number(i + 1), quint64(i));
        t->setIsAutoCliped(true);
        t->setIsManualCliped(true);
        t->setIsSelected(i != 2);
        t->setPaperW(100);
        t->setPaperH(150);
        t->setDirectionType(1);
        t->setSizeUrl(url);
        t->setUseBackgroundImage(true);
        cuts << t;
    }
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #3F3F47;"));
    host.resize(600, 420);
    host.move(40, 40);
    auto *overview = new SKOverviewView(&host);
    overview->setGeometry(host.rect());
    // The item size is taken from an image 111 wide and 111 × 100 / 150 + 66 = 140 high.
    overview->setItemSize(SKThumbnailView::sizeForImageSize({111, 111 * 100.0 / 150 + 66}));
    overview->setThumbnails(cuts);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, TestEnv::kPatienceMs));
    bool loaded = false;
    // Loads the same url through the shared loader and waits for its callback, so that the test
    // knows the picture has been fetched.
    ImageLoader::shared().loadImage(url, nullptr, [&](const QImage &) { loaded = true; });
    ASSERT_TRUE(UiTest::waitFor([&] { return loaded; }, 10000));
    const QRect first = overview->itemRect(0).translated(overview->viewport()->mapToGlobal(QPoint(0, 0)));
    // grabScreenWhen keeps grabbing until more than 100 pixels of the blue edge show inside the
    // first item, which means its background picture has been drawn.
    const QImage shot = UiTest::grabScreenWhen("pdf-overview-cut-labels-on-paper.png", [&](const QImage &image) {
        return UiTest::countPixels(image, first, [](QColor c) { return c == QColor("#2F6FD0"); }) > 100;
    });
    // The cream paper of the picture must also cover more than 300 pixels of the first item.
    EXPECT_GT(UiTest::countPixels(shot, first, [](QColor c) { return c == QColor("#FFF3D6"); }), 300);
    // Resets the networking config and clears the shared secret store so that later tests start
    // without them.
    GJNetworkingConfig::reset();
    CloudSecretStore::setShared(nullptr);
}

} // namespace
