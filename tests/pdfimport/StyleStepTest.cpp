/*
 * Tests PDFStyleVC, the step that picks an import style and a PDF file. It checks which styles are
 * enabled, how a chosen file is screened before a registered editor opener receives it, and the
 * page limit when files are merged. The fixture replaces the alert presenter, which records
 * "message|button", and the file panel runner, which records each request and returns the path in
 * chosen. TearDown clears both of them and both static editor openers so that none of these
 * carries over into the next test.
 */
#include "pdf/PdfDoc.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/pdf/MiniPdf.h"
#include "ui/COLUIHelper.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "ui/SLSavePanel.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StyleStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        QDir().mkpath(home + "/in");
        COLUIHelper::setPresenter([this](const QString &, const QString &m, const QString &b) { alerts << m + "|" + b; });
        // Every file dialog answers with the path each test puts in chosen before it presses done.
        SLSavePanel::setRunner([this](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            requests << r;
            return SLSavePanel::Result{{chosen}, {}};
        });
    }
    void TearDown() override
    {
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
        PDFStyleVC::setEditorOpener(PDFStyleVC::ClipStyle, {});
        PDFStyleVC::setEditorOpener(PDFStyleVC::FormatStyle, {});
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = home + "/in/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The loop adds pages - 1 pages after the first one. The painter is declared after the writer,
    // so it is destroyed first when the function returns, and that finishes the file.
    QString writePdf(const QString &name, int pages)
    {
        const QString path = home + "/in/" + name;
        QPdfWriter writer(path);
        QPainter p(&writer);
        for (int i = 1; i < pages; ++i)
            writer.newPage();
        return path;
    }

    QString home;
    QString chosen;
    QStringList alerts;
    QList<SLSavePanel::Request> requests;
};

TEST_F(StyleStep, EditorStylesStayDisabledUntilTheirEditorIsThere)
{
    PDFStyleVC step;
    // With no editor opener registered, merge is the only enabled style and selecting index 1 or 2
    // leaves it selected.
    EXPECT_EQ(step.selectIndex(), PDFStyleVC::MergeStyle);
    for (int i : {1, 2}) {
        EXPECT_FALSE(step.styleRadio(i)->isEnabled());
        step.selectedIndexAction(i);
        EXPECT_EQ(step.selectIndex(), PDFStyleVC::MergeStyle);
    }
    // Once an opener is registered for the crop style, a new step enables that style and selects
    // it first; the right container is hidden for it and shown for merge.
    PDFStyleVC::setEditorOpener(PDFStyleVC::ClipStyle, [](QWidget *, const std::shared_ptr<PdfDoc> &,
                                                          const PdfCreateLabelCallBack &) {});
    PDFStyleVC withCrop;
    EXPECT_EQ(withCrop.selectIndex(), PDFStyleVC::ClipStyle); // the crop style comes first once it works
    EXPECT_FALSE(withCrop.rightContainerView()->isVisibleTo(&withCrop));
    withCrop.selectedIndexAction(PDFStyleVC::MergeStyle);
    EXPECT_TRUE(withCrop.rightContainerView()->isVisibleTo(&withCrop));
}

TEST_F(StyleStep, AnEditorGetsOnlyAFileThatOpens)
{
    QList<int> pagesSeen;
    PDFStyleVC::setEditorOpener(PDFStyleVC::ClipStyle, [&](QWidget *, const std::shared_ptr<PdfDoc> &document,
                                                           const PdfCreateLabelCallBack &) {
        pagesSeen << document->pageCount();
    });
    MiniPdf::Document none;
    const QString damaged = "The file is damaged and cannot be opened. Please import a PDF file.|OK";
    struct Case {
        QString file;
        QString alert; // empty: the editor opens
        int pages;
    };
    // An empty document, bytes that are not a PDF, an unrepairable file and a protected file each
    // raise one alert and never reach the opener; the uppercase "LABEL.PDF" with three pages
    // opens.
    const QList<Case> cases = {
        {write("empty.pdf", MiniPdf::write(none)), damaged, 0},
        {write("words.pdf", "no pdf here"), damaged, 0},
        {write("broken.pdf", MiniPdf::unrepairable()), damaged, 0},
        {TestEnv::dataPath("pdf/protected.pdf"), "This PDF file is password-protected and cannot be opened.|OK", 0},
        {writePdf("LABEL.PDF", 3), QString(), 3},
    };
    for (const Case &c : cases) {
        alerts.clear();
        pagesSeen.clear();
        chosen = c.file;
        PDFStyleVC step;
        step.show();
        step.clickDoneBtn();
        // The check runs after the click returns, so the test waits until the step hides itself,
        // which it does in both the alert case and the open case.
        ASSERT_TRUE(UiTest::waitFor([&] { return !step.isVisible(); }, 10000)) << c.file.toStdString();
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alerts.isEmpty());
            EXPECT_EQ(pagesSeen, QList<int>{c.pages});
        } else {
            EXPECT_EQ(alerts, QStringList{c.alert}) << c.file.toStdString();
            EXPECT_TRUE(pagesSeen.isEmpty());
        }
    }
    ASSERT_FALSE(requests.isEmpty());
    // The file dialog is asked for a single file.
    EXPECT_FALSE(requests.first().multipleSelection);
}

TEST_F(StyleStep, AFileOfAnotherKindDoesNothing)
{
    // If the .txt file ever reached this opener, FAIL would fail the test.
    PDFStyleVC::setEditorOpener(PDFStyleVC::FormatStyle, [](QWidget *, const std::shared_ptr<PdfDoc> &,
                                                            const PdfCreateLabelCallBack &) { FAIL(); });
    chosen = writePdf("label.txt", 1);
    PDFStyleVC step;
    step.show();
    step.selectedIndexAction(PDFStyleVC::FormatStyle);
    step.clickDoneBtn();
    // Turned away before any check starts: nothing is on its way.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(step.isVisible());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(StyleStep, TooManyPagesAreRefusedWithTheReason)
{
    MiniPdf::Document many;
    // One page more than PdfDoc::kMaxPages; the refusal alert must name the limit and the step
    // stays open.
    for (qsizetype i = 0; i <= PdfDoc::kMaxPages; ++i)
        many.pages << MiniPdf::Page{QSizeF(100, 100), 0, {}, {}};
    chosen = write("many.pdf", MiniPdf::write(many));
    PDFStyleVC step;
    step.show();
    step.mergeAndCreate({chosen});
    ASSERT_TRUE(UiTest::waitFor([&] { return !step.isMerging(); }, 60000));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains(QString::number(PdfDoc::kMaxPages))) << alerts.first().toStdString();
    EXPECT_TRUE(step.isVisible());
}

} // namespace
