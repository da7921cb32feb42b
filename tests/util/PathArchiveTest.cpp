/*
 * Tests the document-path helpers in String and Array, the CBArchiver store, COLFileHelper block
 * reads, XMLParserDelegate, and the Object and Array access helpers. Each file test starts with
 * TestEnv::freshHome, so the documents folder is empty and every relative name resolves inside it;
 * absolute and ".." paths are also kept inside. The CBArchiver tests write through the archiver,
 * then read back or rewrite the bytes on disk. Damaged or hostile files must read as an invalid
 * QVariant, be moved aside and give a reason. Item is a small QDataStream type for the typed write
 * and read calls.
 */
#include "util/ArrayExt.h"
#include "util/CBArchiver.h"
#include "util/COLFileHelper.h"
#include "util/ObjectExt.h"
#include "util/StringExt.h"
#include "util/XMLParserDelegate.h"

#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <gtest/gtest.h>

namespace {

// Creates missing parent folders first. A failed ASSERT here returns only from this helper, not
// from the calling test.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct Item {
    QString name;
    qint32 count = 0;
    // Fields are written and read in the same order, name then count, and the two operators must
    // stay in step.
    friend QDataStream &operator<<(QDataStream &s, const Item &i) { return s << i.name << i.count; }
    friend QDataStream &operator>>(QDataStream &s, Item &i) { return s >> i.name >> i.count; }
    // Defaulted equality lets EXPECT_EQ compare whole lists of Item.
    friend bool operator==(const Item &, const Item &) = default;
};

} // namespace

TEST(Paths, DocumentsRelativeResolution)
{
    const QString home = TestEnv::freshHome();
    const QString docs = String::documentPath();
    EXPECT_EQ(docs, QDir::cleanPath(home));
    const QString once = String::fullDocumentPath(QStringLiteral("templateFile"));
    EXPECT_EQ(once, docs + "/templateFile");
    // A path already under the documents folder is not prefixed again.
    EXPECT_EQ(String::fullDocumentPath(once), once);
    EXPECT_EQ(String::fullDocumentDirePath(QStringLiteral("a/b")), docs + "/a/b");
    // An empty name resolves to the documents folder itself.
    EXPECT_EQ(String::fullDocumentPath(QString()), docs);
    // Outside absolute paths are placed inside.
    EXPECT_EQ(String::fullDocumentPath(QStringLiteral("/etc/passwd")), docs + "/etc/passwd");
    // Containing the documents path somewhere is not enough: only a leading match counts as
    // inside.
    EXPECT_EQ(String::fullDocumentPath(QStringLiteral("/x") + docs + "/f"), docs + "/x" + docs + "/f");
}

TEST(Paths, ResolvedPathsNeverLeaveTheDocumentsFolder)
{
    TestEnv::freshHome();
    const QString docs = String::documentPath();
    // Each ".." that would climb above the documents folder stops there. Every result equals the
    // folder or lies below it, with no "/../" left.
    for (const char *p : {"../../etc/passwd", "a/../../b", "./..", "..", "/etc/../..", "a/./../.."}) {
        const QString full = String::fullDocumentPath(QString::fromUtf8(p));
        EXPECT_TRUE(full == docs || full.startsWith(docs + "/")) << p << " -> " << full.toStdString();
        EXPECT_FALSE(full.contains(QLatin1String("/../"))) << p;
    }
    // A path that only pretends to be inside is cleaned first.
    const QString sneaky = docs + "/a/../../outside";
    // Cleaning docs/a/../../outside leaves the folder, so it is rooted again under docs.
    EXPECT_TRUE(String::fullDocumentPath(sneaky).startsWith(docs + "/"));
    // ".." that stays inside is simply cleaned, giving docs/b.
    EXPECT_EQ(String::fullDocumentPath(docs + "/a/../b"), docs + "/b");
}

TEST(Paths, Composition)
{
    // Joins with exactly one slash, whatever slashes the parts bring. An empty or absent component
    // returns the base unchanged.
    EXPECT_EQ(String::pathAddComponent(QStringLiteral("a"), QStringLiteral("b")), "a/b");
    EXPECT_EQ(String::pathAddComponent(QStringLiteral("a/"), QStringLiteral("/b")), "a/b");
    EXPECT_EQ(String::pathAddComponent(QStringLiteral("/"), QStringLiteral("b")), "/b");
    EXPECT_EQ(String::pathAddComponent(QStringLiteral("a"), QStringLiteral("")), "a");
    EXPECT_EQ(String::pathAddComponent(QStringLiteral("a"), std::nullopt), "a");
    EXPECT_EQ(String::pathAddExtension(QStringLiteral("a/b"), QStringLiteral("png")), "a/b.png");
    EXPECT_EQ(String::pathAddExtension(QStringLiteral("a/b"), QStringLiteral("")), "a/b");
    // Only the last dot starts the extension, so "a.b.kvl" loses just ".kvl".
    EXPECT_EQ(String::fileNameWithExtension(QStringLiteral("/x/y/a.b.kvl")), "a.b.kvl");
    EXPECT_EQ(String::fileNameWithoutExtension(QStringLiteral("/x/y/a.b.kvl")), "a.b");
    // A leading dot is part of the name, not an extension.
    EXPECT_EQ(String::fileNameWithoutExtension(QStringLiteral(".hidden")), ".hidden");
    EXPECT_EQ(String::fileExtensionWithoutPoint(QStringLiteral("x")), "");
    // A dot in a folder name is not an extension, and the extension keeps its case.
    EXPECT_EQ(String::fileExtensionWithoutPoint(QStringLiteral("dir.d/x")), "");
    EXPECT_EQ(String::fileExtensionWithoutPoint(QStringLiteral("a.b.KVL")), "KVL");

    TestEnv::freshHome();
    // True for an image under the documents "images" folder, false for one outside the documents
    // folder.
    EXPECT_TRUE(String::isCaptureImage(String::fullDocumentPath(QStringLiteral("images/p.png"))));
    EXPECT_FALSE(String::isCaptureImage(QStringLiteral("/tmp/p.png")));
}

TEST(Paths, FileOperations)
{
    TestEnv::freshHome();
    EXPECT_FALSE(String::isExistFile(QStringLiteral("sub")));
    EXPECT_TRUE(String::createDire(QStringLiteral("sub/deeper")));
    // isExistFile is also true for a folder.
    EXPECT_TRUE(String::isExistFile(QStringLiteral("sub/deeper")));
    EXPECT_TRUE(String::isExistDire(QStringLiteral("sub")));
    // Creating a folder that already exists still reports success.
    EXPECT_TRUE(String::createDire(QStringLiteral("sub/deeper")));

    // Creates the missing "notes" folder and writes the text as UTF-8.
    EXPECT_TRUE(String::writeToFilePath(QStringLiteral("文字"), QStringLiteral("notes/a.txt")));
    QFile f(String::fullDocumentPath(QStringLiteral("notes/a.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "文字");
    f.close();

    EXPECT_TRUE(String::removeFile(QStringLiteral("notes/a.txt")));
    EXPECT_FALSE(String::isExistFile(QStringLiteral("notes/a.txt")));
    // Removing a name that does not exist reports success.
    EXPECT_TRUE(String::removeFile(QStringLiteral("never-there")));
    // A folder is removed together with what it holds.
    EXPECT_TRUE(String::removeFile(QStringLiteral("sub")));
    EXPECT_FALSE(String::isExistFile(QStringLiteral("sub")));

    const QString abs = String::documentPath() + "/x/y/new.bin";
    // Creates the missing x/y folders before the empty file.
    EXPECT_TRUE(String::creatFileWithPath(abs));
    EXPECT_TRUE(QFileInfo(abs).isFile());
    EXPECT_TRUE(String::saveFile(abs, QByteArray("abc")));
    // The digest of the three bytes "abc", in upper-case hex.
    EXPECT_EQ(String::file_md5(abs), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // A missing file gives no digest.
    EXPECT_FALSE(String::file_md5(String::documentPath() + "/missing"));
}

TEST(Paths, FolderListingSkipsDsStore)
{
    TestEnv::freshHome();
    const QString dir = String::fullDocumentPath(QStringLiteral("list"));
    writeFile(dir + "/.DS_Store", "x");
    // ".DS_Store" alone lists as nothing.
    EXPECT_TRUE(Array::arrayWithDirePath(QStringLiteral("list")).isEmpty());
    writeFile(dir + "/b.kvl", "x");
    writeFile(dir + "/._.DS_Store", "x");
    writeFile(dir + "/.hidden", "x");
    QDir().mkpath(dir + "/folder");
    // The ".DS_Store" entries are skipped while other hidden files and folders stay, sorted by
    // name.
    EXPECT_EQ(Array::arrayWithDirePath(QStringLiteral("list")), QStringList({".hidden", "b.kvl", "folder"}));
    EXPECT_TRUE(Array::arrayWithDirePath(QStringLiteral("absent")).isEmpty());
}

TEST(CBArchiver, RoundTripAndDelete)
{
    TestEnv::freshHome();
    CBArchiver &a = CBArchiver::shared();
    // Names are stored as "<name>.bin" in the documents folder.
    EXPECT_EQ(a.getPathWithFileName(QStringLiteral("productsArray")), String::documentPath() + "/productsArray.bin");
    // Nothing is stored yet: deleting reports false and reading gives an invalid QVariant.
    EXPECT_FALSE(a.deleteFromFileName(QStringLiteral("templateData")));
    EXPECT_FALSE(a.readFromFileName(QStringLiteral("templateData")).isValid());

    QVariantList list;
    QVariantMap entry;
    entry.insert("name", "标签");
    entry.insert("width", 50.5);
    list.append(entry);
    list.append(QStringLiteral("plain"));
    // A nested list with a map and non-ASCII text must read back equal.
    ASSERT_TRUE(a.writeObj(list, QStringLiteral("templateData")));
    EXPECT_EQ(a.readFromFileName(QStringLiteral("templateData")).toList(), list);

    // Replaced whole by the next write.
    ASSERT_TRUE(a.writeObj(QVariantList{1, 2}, QStringLiteral("templateData")));
    EXPECT_EQ(a.readFromFileName(QStringLiteral("templateData")).toList(), (QVariantList{1, 2}));

    EXPECT_TRUE(a.deleteFromFileName(QStringLiteral("templateData")));
    EXPECT_FALSE(QFileInfo::exists(a.getPathWithFileName(QStringLiteral("templateData"))));
    // A second delete of the same name reports false.
    EXPECT_FALSE(a.deleteFromFileName(QStringLiteral("templateData")));
}

TEST(CBArchiver, TypedObjects)
{
    TestEnv::freshHome();
    CBArchiver &a = CBArchiver::shared();
    const QList<Item> items{{"a", 1}, {"b", 2}};
    // The typed write records the value's type together with the data.
    ASSERT_TRUE(a.writeObject(items, QStringLiteral("EventTrackArray")));
    EXPECT_EQ(a.readObject<QList<Item>>(QStringLiteral("EventTrackArray")), items);
    // Another type stored under the name is not misread.
    EXPECT_FALSE(a.readObject<QStringList>(QStringLiteral("EventTrackArray")));
    EXPECT_FALSE(a.readFromFileName(QStringLiteral("EventTrackArray")).isValid());
    // The bundle readers do not see the file just written to the documents folder.
    EXPECT_FALSE(a.readBundleObject<QList<Item>>(QStringLiteral("EventTrackArray")));
    EXPECT_FALSE(a.readBundleFromFileName(QStringLiteral("nothingShipped")).isValid());
}

TEST(CBArchiver, DamagedFilesReadAsNothing)
{
    TestEnv::freshHome();
    CBArchiver &a = CBArchiver::shared();
    QVariantList big;
    // 200 entries make the file long enough for a truncation in the middle.
    for (int i = 0; i < 200; ++i)
        big.append(QStringLiteral("entry %1").arg(i));
    ASSERT_TRUE(a.writeObj(big, QStringLiteral("LabelSizeArray")));
    const QString path = a.getPathWithFileName(QStringLiteral("LabelSizeArray"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();

    const QList<QByteArray> damaged = {
        QByteArray(),                                   // empty
        good.left(good.size() / 2),                     // truncated
        good.left(3),                                   // shorter than the magic
        QByteArray("not an archive at all"),            // another shape
        [&] { QByteArray b = good; b[b.size() - 5] = char(b[b.size() - 5] ^ 0x55); return b; }(), // altered
        good + QByteArray("trailing"),                  // extra bytes
        [&] { QByteArray b = good; b[4] = 9; return b; }(), // unknown format version
    };
    // Each damaged file is moved aside unchanged. The first takes ".damaged", and later ones take
    // ".damaged-N" with N = i + 1, for example ".damaged-2" when i is 1.
    for (int i = 0; i < damaged.size(); ++i) {
        writeFile(path, damaged[i]);
        EXPECT_FALSE(a.readFromFileName(QStringLiteral("LabelSizeArray")).isValid()) << i;
        // Kept aside as it was, under a name of its own.
        EXPECT_FALSE(QFileInfo::exists(path)) << i;
        QFile aside(i == 0 ? path + ".damaged" : path + QStringLiteral(".damaged-%1").arg(i + 1));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(aside.readAll(), damaged[i]) << i;
    }
    // The next write makes a new file and leaves the damaged ones alone.
    ASSERT_TRUE(a.writeObj(big, QStringLiteral("LabelSizeArray")));
    EXPECT_EQ(a.readFromFileName(QStringLiteral("LabelSizeArray")).toList(), big);
    EXPECT_TRUE(QFileInfo::exists(path + ".damaged"));
}

TEST(COLFileHelper, BlockReads)
{
    TestEnv::freshHome();
    const QString path = String::documentPath() + "/fw.bin";
    writeFile(path, "0123456789");
    EXPECT_TRUE(COLFileHelper::isFileExist(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    char buf[8] = {};
    // Seeks to offset 2. The size reported stays 10, whatever the position.
    COLFileHelper::col_setFile(f, 2);
    EXPECT_EQ(COLFileHelper::col_getFileSizeByFileHandle(f), 10);
    EXPECT_EQ(f.pos(), 2);
    EXPECT_EQ(COLFileHelper::col_readFromFile(f, 4, buf, sizeof buf), 4);
    EXPECT_EQ(QByteArray(buf, 4), "2345");
    // A buffer shorter than the request gets nothing, but the file advances.
    EXPECT_EQ(COLFileHelper::col_readFromFile(f, 3, buf, 2), 0);
    EXPECT_EQ(f.pos(), 9);
    // One byte remains, so a request for 4 returns 1, then 0 at the end.
    EXPECT_EQ(COLFileHelper::col_readFromFile(f, 4, buf, sizeof buf), 1);
    EXPECT_EQ(COLFileHelper::col_readFromFile(f, 4, buf, sizeof buf), 0);
}

TEST(XMLParserDelegate, NestedMaps)
{
    const QVariantMap root = XMLParserDelegate::parse(
        "<root>\n  <a x=\"1\"> one </a>\n  <b><c>deep</c></b>\n  <d>two</d>\n</root>");
    // Child elements go into "_items" in order, and trimmed text goes into "_content". The root
    // holds only whitespace text, so it has no "_content".
    const QVariantList items = root.value("_items").toList();
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(root.contains("_content"));
    EXPECT_EQ(items[0].toMap().value("_content"), "one");
    EXPECT_EQ(items[1].toMap().value("_items").toList().value(0).toMap().value("_content"), "deep");
    EXPECT_EQ(items[2].toMap().value("_content"), "two");
    // A mismatched closing tag gives an empty map.
    EXPECT_TRUE(XMLParserDelegate::parse("<root><a></root>").isEmpty());
    QByteArray deep;
    // 5000 nested open tags, never closed, also parse to an empty map.
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    EXPECT_TRUE(XMLParserDelegate::parse(deep).isEmpty());
}

// Declares one property through MEMBER so it appears in the meta-object.
class KeyProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString textFormat MEMBER m_textFormat)
public:
    QString m_textFormat;
};

TEST(ObjectAndArray, ExactKeysAndTolerantAccess)
{
    // Matches whole property names, including those inherited from QObject. The prefix "text" does
    // not match, and neither does an empty name.
    EXPECT_TRUE(Object::key(QStringLiteral("textFormat"), KeyProbe::staticMetaObject));
    EXPECT_TRUE(Object::key(QStringLiteral("objectName"), KeyProbe::staticMetaObject)); // from the base class
    EXPECT_FALSE(Object::key(QStringLiteral("text"), KeyProbe::staticMetaObject));
    EXPECT_FALSE(Object::key(QString(), KeyProbe::staticMetaObject));

    auto one = std::make_shared<int>(1);
    QList<std::shared_ptr<int>> list{one, std::make_shared<int>(2), std::make_shared<int>(3)};
    EXPECT_EQ(Array::objectOnIndex(list, 0), one);
    // An index out of range gives nullptr instead of failing.
    EXPECT_EQ(Array::objectOnIndex(list, 7), nullptr);
    EXPECT_EQ(Array::objectOnIndex(QList<std::shared_ptr<int>>(), 0), nullptr);

    // A null pointer is not added.
    Array::addAnObject(list, std::shared_ptr<int>());
    EXPECT_EQ(list.size(), 3);
    Array::addAnObject(list, std::make_shared<int>(4));
    EXPECT_EQ(list.size(), 4);
    // Removing past the end does nothing.
    Array::removeObjectOnIndex(list, 10);
    EXPECT_EQ(list.size(), 4);
    Array::removeObjectOnIndex(list, 3);
    EXPECT_EQ(list.size(), 3);
    Array::insertObject(list, std::make_shared<int>(0), 0);
    EXPECT_EQ(*list.first(), 0);
    // Inserting past the end appends.
    Array::insertObject(list, std::make_shared<int>(9), 99);
    EXPECT_EQ(*list.last(), 9);

    QVariantList vars;
    // An invalid QVariant is not added either.
    Array::addAnObject(vars, QVariant());
    EXPECT_TRUE(vars.isEmpty());
}

#include "PathArchiveTest.moc"

TEST(CBArchiver, OnlyTheKindsTheProgramStoresAreReadAndEveryLengthIsChecked)
{
    TestEnv::freshHome();
    CBArchiver &a = CBArchiver::shared();
    // writePayload stores raw stream bytes under this kind, so the reader meets hand-made data it
    // did not write itself.
    const QString kind = QStringLiteral("QVariant");
    // The stored form of a QVariant header: type id, null flag.
    const auto header = [](QDataStream &s, int type) { s << quint32(type) << qint8(0); };
    // nested(depth) writes depth one-element lists around the int 7. nested(10) therefore matches
    // tenLevels.
    const auto nested = [&](int depth) {
        return [=](QDataStream &s) {
            for (int i = 0; i < depth; ++i) {
                header(s, QMetaType::QVariantList);
                s << quint32(1);
            }
            header(s, QMetaType::Int);
            s << qint32(7);
        };
    };
    QVariant tenLevels = 7;
    for (int i = 0; i < 10; ++i)
        tenLevels = QVariantList{tenLevels};
    // One value of each kind, nested in a map, must survive a round trip.
    const QVariantMap everyKind{
        {"text", QStringLiteral("标签 label")}, {"empty", QString()}, {"int", 7}, {"uint", 7u},
        {"long", qint64(1) << 40}, {"ulong", quint64(1) << 63}, {"double", 2.5}, {"float", 1.5f},
        {"bool", true}, {"bytes", QByteArray("\0\1", 2)}, {"date", QDate(2026, 1, 2)},
        {"time", QTime(9, 5, 3)}, {"moment", QDateTime(QDate(2026, 1, 2), QTime(9, 5), Qt::UTC)},
        {"null", QVariant::fromValue(nullptr)}, {"texts", QStringList{"a", "b"}},
        {"list", QVariantList{1, "x", QVariantMap{{"k", 2}}}}, {"hash", QVariantHash{{"h", 3}}}};
    // "says" is a fragment the reported reason must contain.
    const struct {
        const char *name;
        CBArchiver::Writer write;
        QString says;     // empty: reads back
        QVariant expected;
    } cases[] = {
        {"every kind the program stores", [&](QDataStream &s) { s << QVariant(everyKind); }, {}, everyKind},
        {"a few levels", nested(10), {}, tenLevels},
        {"a thousand levels", nested(1000), "nested deeper than 64 levels", {}},
        {"a list counting four billion entries",
         [&](QDataStream &s) { header(s, QMetaType::QVariantList); s << quint32(0xFFFFFFF0); },
         "entries in fewer bytes", {}},
        {"a map inside a list counting more than the file holds",
         [&](QDataStream &s) {
             header(s, QMetaType::QVariantList);
             s << quint32(1);
             header(s, QMetaType::QVariantMap);
             s << quint32(1000000) << QStringLiteral("key");
         },
         "entries in fewer bytes", {}},
        {"a text list counting more than the file holds",
         [&](QDataStream &s) { header(s, QMetaType::QStringList); s << quint32(500000000); },
         "entries in fewer bytes", {}},
        {"a text longer than the file",
         [&](QDataStream &s) { header(s, QMetaType::QString); s << quint32(0x7FFFFFF0); },
         "in fewer bytes", {}},
        {"bytes longer than the file",
         [&](QDataStream &s) { header(s, QMetaType::QByteArray); s << quint32(0x7FFFFFF0); },
         "in fewer bytes", {}},
        // Qt's own reader of these crashed or reserved what a forged count asked.
        {"a bit array with a forged length",
         [&](QDataStream &s) {
             header(s, QMetaType::QVariantList);
             s << quint32(1);
             header(s, QMetaType::QBitArray);
             // Claims 0xFFFFFFF8 bits while only 16 bytes follow.
             s << quint32(0xFFFFFFF8) << QByteArray(16, '\xff');
         },
         "never stores", {}},
        {"a list of points with a forged count",
         [&](QDataStream &s) { header(s, QMetaType::QPolygon); s << quint32(0x17fffffa); },
         "never stores", {}},
        {"a value of a registered type",
         [&](QDataStream &s) { header(s, QMetaType::User); s << QByteArray("QVariant"); },
         "never stores", {}},
    };
    // A valid case must give no reason and the same value. A hostile case must give an invalid
    // QVariant and a reason containing "says".
    for (const auto &c : cases) {
        ASSERT_TRUE(a.writePayload(QStringLiteral("hostile"), kind, c.write)) << c.name;
        QString why;
        const QVariant read = a.readFromFileName(QStringLiteral("hostile"), &why);
        if (c.says.isEmpty()) {
            EXPECT_TRUE(why.isEmpty()) << c.name << ": " << why.toStdString();
            EXPECT_EQ(read, c.expected) << c.name;
        } else {
            EXPECT_FALSE(read.isValid()) << c.name;
            EXPECT_TRUE(why.contains(c.says)) << c.name << ": " << why.toStdString();
        }
    }
}
