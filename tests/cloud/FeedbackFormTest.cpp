// The feedback form as a user meets it: opened by name as Help → Feedback
// does, typed into, given pictures, and sent to the loopback cloud.
#include "CloudTestFixture.h"

#include "cloud/CloudSettings.h"
#include "cloud/widgets/FeebackVC.h"
#include "context/MenuHelper.h"
#include "platform/NotificationCenter.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/DragDropImageView.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLSavePanel.h"
#include "ui/Theme.h"
#include "ui/TextViewWithPlaceHolder.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

const QString kPost = QStringLiteral("/api-v1.0/base/feedback/saveFeedbackByPc");
// The picture upload goes to this path before the report is posted to kPost, and both answers are
// canned per test with setJson or setReply.
const QString kUpload = QStringLiteral("/api-v1.0/base/feedback/uploadPicturesByTabrino");

// A PNG of exactly `bytes` bytes (image data, then padding after its end).
QByteArray pngOfSize(qint64 bytes)
{
    // A small two-colour picture, so the encoded PNG is far smaller than any size the tests ask
    // for.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(10, 10, 20, 10, Qt::black);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Pads with zero bytes up to `bytes`, so the file size hits a limit exactly; `bytes` is
    // assumed to be no smaller than the encoded image. The padding follows the PNG's last chunk,
    // and small.png (padded to one byte under the limit) is still expected to load.
    data.append(QByteArray(bytes - data.size(), '\0'));
    return data;
}

class FeedbackForm : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        // Each test gets its own home directory, and writeFile puts its pictures there.
        home = TestEnv::freshHome();
        // Points the client at the loopback server, so every request the form makes shows up in
        // server->requests().
        server->configureClient();
        // Both language settings are set to English so the titles, hints and alert texts compared
        // below are the English ones.
        MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
        DzLanguage::setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setIsNoNetWork(false);
        // This token is expected back as "Bearer feedback-token" in the authorization header of
        // every upload and post.
        MenuHelper::shared().setAccess_token(QStringLiteral("feedback-token"));
        // Alerts are recorded as "title|message|button" instead of being shown, which is why
        // expectations read like "Failed|...|OK".
        COLUIHelper::setPresenter(
            [this](const QString &t, const QString &m, const QString &b) { alerts << t + "|" + m + "|" + b; });
        FeebackVC::install();
    }
    void TearDown() override
    {
        // Undoes the registration made through FeebackVC::install, so the next test's SetUp starts
        // from a clean registry.
        COLWindowHelper::unregisterWindow(FeebackVC::kStoryboardName, FeebackVC::kStoryboardID);
        // The presenter and the runner capture this fixture or a test's locals, so they are
        // cleared before those go away; the no-network flag is reset for the next test.
        COLUIHelper::setPresenter({});
        SLSavePanel::setRunner({});
        MenuHelper::shared().setIsNoNetWork(false);
        CloudTest::TearDown();
    }

    // Opens the form by name, as the Help menu does, and runs `drive` inside
    // its modal run; returns once the form is gone. False when it stayed open.
    bool withForm(const std::function<void(FeebackVC *)> &drive)
    {
        // `driven` makes sure `drive` runs once even though the timer can fire again before
        // deleteLater takes effect.
        bool driven = false;
        QPointer<FeebackVC> open;
        // The show call below blocks in the form's modal run, so a 10 ms timer is the way to act
        // from inside it: it waits until a FeebackVC is the active modal widget.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *form = qobject_cast<FeebackVC *>(QApplication::activeModalWidget());
            if (!form || driven)
                return;
            driven = true;
            poll->deleteLater();
            open = form;
            drive(form);
            // Records whether `drive` left the form open. If it did, closing it with Rejected ends
            // the modal run so the show call can return; a form that closed itself (on a
            // successful send) leaves stayedOpen false.
            stayedOpen = form->isVisible();
            if (form->isVisible())
                form->done(QDialog::Rejected);
        });
        poll->start(10);
        EXPECT_TRUE(COLWindowHelper::col_showWindowByStoryboardName(FeebackVC::kStoryboardName,
                                                                     FeebackVC::kStoryboardID));
        // The result is whether `drive` ran at all, which needs the form to have become active
        // before the show call returned.
        EXPECT_TRUE(driven);
        return driven;
    }

    static void fill(FeebackVC *form, const QString &name, const QString &contact, const QString &text)
    {
        // Setting the text directly skips typing, but the form still reacts to the change (hints
        // and button state), as the tests below rely on.
        form->nickNameInputTF()->setText(name);
        form->contactInputTF()->setText(contact);
        form->feebackInputTF()->setPlainText(text);
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = home + QStringLiteral("/") + name;
        QFile f(path);
        // A file that cannot be written fails the test, yet the path is still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QMap<QString, QString> textParts(const FakeCloudServer::Request &r)
    {
        // Maps each multipart part's name to its UTF-8 body; with duplicate names, the last part
        // wins.
        QMap<QString, QString> parts;
        for (const auto &p : r.parts)
            parts.insert(p.name, QString::fromUtf8(p.body));
        return parts;
    }

    QString home;
    QStringList alerts;
    bool stayedOpen = false;
};

} // namespace

TEST_F(FeedbackForm, LimitsHintsAndTheContactCharacterSet)
{
    withForm([&](FeebackVC *form) {
        // A fresh form blames nothing yet, and the button is grey.
        EXPECT_EQ(form->windowTitle(), "Feedback");
        EXPECT_FALSE(form->nickNameWaringTF()->isVisible());
        EXPECT_FALSE(form->contactWaringTF()->isVisible());
        EXPECT_FALSE(form->feebackWaringTF()->isVisible());
        // The counter reads "typed/limit", and 300 is also the length at which the description is
        // cut below.
        EXPECT_EQ(form->lengthTF()->text(), "0/300");
        EXPECT_FALSE(form->commintBtn()->isEnabled());
        // Dimmed like every button that cannot act.
        QPushButton *send = form->commintBtn();
        // Samples one pixel in the middle of the button, 3 pixels below its top edge, so the check
        // is about the face colour and not the caption.
        EXPECT_EQ(UiTest::colorAt(send, QPoint(send->width() / 2, 3)), Theme::DisabledFace.color());
        // An entry's hint shows once the user has tried it: typed and
        // rubbed out, or left empty with Tab.
        QApplication::setActiveWindow(form);
        // Key clicks and Tab focus changes only act on an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form, TestEnv::kPatienceMs));
        form->nickNameInputTF()->setFocus();
        // One character and then Backspace: the hint stays hidden while there is text and appears
        // once the field has been emptied by the user.
        QTest::keyClicks(form->nickNameInputTF(), "A");
        EXPECT_FALSE(form->nickNameWaringTF()->isVisible());
        QTest::keyClick(form->nickNameInputTF(), Qt::Key_Backspace);
        EXPECT_TRUE(form->nickNameWaringTF()->isVisible());
        EXPECT_FALSE(form->contactWaringTF()->isVisible());
        // Tab out of the nickname goes to the contact field; leaving the contact empty with a
        // further Tab shows its hint.
        QTest::keyClick(form->nickNameInputTF(), Qt::Key_Tab);
        ASSERT_TRUE(form->contactInputTF()->hasFocus());
        QTest::keyClick(form->contactInputTF(), Qt::Key_Tab);
        EXPECT_TRUE(form->contactWaringTF()->isVisible());
        EXPECT_FALSE(form->feebackWaringTF()->isVisible());
        // Focus had moved on to the description with that Tab; leaving it empty makes its hint
        // appear too.
        form->nickNameInputTF()->setFocus();
        EXPECT_TRUE(form->feebackWaringTF()->isVisible());

        // Typed and pasted text is cut at the limits, never inside a pair.
        QTest::keyClicks(form->nickNameInputTF(), QString(35, QLatin1Char('n')));
        // Of 35 typed characters, 30 are kept, so the nickname holds at most 30.
        EXPECT_EQ(form->nickNameInputTF()->text(), QString(30, QLatin1Char('n')));
        form->nickNameInputTF()->clear();
        // insert stands for a paste: 40 characters are cut to 30 as well.
        form->nickNameInputTF()->insert(QString(40, QLatin1Char('p')));
        EXPECT_EQ(form->nickNameInputTF()->text().size(), 30);
        // The appended character is a surrogate pair, so it takes two UTF-16 units. The
        // expectation shows it is dropped whole instead of being split, leaving only the 29
        // letters.
        form->contactInputTF()->insert(QString(29, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9F\x98\x80"));
        EXPECT_EQ(form->contactInputTF()->text(), QString(29, QLatin1Char('c')));
        // The description is filled to exactly 300; a further typed "e" at the end is refused, and
        // the counter shows 300/300.
        form->feebackInputTF()->setPlainText(QString(300, QLatin1Char('d')));
        form->feebackInputTF()->moveCursor(QTextCursor::End);
        QTest::keyClicks(form->feebackInputTF(), "e");
        EXPECT_EQ(form->feebackInputTF()->toPlainText(), QString(300, QLatin1Char('d')));
        EXPECT_EQ(form->lengthTF()->text(), "300/300");
        EXPECT_FALSE(form->feebackWaringTF()->isVisible());

        // The contact's character set.
        struct Case {
            QString contact;
            bool valid;
        };
        // Letters, digits, ".", "@", space, "+", "-" and full-width parentheses pass; a Han
        // character, ",", "/" and a double quote fail.
        const Case cases[] = {
            {"a.b@c.com +1-2", true}, {QString::fromUtf8("张"), false}, {",", false},
            {"/", false},            {"x\"y", false},                   {QString::fromUtf8("（1）"), true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.contact.toStdString());
            form->contactInputTF()->setText(c.contact);
            EXPECT_EQ(FeebackVC::validCharecter(c.contact), c.valid);
            // The nickname still holds 30 "p" and the description 300 "d", so the hint and the
            // button depend on the contact alone in this loop.
            EXPECT_EQ(form->contactWaringTF()->isVisible(), !c.valid);
            if (!c.valid)
                EXPECT_EQ(form->contactWaringTF()->text(), "Please use letters, digits and symbols only");
            EXPECT_EQ(form->commintBtn()->isEnabled(), c.valid);
        }
        // An emptied contact shows a different message from the one for bad characters.
        form->contactInputTF()->clear();
        EXPECT_TRUE(form->contactWaringTF()->isVisible());
        EXPECT_EQ(form->contactWaringTF()->text(), "Please enter a way to contact you");

        // A blank nickname keeps its hint, and Submit sends nothing.
        fill(form, "   ", "me@example.com", "It jams.");
        EXPECT_TRUE(form->nickNameWaringTF()->isVisible());
        EXPECT_FALSE(form->commintBtn()->isEnabled());
        // Calling the action directly bypasses the greyed button; the form still refuses to start
        // sending.
        form->commintAction();
        EXPECT_FALSE(form->isSubmitting());
        form->nickNameInputTF()->setText("Ann");
        EXPECT_TRUE(form->commintBtn()->isEnabled());
        // Once all three entries are valid, the button is enabled and painted in the primary
        // colour.
        EXPECT_EQ(UiTest::colorAt(send, QPoint(send->width() / 2, 3)), Theme::Primary.color());
    });
    // Nothing in this test may reach the server or raise an alert.
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

TEST_F(FeedbackForm, PicturesUnderThreeMillionBytesAreTakenAndARefusedOneKeepsTheFirst)
{
    // One byte under the limit is accepted and exactly at the limit is refused, so the limit is
    // exclusive.
    const QString small = writeFile("small.png", pngOfSize(DragDropImageView::kSizeLimit - 1));
    const QString large = writeFile("large.png", pngOfSize(DragDropImageView::kSizeLimit));
    const QString other = writeFile("other.png", pngOfSize(2000));
    // Text bytes under a .png name, to exercise a file that does not load as a picture.
    const QString broken = writeFile("broken.png", "not a picture");
    withForm([&](FeebackVC *form) {
        // A click opens the file chooser for the three picture types.
        QList<SLSavePanel::Request> asked;
        QString answer = small;
        // The file chooser calls this runner, which records each request and answers with whatever
        // `answer` holds at the time of the click.
        SLSavePanel::setRunner([&](const SLSavePanel::Request &r, QWidget *) -> std::optional<SLSavePanel::Result> {
            asked << r;
            return SLSavePanel::Result{{answer}, {}};
        });
        DragDropImageView *zone = form->drapDropImageView();
        QTest::mouseClick(zone, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().allowedFileTypes, QStringList({"png", "jpg", "jpeg"}));
        // The chosen picture is loaded asynchronously, hence the wait before the path is checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->hasPicture(); }, 3000));
        EXPECT_EQ(form->imagePath(), small);
        EXPECT_FALSE(zone->pixmap().isNull());

        // A drag of the large file is refused at the door, and said so.
        QMimeData largeMime;
        largeMime.setUrls({QUrl::fromLocalFile(large)});
        // The size check happens on drag enter: the event is not accepted, and the alert comes
        // later, so it is waited for.
        QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction, &largeMime, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &enter);
        EXPECT_FALSE(enter.isAccepted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 1; }, 3000));
        EXPECT_EQ(alerts.first(), "Failed|The picture is larger than 3 MB|OK");
        alerts.clear();

        // Chosen anyway, it is refused and the first picture stays.
        answer = large;
        QTest::mouseClick(zone, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 1; }, 3000));
        EXPECT_EQ(alerts.first(), "Failed|The picture is larger than 3 MB|OK");
        EXPECT_EQ(form->imagePath(), small);
        alerts.clear();

        // A real drop of a good file replaces it.
        QMimeData otherMime;
        otherMime.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enterOther(zone->rect().center(), Qt::CopyAction, &otherMime, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &enterOther);
        EXPECT_TRUE(enterOther.isAccepted());
        // A drop of the 2000-byte file whose drag enter was accepted replaces the picture.
        QDropEvent drop(QPointF(zone->rect().center()), Qt::CopyAction, &otherMime, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &drop);
        EXPECT_EQ(form->imagePath(), other);

        // A broken file says so and keeps the picture too.
        form->dragDropViewFileList({broken});
        EXPECT_EQ(form->imagePath(), other);
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts.first().startsWith("Failed|"));
        alerts.clear();

        // The picture grows past the limit after it was chosen: Submit stops.
        fill(form, "Ann", "ann@example.com", "Smudged print.");
        // The file grows to the limit after it was chosen, so Submit checks the size again instead
        // of trusting the earlier check; it refuses, stays idle and keeps the button enabled.
        QFile::resize(other, DragDropImageView::kSizeLimit);
        QTest::mouseClick(form->commintBtn(), Qt::LeftButton);
        EXPECT_EQ(alerts, QStringList{"Failed|The picture is larger than 3 MB|OK"});
        EXPECT_FALSE(form->isSubmitting());
        EXPECT_TRUE(form->commintBtn()->isEnabled());
    });
    // Every refusal left the form open, and no request was sent.
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(FeedbackForm, AReportWithoutAPictureIsOnePostAndSuccessClosesTheForm)
{
    // Only the post is answered; a report without a picture makes no upload.
    server->setJson("POST", kPost, R"({"message":"success","data":null})");
    withForm([&](FeebackVC *form) {
        fill(form, "Ann", "ann@example.com +1-2", "The label feeds twice.");
        // Two clicks and a direct action while the first send is pending still give one request,
        // as the size check below shows.
        QTest::mouseClick(form->commintBtn(), Qt::LeftButton);
        QTest::mouseClick(form->commintBtn(), Qt::LeftButton); // a second press while it is sent
        form->commintAction();
        EXPECT_TRUE(form->isSubmitting());
        EXPECT_TRUE(form->indicator() && form->indicator()->isVisible());
        // On success the form closes itself and raises the "Submitted" alert.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(alerts, QStringList{"Submitted|Submitted|OK"});
    ASSERT_EQ(server->requests().size(), 1);
    const auto &post = server->requests().first();
    EXPECT_EQ(post.path, kPost);
    EXPECT_EQ(post.headers.value("authorization"), "Bearer feedback-token");
    // Every field goes as a text part. photo is empty without a picture, and versionName comes
    // from MenuHelper::getLocalversion.
    EXPECT_EQ(textParts(post), (QMap<QString, QString>{{"deviceName", "Mac"},
                                                        {"feedback", "The label feeds twice."},
                                                        {"nickname", "Ann"},
                                                        {"phone", "ann@example.com +1-2"},
                                                        {"versionName", MenuHelper::getLocalversion()},
                                                        {"photo", ""}}));

    // The next opening starts empty.
    withForm([&](FeebackVC *form) {
        EXPECT_TRUE(form->nickNameInputTF()->text().isEmpty());
        EXPECT_TRUE(form->contactInputTF()->text().isEmpty());
        EXPECT_TRUE(form->feebackInputTF()->toPlainText().isEmpty());
        EXPECT_FALSE(form->hasPicture());
    });
}

TEST_F(FeedbackForm, APictureIsUploadedFirstAndItsAddressGoesWithTheReport)
{
    // A PNG under an upper-case .JPG name: the expectations show that the part's name and type
    // follow the file name and not its content.
    const QString path = writeFile("x.JPG", pngOfSize(5000));
    server->setJson("POST", kUpload, R"({"message":"success","data":"https://files.example/p/1.jpg"})");
    server->setJson("POST", kPost, R"({"message":"success"})");
    withForm([&](FeebackVC *form) {
        form->dragDropViewFileList({path});
        fill(form, "Ann", "ann@example.com", "See the picture.");
        QTest::mouseClick(form->commintBtn(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
    });
    // Two requests in order: the upload first, then the report.
    ASSERT_EQ(server->requests().size(), 2);
    const auto &upload = server->requests().at(0);
    EXPECT_EQ(upload.path, kUpload);
    EXPECT_EQ(upload.headers.value("authorization"), "Bearer feedback-token");
    ASSERT_EQ(upload.parts.size(), 1);
    EXPECT_EQ(upload.parts[0].name, "file");
    // The file name is rebuilt with a fixed stem plus the original extension, with its case kept.
    EXPECT_EQ(upload.parts[0].fileName, "filenamexx.JPG");
    EXPECT_EQ(upload.parts[0].contentType, "image/jpg");
    // The body is the file's 5000 bytes as they are, padding included.
    EXPECT_EQ(upload.parts[0].body.size(), 5000);
    // The upload's "data" string becomes the report's photo field.
    EXPECT_EQ(textParts(server->requests().at(1)).value("photo"), "https://files.example/p/1.jpg");
    EXPECT_EQ(alerts, QStringList{"Submitted|Submitted|OK"});
}

// Whatever goes wrong, the form stays with everything typed and can be sent again.
TEST_F(FeedbackForm, AFailedSendingKeepsTheFormAndItsText)
{
    const QString path = writeFile("shot.png", pngOfSize(4000));
    struct Case {
        const char *name;
        bool picture;
        // `serve` installs the failing reply for a case, and `requests` is how many requests that
        // case should make.
        std::function<void(FakeCloudServer &)> serve;
        int requests;
    };
    // The three upload failures stop before the post, so each case makes one request. A "data"
    // that is an object rather than a string also counts as failure.
    const Case cases[] = {
        {"upload refused", true, [](FakeCloudServer &s) { s.setReply("POST", kUpload, {500, "{}"}); }, 1},
        {"upload not a success", true,
         [](FakeCloudServer &s) { s.setJson("POST", kUpload, R"({"message":"fail","data":"x"})"); }, 1},
        {"upload without an address", true,
         [](FakeCloudServer &s) { s.setJson("POST", kUpload, R"({"message":"success","data":{"u":1}})"); }, 1},
        {"post not JSON", false, [](FakeCloudServer &s) { s.setReply("POST", kPost, {200, "<html>", "text/html"}); }, 1},
        {"post refused", false, [](FakeCloudServer &s) { s.setReply("POST", kPost, {503, "{}"}); }, 1},
        {"post not a success", false, [](FakeCloudServer &s) { s.setJson("POST", kPost, R"({"message":"busy"})"); }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no replies, no recorded requests and no alerts, so counts and
        // alert lists are per case.
        server->clearReplies();
        server->clearRequests();
        alerts.clear();
        c.serve(*server);
        withForm([&](FeebackVC *form) {
            if (c.picture)
                form->dragDropViewFileList({path});
            fill(form, "Ann", "ann@example.com", "Blank labels.");
            QTest::mouseClick(form->commintBtn(), Qt::LeftButton);
            // Waits for the send to end rather than for the form to close, because in every case
            // it should stay open.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isSubmitting(); }, 5000));
            EXPECT_EQ(form->feebackInputTF()->toPlainText(), "Blank labels.");
            EXPECT_EQ(form->nickNameInputTF()->text(), "Ann");
            EXPECT_TRUE(form->commintBtn()->isEnabled());
            EXPECT_FALSE(form->indicator()->isVisible());
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(server->requests().size(), c.requests);
        // Every failure shows the same network alert.
        EXPECT_EQ(alerts, QStringList{"Failed|The network is not available.|OK"});
    }

}

// No online service set up: the form says so in one sentence, Submit stays
// off, the network is not blamed and nothing leaves the machine.
TEST_F(FeedbackForm, WithoutTheServiceTheFormSaysWhyItCannotSend)
{
    const struct {
        const char *language, *sentence;
    } cases[] = {{"en", "Sending feedback needs the online service, which is not set up."},
                 {"de", "Das Senden von Feedback benötigt den Online-Dienst, der nicht eingerichtet ist."}};
    // An empty host means no online service is set up; the no-network flag is set as well, to show
    // that in this state the network is not blamed.
    CloudSettings::setHost(QString());
    MenuHelper::shared().setIsNoNetWork(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        DzLanguage::setLanguage(QString::fromLatin1(c.language));
        withForm([&](FeebackVC *form) {
            // The sentence is translated, as the German case checks.
            EXPECT_TRUE(form->offlineTF()->isVisible());
            EXPECT_EQ(form->offlineTF()->text(), QString::fromUtf8(c.sentence));
            fill(form, "Ann", "ann@example.com", "Offline.");
            EXPECT_FALSE(form->commintBtn()->isEnabled());
            QTest::mouseClick(form->commintBtn(), Qt::LeftButton);
            // A network change notice neither starts a send nor raises the no-network alert here,
            // unlike in the next test.
            NotificationCenter::shared().post(QStringLiteral("monitorNetworking"));
            EXPECT_FALSE(form->isSubmitting());
        });
    }
    // Returns to English for whatever runs after this test.
    DzLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

TEST_F(FeedbackForm, NoNetworkIsToldAfterOpeningAndOnEveryChange)
{
    MenuHelper::shared().setIsNoNetWork(true);
    withForm([&](FeebackVC *) {
        // Not at opening, nor on the turns right after: only after a while.
        BackgroundWork::runQueued();
        EXPECT_TRUE(alerts.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 1; }, 3000));
        // While still offline, each change notice adds an alert before the post returns: two in
        // all.
        NotificationCenter::shared().post(QStringLiteral("monitorNetworking"));
        EXPECT_EQ(alerts.size(), 2);
        // Once the network is back, a change notice adds nothing.
        MenuHelper::shared().setIsNoNetWork(false);
        NotificationCenter::shared().post(QStringLiteral("monitorNetworking"));
        EXPECT_EQ(alerts.size(), 2);
    });
    // value(0) gives an empty string rather than failing if no alert came.
    EXPECT_EQ(alerts.value(0), "Failed|The network is not available.|OK");
}
