#include "CloudTestFixture.h"

#include "cloud/widgets/VideoListCell.h"
#include "support/UiTest.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
QByteArray coverPng()
{
    QImage image(420, 240, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 420, 240);
    g.setColorAt(0, QColor(0x20, 0x80, 0x40));
    g.setColorAt(1, QColor(0xF0, 0xC0, 0x30));
    p.fillRect(image.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::shared_ptr<VidoList> video(const QString &name, const QString &photo, qint64 state, bool selected)
{
    auto v = VidoList::initWithDictionary({{"id", 1}, {"operateVideoName", name}, {"operateVideoPhoto", photo}});
    v->playStatusType = state;
    v->isSelected = selected;
    return v;
}
} // namespace

// The tutorial list as a person sees it: a chosen, playing video with its
// cover from the cloud, a video whose cover is missing, one under the
// pointer, and the empty-group view.
TEST_F(CloudTest, VideoListCellsOnScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // The program's own time-outs: the cover must not be given up on when a
    // loaded machine is slow to connect.
    GJNetworkingConfig::setTimeScale(1);
    FakeCloudServer::Reply png;
    png.contentType = "image/png";
    png.body = coverPng();
    server->setReply("GET", QStringLiteral("/files/cover.png"), png);

    QWidget window;
    window.setObjectName(QStringLiteral("videoWindow"));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0x32, 0x32, 0x3A));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    auto *row = new QHBoxLayout(&window);
    auto *chosen = new VideoListCell;
    auto *plain = new VideoListCell;
    auto *hovered = new VideoListCell;
    auto *empty = new TemplateNoVideoDataView;
    empty->setFixedSize(234, 168);
    for (QWidget *w : {static_cast<QWidget *>(chosen), static_cast<QWidget *>(plain),
                       static_cast<QWidget *>(hovered), static_cast<QWidget *>(empty)}) {
        w->setFixedSize(234, 168);
        row->addWidget(w);
    }
    chosen->setList(video(QStringLiteral("First label"), url("/files/cover.png"), 1, true));
    plain->setList(video(QStringLiteral("Printing a batch"), url("/files/missing.png"), 0, false));
    hovered->setList(video(QStringLiteral("Replay"), url("/files/cover.png"), 2, false));
    window.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    QCursor::setPos(hovered->mapToGlobal(QPoint(117, 70)));
    // The cover's download has ended (the cells asked first, so they have
    // been handed it): it arrived and is kept.
    bool coverEnded = false;
    ImageLoader::shared().loadImage(url("/files/cover.png"), nullptr, [&](const QImage &) { coverEnded = true; });
    ASSERT_TRUE(waitFor([&] { return coverEnded; }, 60000));
    ASSERT_FALSE(ImageLoader::shared().cachedImage(url("/files/cover.png")).isNull());
    EXPECT_EQ(server->requestsTo(QStringLiteral("/files/cover.png")).size(), 1);
    // The pointer's cell is framed once the pointer's arrival is handled.
    EXPECT_TRUE(waitFor([&] { return hovered->findChild<QWidget *>(QStringLiteral("videoMask"))->isVisible(); }));

    const QImage shot = UiTest::grabScreen(QStringLiteral("video-list-cells.png"));

    const auto at = [&](QWidget *w, int x, int y) { return shot.pixelColor(w->mapToGlobal(QPoint(x, y))).name(); };
    // The chosen cell: blue frame, dimmed cover, its title.
    EXPECT_EQ(at(chosen, 100, 11), QStringLiteral("#67dcff"));
    EXPECT_EQ(chosen->findChild<QLabel *>(QStringLiteral("videoTitle"))->text(), QStringLiteral("First label"));
    EXPECT_TRUE(chosen->findChild<QWidget *>(QStringLiteral("videoPlayState"))->isVisible());
    // A plain cell: no frame, no mask, the placeholder cover.
    EXPECT_NE(at(plain, 100, 11), QStringLiteral("#67dcff"));
    EXPECT_FALSE(plain->findChild<QWidget *>(QStringLiteral("videoMask"))->isVisible());
    // Under the pointer: framed like a chosen one.
    EXPECT_EQ(at(hovered, 100, 11), QStringLiteral("#67dcff"));
    EXPECT_EQ(VideoListCell::playStateImageName(2), VideoListCell::playStateImageName(5));

    // Moving away from the chosen cell keeps its frame.
    QCursor::setPos(chosen->mapToGlobal(QPoint(117, 70)));
    EXPECT_TRUE(waitFor([&] {
        return chosen->underMouse() && !hovered->findChild<QWidget *>(QStringLiteral("videoMask"))->isVisible();
    }));
    QCursor::setPos(window.mapToGlobal(QPoint(2, 2)));
    // The pointer's leaving is handled (the cell knows it is no longer under
    // it): nothing of the chosen cell changes.
    ASSERT_TRUE(waitFor([&] { return !chosen->underMouse(); }));
    BackgroundWork::runQueued();
    EXPECT_TRUE(chosen->findChild<QWidget *>(QStringLiteral("videoMask"))->isVisible());
    EXPECT_FALSE(hovered->findChild<QWidget *>(QStringLiteral("videoMask"))->isVisible());
}
