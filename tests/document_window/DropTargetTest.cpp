// The two drop targets with real drag events: the start page's label drop
// area and the picture well with its 3,000,000-byte limit.
#include "util/DzLanguage.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/DragDropImageView.h"
#include "ui/SLDragView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>

namespace {

// Holds one mime payload of local-file URLs and sends synthetic enter and drop events at the
// centre of a target. The events only point at mime, so it has to outlive them, which the member
// does.
struct Drag {
    QMimeData mime;
    explicit Drag(const QStringList &paths)
    {
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
    }
    bool enter(QWidget *target)
    {
        QDragEnterEvent e(target->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        // sendEvent delivers synchronously, so isAccepted() read right after it is the target's
        // own answer to this event.
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    bool drop(QWidget *target)
    {
        QDropEvent e(target->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
};

// A real PNG padded to exactly `size` bytes.
QString pngOfSize(const QString &path, qint64 size)
{
    // Saves a real 4 × 4 PNG, then resizes the file on disk to exactly size bytes, so the test
    // files differ only in length.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(path, "PNG");
    QFile f(path);
    f.resize(size);
    return path;
}

} // namespace

TEST(DropTargetEvents, StartPageTakesTheLastLabelDocument)
{
    SLDragView view;
    QStringList handed;
    view.setDragKvlCallBack([&](const QString &p) { handed << p; });
    struct Case {
        QStringList paths;
        bool entered;
    };
    // Per the expected values, enter is accepted only when the last path ends in lower-case .kvl.
    // A .kvl followed by a .pdf is refused, and so is an upper-case name.
    const Case cases[] = {{{"/d/a.kvl", "/d/b.pdf"}, false}, {{"/d/b.pdf", "/d/a.kvl"}, true}, {{"/d/A.KVL"}, false}};
    for (const Case &c : cases) {
        Drag drag(c.paths);
        EXPECT_EQ(drag.enter(&view), c.entered) << c.paths.join(",").toStdString();
    }
    Drag accepted({"/d/b.pdf", "/d/a.kvl"});
    EXPECT_TRUE(accepted.drop(&view));
    // The callback gets the .kvl path alone, not the .pdf dropped with it.
    EXPECT_EQ(handed, QStringList{"/d/a.kvl"});
}

TEST(DropTargetEvents, PictureWellWarnsHalfASecondAfterATooLargeFile)
{
    const QString dir = TestEnv::freshHome();
    QStringList alerts;
    QList<qint64> at;
    QElapsedTimer clock;
    // Records each alert as title|message|button together with the clock's elapsed milliseconds,
    // so the test can check both the text and the delay.
    COLUIHelper::setPresenter([&](const QString &t, const QString &m, const QString &b) {
        alerts << t + "|" + m + "|" + b;
        at << clock.elapsed();
    });
    DragDropImageView well;
    const QString under = pngOfSize(dir + "/under.png", 2999999);
    // One byte under the limit and exactly at it: the first is taken and the second refused, so
    // 3,000,000 itself is already too large.
    const QString limit = pngOfSize(dir + "/limit.png", 3000000);
    clock.start();
    EXPECT_TRUE(Drag({under}).enter(&well));
    // A warning's half second has passed for any the drag started.
    UiTest::waitPastTimers(500);
    EXPECT_TRUE(alerts.isEmpty());
    // Restarted so that at[0] is measured from the refused enter.
    clock.restart();
    EXPECT_FALSE(Drag({limit}).enter(&well));
    EXPECT_TRUE(alerts.isEmpty()); // not at once
    ASSERT_TRUE(UiTest::waitFor([&] { return !alerts.isEmpty(); }, 2000));
    EXPECT_GE(at[0], 450);
    EXPECT_EQ(alerts, QStringList{DzLanguage::stringForKey("失败") + "|" + DzLanguage::stringForKey("图片大于3M") + "|"
                                  + DzLanguage::stringForKey("确定")});
    // Clears the presenter, whose lambda refers to this test's locals.
    COLUIHelper::setPresenter({});
}
