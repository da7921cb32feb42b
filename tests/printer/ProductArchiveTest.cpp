/*
 * Saves a product list through the shared CBArchiver under the name productsArray and reads it
 * back. A good file gives new Product objects with equal dictionaries, while a file with its tail
 * cut off reads as no list at all. TestEnv::freshHome runs first so that each test writes into a
 * home of its own.
 */
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "util/CBArchiver.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

using ProductList = QList<std::shared_ptr<Product>>;

TEST(ProductArchive, CatalogueListThroughTheArchiver)
{
    TestEnv::freshHome();
    ProductList list;
    for (const char *entry : {R"({"productName":"HB-390","vid":"2E3C","pid":"5750","isRotate180":1,"productDpi":300})",
                              R"({"productName":"J27","instructionType":"2","bluetoothName":"J27"})"}) {
        list.append(Product::initWithDictionary(QJsonDocument::fromJson(entry).toVariant().toMap()));
    }
    // The connection flag is set only to show that it is not archived: the record read back is
    // disconnected.
    list[0]->setDeviceIsConnected(true);
    ASSERT_TRUE(CBArchiver::shared().writeObject(list, QStringLiteral("productsArray")));
    EXPECT_TRUE(QFile::exists(CBArchiver::shared().getPathWithFileName(QStringLiteral("productsArray"))));

    const auto back = CBArchiver::shared().readObject<ProductList>(QStringLiteral("productsArray"));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(back->at(i));
        // Read-back records are new objects, never the saved pointers, yet their dictionaries
        // match field for field.
        EXPECT_NE(back->at(i).get(), list[i].get());
        EXPECT_EQ(back->at(i)->toDictionary(), list[i]->toDictionary());
    }
    EXPECT_EQ(back->at(0)->isRotate180(), 1);
    // isDesktopPrinter still holds after reading because it follows from the vid and pid, 2E3C and
    // 5750.
    EXPECT_TRUE(back->at(0)->isDesktopPrinter());
    EXPECT_FALSE(back->at(0)->deviceIsConnected());
}

TEST(ProductArchive, BrokenArchiveReadsAsNothing)
{
    TestEnv::freshHome();
    ProductList list{Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("J27")}})};
    ASSERT_TRUE(CBArchiver::shared().writeObject(list, QStringLiteral("productsArray")));
    const QString path = CBArchiver::shared().getPathWithFileName(QStringLiteral("productsArray"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // Dropping the last 7 bytes leaves a file that exists but cannot be decoded; readObject then
    // gives an empty result, not a partial list.
    bytes.chop(7);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_FALSE(CBArchiver::shared().readObject<ProductList>(QStringLiteral("productsArray")));
}
