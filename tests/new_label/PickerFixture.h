/*
 * Sets up PickerTest, which extends WizardTest with a loopback cloud server that serves a template
 * list, one label file and one PNG, and which fetches the shared catalogue's language and product
 * lists before each test. Tests find a printer with product(), open the preset picker with
 * openPicker(), and can count label-file downloads or wait for settled(). TearDown undoes SetUp in
 * reverse order, ending with the base fixture.
 */
#pragma once

#include "CreateLabelCall.h"
#include "WizardFixture.h"

#include "cloud/CloudSecretStore.h"
#include "cloud/CloudSettings.h"
#include "platform/NotificationCenter.h"
#include "cloud/GJNetworkingConfig.h"
#include "cloud/ImageLoader.h"
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateRecord.h"
#include "cloud/TemplateTypeList.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "new_label/widgets/LabelSizePicture.h"
#include "new_label/widgets/LabelUnitView.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "new_label/widgets/SystemLabelView.h"
#include "new_label/widgets/TemplateCollectionItem.h"
#include "new_label/widgets/TemplateSideMenuView.h"
#include "ui/TouchTextFiled.h"
#include "platform/Paths.h"
#include "support/BackgroundWork.h"
#include "support/cloud/CloudTransfers.h"
#include "support/cloud/FakeCloudServer.h"
#include "ui/PreNextBtn.h"
#include "ui/SLImageView.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace picker {
using newlabeltest::Call;
using newlabeltest::recorder;
// A solid red 40 × 20 PNG, served as the template photo, so thumbnails can be recognised by colour
// in grabs.
inline QByteArray png()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
// Builds one size entry. For example, size("S", 60, 40) gives displayMm "60mm*40mm", a #ffe0e0
// background and a rectangle shape.
inline std::shared_ptr<LabelSizeList> size(const QString &name, qint64 w, qint64 h, const QString &type = {})
{
    auto s = std::make_shared<LabelSizeList>();
    s->sizeName = name;
    s->typeName = type;
    s->mmWideSize = w;
    s->mmHighSize = h;
    s->displayMm = QStringLiteral("%1mm*%2mm").arg(w).arg(h);
    s->displayIn = QStringLiteral("%1in").arg(w);
    s->backgroundColor = QStringLiteral("#ffe0e0");
    s->shape = QStringLiteral("Rectangle");
    return s;
}
} // namespace picker
using namespace picker;

// The picker against the loopback cloud service.
class PickerTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        GJNetworkingConfig::reset();
        GJNetworkingConfig::setTimeScale(0.02);
        MenuHelper::shared().setAccess_token(QString());
        // Secrets are held by an in-memory store for the test; TearDown clears it by setting the
        // shared store to null.
        CloudSecretStore::setShared(std::make_unique<MemorySecretStore>());
        server = std::make_unique<FakeCloudServer>();
        server->configureClient();
        ImageLoader::shared().clearMemoryCache();
        transfers = std::make_unique<CloudTransfers>();
        transfers->followPictures();
        fileUrl = server->host() + QStringLiteral("/files/t1.kvl");
        photoUrl = server->host() + QStringLiteral("/files/t1.png");
        // Three records: 11 and 12 share size 3 and the same file URL, only 11 has a photo, and 13
        // has size 4 and no file. %1 and %2 become loopback URLs, so every download goes to the
        // fake server.
        server->setJson("GET", QStringLiteral("/api-v1.0/tabrino/templateManagement/templateList"),
                        QStringLiteral(R"({"message":"success","data":{"records":[
            {"templateId":11,"templateName":"T1","fileName":"t1.kvl","templateFileUrl":"%1","templatePhotoUrl":"%2",
             "sizeId":3,"templateDirection":0,"isEdit":0},
            {"templateId":12,"templateName":"Wide","fileName":"w.kvl","templateFileUrl":"%1","sizeId":3,"templateDirection":1,"isEdit":1},
            {"templateId":13,"templateName":"Other size","sizeId":4,"templateDirection":0}]}})")
                            .arg(fileUrl, photoUrl)
                            .toUtf8());
        FakeCloudServer::Reply label;
        // The served label file is the sample label from the test data; SetUp stops if it cannot
        // be read.
        QFile sample(TestEnv::dataPath(QStringLiteral("document/sample-label.kvl")));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        label.body = sample.readAll();
        label.contentType = "application/octet-stream";
        server->setReply("GET", QStringLiteral("/files/t1.kvl"), label);
        FakeCloudServer::Reply picture;
        picture.body = png();
        picture.contentType = "image/png";
        server->setReply("GET", QStringLiteral("/files/t1.png"), picture);
        TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
        bool done = false;
        // Languages are fetched before products, each waited on for up to 5 s; a failed assertion
        // here ends SetUp, and gtest then skips the test body.
        catalogue.fetchLanDataCallBack([&] { done = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 5000));
        done = false;
        catalogue.fetchProductListDataCallBack([&] { done = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 5000));
    }
    void TearDown() override
    {
        transfers.reset();
        server.reset();
        GJNetworkingConfig::reset();
        CloudSecretStore::setShared(nullptr);
        WizardTest::TearDown();
    }
    // Returns the first product with that name; if there is none, it records a non-fatal failure
    // and returns null, so the caller goes on.
    std::shared_ptr<Product> product(const QString &name)
    {
        for (const auto &p : TemplateNetWorkTool::shared().productsArray())
            if (p && p->productName() == name)
                return p;
        ADD_FAILURE() << "no product " << name.toStdString();
        return nullptr;
    }
    // A picker window whose Next turned on by itself.
    std::unique_ptr<SystemLabelWindowVC> openPicker(const QString &printerName)
    {
        MenuHelper::shared().setConnectDevice(product(printerName));
        auto window = std::make_unique<SystemLabelWindowVC>();
        window->show();
        // EXPECT and not ASSERT, because gtest's ASSERT can only return from functions that return
        // void; Next must start off and then turn on within 8 s without any input.
        EXPECT_FALSE(window->nextBtn()->enable());
        EXPECT_TRUE(UiTest::waitFor([&] { return window->nextBtn()->enable(); }, 8000));
        return window;
    }
    // Both records 11 and 12 point at t1.kvl, so this counts the downloads made for either of
    // them.
    int downloads() const { return int(server->requestsTo(QStringLiteral("/files/t1.kvl")).size()); }
    // Nothing more can come of what was asked: every transfer handled, the
    // pictures decoded and handed back.
    bool settled() const { return BackgroundWork::ended() && transfers->handled(); }


    std::unique_ptr<FakeCloudServer> server;
    std::unique_ptr<CloudTransfers> transfers;
    QString fileUrl, photoUrl;
};

