/*
 * Saves a label holding one PDF element with a page source and inspects the page records in the
 * file. Marker names become base64 PNGs of matching pictures in the documents folder's
 * PdfTempImagePath, and markers that find no picture there become "NULL". A PDF document's pages
 * are rendered on white. A failed save keeps the previous file, and a render copy carries the
 * pages and current page. save turns the event loop until the completion runs, and pageContents
 * pulls the page contents back out with a regular expression.
 */
#include "DocumentTestSupport.h"

#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "document/file/DzXML.h"
#include "label/LabelFileReader.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "platform/Paths.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// The first line where two documents differ, for readable failures.
std::string firstDifference(const QString &a, const QString &b)
{
    // Missing lines read as empty through value(i), so a longer document differs at its first
    // extra line; shown lines are cut to 120 characters.
    const QStringList la = a.split(QStringLiteral("\r\n")), lb = b.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1: \"%2\" vs \"%3\"").arg(i + 1).arg(la.value(i).left(120), lb.value(i).left(120)).toStdString();
    return "none";
}

using documenttest::FileSizeLimit;

// Completions are counted so tests can check the callback ran exactly once.
struct SaveResult {
    int calls = 0;
    bool ok = false;
    QString error;
};

SaveResult save(WdLabel &label, const QString &path)
{
    // The result is shared with the callback through a shared pointer, so the callback's copy
    // keeps it alive for as long as the callback is held.
    auto result = std::make_shared<SaveResult>();
    label.saveInfoToPath(path, [result](bool ok, const QString &error) {
        ++result->calls;
        result->ok = ok;
        result->error = error;
    });
    // waitFor turns the event loop until the first completion arrives.
    UiTest::waitFor([&] { return result->calls > 0; });
    // Anything queued after the completion would show up now.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return *result;
}

QImage pagePicture(int n)
{
    // Hues 0, 100 and 200 for pages 0 to 2 make each picture distinct; PNG is lossless, so decoded
    // pages compare exactly.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n * 100, 200, 200));
    return image;
}

// The contents of the page records of a written file, in order.
QStringList pageContents(const QByteArray &file)
{
    QStringList out;
    // Matches page records only at the indentation the writer uses: eight spaces for the record,
    // twelve for content. The static keeps the expression compiled once.
    static const QRegularExpression re(QStringLiteral("\r\n        <PDFObj>\r\n            <content>([^<]*)</content>\r\n        </PDFObj>"));
    auto it = re.globalMatch(QString::fromUtf8(file));
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

class PdfSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new home and a 60 by 40 label with one created PDF element that already
        // has a group ID.
        home = TestEnv::freshHome();
        label = WdLabel::initWithName(QStringLiteral("P"), QString(), 60, 40, 0, 0, false);
        auto pdf = std::make_shared<WdPDF>();
        pdf->setIsCreated(true);
        pdf->setGroupID(QStringLiteral("2150000000"));
        // The file holds border widths in single precision: one it holds exactly.
        pdf->setBorderHeight(0.75);
        label->addChild(pdf);
    }
    QString home;
    std::unique_ptr<WdLabel> label;
};

} // namespace

TEST_F(PdfSaveTest, ImportMarkersAreReplacedByThePagePictures)
{
    const QString folder = Paths::documentsFolder() + QStringLiteral("/PdfTempImagePath");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList markers;
    for (int i = 0; i < 3; ++i) {
        // Each picture is saved as the marker name plus ".png", and the marker text is what the
        // page source holds.
        const QString name = QStringLiteral("PDF TEMP IMAGE INDEX7:%1").arg(i);
        ASSERT_TRUE(pagePicture(i).save(folder + u'/' + name + QStringLiteral(".png")));
        markers << name;
    }
    auto pages = std::make_shared<DzPDF>();
    pages->setPdfContents(markers);
    label->setPdf(pages);

    const QString path = home + QStringLiteral("/three.kvl");
    const SaveResult result = save(*label, path);
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QByteArray file = TestEnv::fileBytes(path);
    ASSERT_TRUE(DzXML().elementWithData(file));
    // The page list comes after the label body, and the label is closed exactly once at the very
    // end.
    EXPECT_TRUE(file.endsWith("        </PDFObj>\r\n    </lists>\r\n</PDFList>\r\n</KVLabel>\r\n"));
    EXPECT_EQ(file.count("</KVLabel>"), 1);
    const QStringList contents = pageContents(file);
    ASSERT_EQ(contents.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QImage decoded;
        // Each page's content decodes from base64 to the picture its marker named, in marker
        // order.
        ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(contents[i].toLatin1()), "PNG")) << i;
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), pagePicture(i)) << i;
    }

    // Read back: the pages are the label's records, the element shows the first.
    auto read = WdLabel::initWithPath(path);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->pdf() && read->pdf()->pdfList());
    // Three pages read back set both the page count and the label's maximum page number.
    EXPECT_EQ(read->pdf()->pdfList()->pageCount(), 3);
    EXPECT_EQ(read->maxPageNumber(), 3);
    auto *element = qobject_cast<WdPDF *>(read->children_().value(0).get());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->content(), contents[0]);

    // Saved again from what was read: the same bytes.
    const QString again = home + QStringLiteral("/again.kvl");
    ASSERT_TRUE(save(*read, again).ok);
    // Saving what was read must give byte-identical output; firstDifference points at the first
    // differing line.
    EXPECT_TRUE(TestEnv::fileBytes(again) == file) << firstDifference(QString::fromUtf8(TestEnv::fileBytes(again)), QString::fromUtf8(file));
}

TEST_F(PdfSaveTest, MarkersThatLeaveTheFolderEmbedNothing)
{
    const QString secret = home + QStringLiteral("/PDF TEMP IMAGE secret.png");
    ASSERT_TRUE(pagePicture(1).save(secret));
    auto pages = std::make_shared<DzPDF>();
    // The first marker's ".." parts lead to a picture that does exist in home, and the second
    // names no picture. "NULL" for both shows neither was embedded.
    pages->setPdfContents({QStringLiteral("PDF TEMP IMAGE/../../PDF TEMP IMAGE secret"), QStringLiteral("PDF TEMP IMAGE none")});
    label->setPdf(pages);
    const QString path = home + QStringLiteral("/odd.kvl");
    ASSERT_TRUE(save(*label, path).ok);
    EXPECT_EQ(pageContents(TestEnv::fileBytes(path)), (QStringList{"NULL", "NULL"}));
}

TEST_F(PdfSaveTest, StyleDocumentPagesAreRenderedOnWhite)
{
    const QString pdfPath = home + QStringLiteral("/style.pdf");
    {
        // A three-page 60 by 40 mm PDF without margins, each page with a black block from the
        // top-left corner, widening per page.
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                writer.newPage();
            painter.fillRect(QRect(0, 0, 200 * (i + 1), 200), Qt::black);
        }
    }
    const auto document = PdfDoc::open(pdfPath).document;
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 3);
    auto pages = std::make_shared<DzPDF>();
    pages->setStylePdfDocument(document);
    label->setPdf(pages);

    const QString path = home + QStringLiteral("/style.kvl");
    const SaveResult result = save(*label, path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QStringList contents = pageContents(TestEnv::fileBytes(path));
    ASSERT_EQ(contents.size(), 3);
    for (const QString &c : contents) {
        QImage page;
        ASSERT_TRUE(page.loadFromData(QByteArray::fromBase64(c.toLatin1()), "PNG"));
        // 60 mm at 300 dpi, in the page's proportion.
        EXPECT_EQ(page.width(), 709);
        // The height follows the first page's proportion within one pixel.
        EXPECT_NEAR(page.height(), 709 * document->pagePointSize(0).height() / document->pagePointSize(0).width(), 1);
        // The bottom-right corner stays white and the top-left is black, so pages are drawn over a
        // white background.
        EXPECT_EQ(page.pixelColor(page.width() - 2, page.height() - 2), QColor(Qt::white));
        EXPECT_EQ(page.pixelColor(1, 1), QColor(Qt::black));
    }
}

TEST_F(PdfSaveTest, FailedSaveKeepsThePreviousFile)
{
    auto pages = std::make_shared<DzPDF>();
    pages->setPdfContents({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    label->setPdf(pages);
    const QString path = home + QStringLiteral("/keep.kvl");
    ASSERT_TRUE(save(*label, path).ok);
    const QByteArray good = TestEnv::fileBytes(path);

    // Three pages of 200000 characters each cannot fit under a limit of the good file's size plus
    // 1000 bytes.
    QStringList big;
    for (int i = 0; i < 3; ++i)
        big << QString(200000, QLatin1Char('x'));
    pages->setPdfContents(big);
    SaveResult result;
    {
        // The limit holds only within this block, so the checks after it read the file normally.
        FileSizeLimit limit(good.size() + 1000);
        result = save(*label, path);
    }
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The earlier file survives byte for byte, and the printing flag is cleared after the failure.
    EXPECT_EQ(TestEnv::fileBytes(path), good);
    EXPECT_FALSE(MenuHelper::shared().isPrinting());

    // A target that cannot be made at all is reported too.
    const SaveResult nowhere = save(*label, path + QStringLiteral("/inside.kvl"));
    EXPECT_EQ(nowhere.calls, 1);
    EXPECT_FALSE(nowhere.ok);
    EXPECT_EQ(TestEnv::fileBytes(path), good);
}

TEST_F(PdfSaveTest, RenderCopyCarriesThePagesAndTheCurrentRecord)
{
    auto list = std::make_shared<Records::PDFList>();
    for (const char *c : {"p1", "p2", "p3"}) {
        auto page = std::make_shared<Records::PDFObj>();
        page->content = QString::fromLatin1(c);
        list->lists->append(Records::item(page));
    }
    auto pages = std::make_shared<DzPDF>();
    pages->setPdfList(list);
    label->setPdf(pages);
    // Current page 2 of 3 means the copied element must show "p2".
    label->setMaxPageNumber(3);
    label->setCurrentPageNumber(2);
    label->setGapHeight(4);
    // copyForRendering depends on a registered render copier, so its absence stops the test here.
    ASSERT_TRUE(WdDrawLabel::hasRenderCopier());
    auto copy = label->copyForRendering();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), label.get());
    // Same record text and file name, but the page source is a separate object holding the same
    // three pages.
    EXPECT_TRUE(copy->infoText() == label->infoText()) << firstDifference(copy->infoText(), label->infoText());
    EXPECT_EQ(copy->fileName(), label->fileName());
    EXPECT_EQ(copy->currentPageNumber(), 2);
    EXPECT_NE(copy->pdf().get(), label->pdf().get());
    EXPECT_EQ(copy->pdf()->pdfList()->pageCount(), 3);
    auto *element = qobject_cast<WdPDF *>(copy->children_().value(0).get());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->content(), QStringLiteral("p2"));
}
