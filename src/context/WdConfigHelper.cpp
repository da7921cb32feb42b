/*
 * Implements the preferences over a DzCache store on config.plist, with a map of values already
 * read. Getters go through load, which under one mutex either answers from the map or opens the
 * store, reads the key, converts it to the getter's kind and remembers the result. Setters go
 * through store, which updates the map and then writes the file. Each list change locks once and
 * then reads the remembered list, edits it and writes it back, so two edits never interleave. The
 * label size getters read the file again on every call.
 */
#include "context/WdConfigHelper.h"

#include "util/DzLanguage.h"
#include "platform/NumberText.h"
#include "util/VariantNumber.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "util/DefaultFontName.h"
#include "context/MenuHelper.h"
#include "util/StringExt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <limits>

// Only declared here; the display-name functions at the end log through it.
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)

namespace {

// One lock for the remembered values and the file: a first load runs once
// while concurrent callers wait, and no two writes interleave.
QMutex g_mutex;
// Key to value already converted to the getter's type; once a key is here, load never opens the
// file for it again.
QHash<QString, QVariant> g_remembered;
// Set by the first defaultDate call and cleared only by resetForTesting.
std::optional<QDateTime> g_defaultDate;
// Atomic so storeOpenCountForTesting can read it without taking the mutex.
std::atomic<int> g_openCount{0};

// The type a getter returns; convert turns any stored value into one of these or rejects it.
enum class Kind { Int64, UInt64, Int32, Bool, Double, Float, Text, OptText, VariantList, TextList, Dict };

using VariantNumber::isNumber;

qint64 toInteger(const QVariant &v)
{
    return VariantNumber::integerValue(v);
}

double toReal(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return String::doubleValue(v.toString());
    return v.toDouble();
}

// The stored value in the getter's type; nullopt when its type does not fit
// (a list where a number belongs, say), so the default is used instead.
std::optional<QVariant> convert(const QVariant &v, Kind kind)
{
    // Numbers and text both count as scalars, so a number stored as text still reads as a number.
    const bool scalar = isNumber(v) || v.typeId() == QMetaType::QString;
    switch (kind) {
    case Kind::Int64:
        return scalar ? std::optional<QVariant>(QVariant(qlonglong(toInteger(v)))) : std::nullopt;
    case Kind::UInt64:
        // The signed integer is cast to unsigned, so a stored -1 reads as 18446744073709551615.
        return scalar ? std::optional<QVariant>(QVariant(qulonglong(toInteger(v)))) : std::nullopt;
    case Kind::Int32: {
        if (!scalar)
            return std::nullopt;
        const qint64 i = toInteger(v);
        // Out-of-range integers saturate rather than wrap: a stored 3000000000 reads as
        // 2147483647.
        const qint64 c = std::clamp<qint64>(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return QVariant(int(c));
    }
    case Kind::Bool:
        // Text goes through String::boolValue; a number is true when it is non-zero, so 0.5 reads
        // as true.
        if (v.typeId() == QMetaType::QString)
            return QVariant(String::boolValue(v.toString()));
        return isNumber(v) ? std::optional<QVariant>(QVariant(toReal(v) != 0.0)) : std::nullopt;
    case Kind::Double:
        return scalar ? std::optional<QVariant>(QVariant(toReal(v))) : std::nullopt;
    case Kind::Float:
        // Rounded to float precision and kept as a double, so a stored 0.1 reads as
        // 0.10000000149011612.
        return scalar ? std::optional<QVariant>(QVariant(double(float(toReal(v))))) : std::nullopt;
    case Kind::Text:
    case Kind::OptText:
        return v.typeId() == QMetaType::QString ? std::optional<QVariant>(v) : std::nullopt;
    case Kind::VariantList:
        return v.typeId() == QMetaType::QVariantList ? std::optional<QVariant>(v) : std::nullopt;
    // Both list types are accepted; items that are not text are dropped, so ["a", 3, "b"] reads as
    // ["a", "b"].
    case Kind::TextList: {
        if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList)
            return std::nullopt;
        QStringList out;
        for (const QVariant &item : v.toList())
            if (item.typeId() == QMetaType::QString)
                out << item.toString();
        return QVariant(out);
    }
    case Kind::Dict:
        return v.typeId() == QMetaType::QVariantMap ? std::optional<QVariant>(v) : std::nullopt;
    }
    // Reached only for a value outside the enum's listed kinds.
    return std::nullopt;
}

// The caller must hold g_mutex. Every call builds a new store on the file and counts it, including
// calls that only write.
DzCache openStoreLocked()
{
    g_openCount.fetch_add(1);
    return DzCache(WdConfigHelper::configPath());
}

// The default in the getter's type, or an invalid variant when the default does not convert.
QVariant fallback(const QVariant &defaultValue, Kind kind)
{
    if (kind == Kind::OptText && !defaultValue.isValid())
        return {};
    return convert(defaultValue, kind).value_or(QVariant());
}

// The remembered value, loading it from the file the first time.
QVariant loadLocked(const QString &key, const QVariant &defaultValue, Kind kind)
{
    // A remembered key returns here without opening the store, so the open count does not grow.
    auto it = g_remembered.constFind(key);
    if (it != g_remembered.constEnd())
        return *it;
    DzCache store = openStoreLocked();
    const QVariant raw = store.documentValueForKey(key, defaultValue);
    // An absent or invalid raw value falls back to the default. A raw value that convert rejects
    // also falls back, so a list stored under a number key reads as its default.
    QVariant value = raw.isValid() ? convert(raw, kind).value_or(fallback(defaultValue, kind))
                                   : fallback(defaultValue, kind);
    // The result is remembered even when it is the default, so later calls skip the file.
    g_remembered.insert(key, value);
    return value;
}

// Locks and delegates. Code that already holds g_mutex must call loadLocked directly, because
// QMutex is not recursive and locking it twice deadlocks.
QVariant load(const QString &key, const QVariant &defaultValue, Kind kind)
{
    QMutexLocker lock(&g_mutex);
    return loadLocked(key, defaultValue, kind);
}

// Opens a fresh store for each write; the caller holds g_mutex.
void writeLocked(const QString &key, const QVariant &written)
{
    DzCache store = openStoreLocked();
    store.setDocumentValue(written, key);
}

// The remembered and written forms can differ. For example, setDefaultTextCharSpace remembers the
// value rounded to float but writes the full double.
void store(const QString &key, const QVariant &remembered, const QVariant &written)
{
    QMutexLocker lock(&g_mutex);
    g_remembered.insert(key, remembered);
    writeLocked(key, written);
}

// Read on every call: the value typed in last may change in another window.
double loadEveryTime(const QString &key)
{
    QMutexLocker lock(&g_mutex);
    DzCache store = openStoreLocked();
    // An absent key reads as 0, and the value goes through the Float conversion like the other
    // numeric getters.
    const QVariant raw = store.documentValueForKey(key, QVariant(qlonglong(0)));
    const double v = convert(raw, Kind::Float).value_or(QVariant(0.0)).toDouble();
    // The remembered copy is updated too, as a setter would do, though the label size getters
    // never read it.
    g_remembered.insert(key, v);
    return v;
}

// ---- list helpers (the working list is the remembered value) ----

QStringList textListLocked(const QString &key)
{
    // The default is an empty list, so a missing or mistyped key gives an empty QStringList.
    return loadLocked(key, QVariant(QVariantList()), Kind::TextList).toStringList();
}

void setTextListLocked(const QString &key, const QStringList &list)
{
    // Remembers a QStringList but writes a QVariantList of the same strings. The caller holds
    // g_mutex.
    g_remembered.insert(key, QVariant(list));
    writeLocked(key, QVariant(QVariantList(list.begin(), list.end())));
}

QStringList textList(const QString &key)
{
    QMutexLocker lock(&g_mutex);
    return textListLocked(key);
}

QVariantList variantList(const QString &key)
{
    return load(key, QVariant(QVariantList()), Kind::VariantList).toList();
}

void setVariantList(const QString &key, const QVariantList &list)
{
    store(key, QVariant(list), QVariant(list));
}

// The user-defaults key of a label file's display name: its full path, so
// two files of the same name in different folders keep their own names.
QString displayNameKey(const QString &path)
{
    // An empty path stays empty, giving the key "labelDisplayName:". Otherwise the path is made
    // absolute against the current directory and cleaned, so "a/../b.lbl" run from /home/x gives
    // "/home/x/b.lbl".
    const QString full = path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QStringLiteral("labelDisplayName:") + full;
}

} // namespace

// ---- store ----

QString WdConfigHelper::configPath()
{
    return Paths::documentsFolder() + QStringLiteral("/config.plist");
}

// The lock is held only while the store is built. Values written through the returned store do not
// reach g_remembered, so getters that already remembered a key keep answering with the old value.
DzCache WdConfigHelper::cache()
{
    QMutexLocker lock(&g_mutex);
    return openStoreLocked();
}

// Clears the map, the date and the counter under the lock, so the next getter reads the file
// again.
void WdConfigHelper::resetForTesting()
{
    QMutexLocker lock(&g_mutex);
    g_remembered.clear();
    g_defaultDate.reset();
    g_openCount = 0;
}

int WdConfigHelper::storeOpenCountForTesting()
{
    return g_openCount.load();
}

// ---- scalar preferences ----

#define PREF_INT64(getter, setter, key, def)                                                               \
    qint64 WdConfigHelper::getter() { return load(QStringLiteral(key), QVariant(qlonglong(def)), Kind::Int64).toLongLong(); } \
    void WdConfigHelper::setter(qint64 v) { store(QStringLiteral(key), QVariant(qlonglong(v)), QVariant(qlonglong(v))); }

// The default is given as a signed integer; the setter remembers an unsigned value and writes it
// as signed.
#define PREF_UINT64(getter, setter, key, def)                                                              \
    quint64 WdConfigHelper::getter() { return load(QStringLiteral(key), QVariant(qlonglong(def)), Kind::UInt64).toULongLong(); } \
    void WdConfigHelper::setter(quint64 v) { store(QStringLiteral(key), QVariant(qulonglong(v)), QVariant(qlonglong(v))); }

// The setter remembers an int and writes a 64-bit integer; the getter clamps whatever the file
// holds back into int range.
#define PREF_INT32(getter, setter, key, def)                                                               \
    int WdConfigHelper::getter() { return load(QStringLiteral(key), QVariant(qlonglong(def)), Kind::Int32).toInt(); } \
    void WdConfigHelper::setter(int v) { store(QStringLiteral(key), QVariant(v), QVariant(qlonglong(v))); }

// defaultWritten / setWritten: how the default and the setter's value go into the file.
#define PREF_BOOL(getter, setter, key, def, defaultWritten, setWritten)                                    \
    bool WdConfigHelper::getter() { return load(QStringLiteral(key), defaultWritten(def), Kind::Bool).toBool(); } \
    void WdConfigHelper::setter(bool v) { store(QStringLiteral(key), QVariant(v), setWritten(v)); }

// The setter stores the text as given, and the getter only accepts text from the file.
#define PREF_TEXT(getter, setter, key, def)                                                                \
    QString WdConfigHelper::getter() { return load(QStringLiteral(key), QVariant(QString(def)), Kind::Text).toString(); } \
    void WdConfigHelper::setter(const QString &v) { store(QStringLiteral(key), QVariant(v), QVariant(v)); }

namespace {
// asBool and asInteger are the two file forms of a flag; the Bool conversion reads either one
// back.
QVariant asBool(bool v) { return QVariant(v); }
QVariant asInteger(bool v) { return QVariant(qlonglong(v ? 1 : 0)); }
} // namespace

// Each line below defines one getter and setter pair, with its file key and its default.
PREF_INT64(defaultTextFontHeight, setDefaultTextFontHeight, "defaultTextFontHeight", 28)
PREF_UINT64(defaultTextHorAlignment, setDefaultTextHorAlignment, "defaultTextHorAlignment", 2)

double WdConfigHelper::defaultTextCharSpace()
{
    // The Float kind applies, so the 0.1 default reads as 0.10000000149011612.
    return load(QStringLiteral("defaultTextCharSpace"), QVariant(0.1), Kind::Float).toDouble();
}

void WdConfigHelper::setDefaultTextCharSpace(double v)
{
    // Remembered rounded to float while the file keeps the full double. After a restart the getter
    // rounds the file value again, so the result is the same.
    store(QStringLiteral("defaultTextCharSpace"), QVariant(double(float(v))), QVariant(v));
}

PREF_TEXT(defaultTextLineSpace, setDefaultTextLineSpace, "defaultTextLineSpace", QStringLiteral("1_0"))

// Stored under the font's own name ("Default" for the system font), shown
// under the interface's name for it.
QString WdConfigHelper::defaultBarcodeFontName()
{
    const QString v =
        load(QStringLiteral("defaultBarcodeFontName"), QVariant(DefaultFontName::inFile()), Kind::Text).toString();
    // When forElement gives no name, the result is the translated text of the same key that
    // defaultTextFontName uses.
    return DefaultFontName::forElement(v).value_or(DzLanguage::stringForKey("默认"));
}

void WdConfigHelper::setDefaultBarcodeFontName(const QString &v)
{
    // A name that forFile cannot map is stored as an empty string.
    const QString stored = DefaultFontName::forFile(v).value_or(QString());
    store(QStringLiteral("defaultBarcodeFontName"), QVariant(stored), QVariant(stored));
}

PREF_UINT64(defaultBarcodeFontHeight, setDefaultBarcodeFontHeight, "defaultBarcodeFontHeight", 10)
PREF_UINT64(defaultBarcodeHorAlignment, setDefaultBarcodeHorAlignment, "defaultBarcodeHorAlignment", 2)
PREF_UINT64(defaultBarcodeTextFlag, setDefaultBarcodeTextFlag, "defaultBarcodeTextFlag", 0)
PREF_INT64(defaultRectangleType, setDefaultRectangleType, "defaultRectangleType", 0)

double WdConfigHelper::defaultRectangleLineWidth()
{
    // Two points in millimetres. It is computed before the lock on every call but matters only on
    // the first read.
    const double twoPoints = MenuHelper::shared().ToMMFromPoint(2.0);
    return load(QStringLiteral("defaultRectangleLineWidth"), QVariant(twoPoints), Kind::Double).toDouble();
}

void WdConfigHelper::setDefaultRectangleLineWidth(double v)
{
    store(QStringLiteral("defaultRectangleLineWidth"), QVariant(v), QVariant(v));
}

// The default is written as the integer 0 while the setter writes a bool; defaultImageIsTile on
// the next line does the reverse.
PREF_BOOL(defaultRectangleIsFilled, setDefaultRectangleIsFilled, "defaultRectangleIsFilled", false, asInteger, asBool)
PREF_BOOL(defaultImageIsTile, setDefaultImageIsTile, "defaultImageIsTile", false, asBool, asInteger)
PREF_INT32(defaultImageColorMode, setDefaultImageColorMode, "defaultImageColorMode", 2)
PREF_UINT64(defaultPhotoSetting, setDefaultPhotoSetting, "defaultPhotoSetting", 0)
PREF_UINT64(defaultIMGSetting, setDefaultIMGSetting, "defaultIMGSetting", 0)

PREF_TEXT(defaultCopies, setDefaultCopies, "defaultCopies", QStringLiteral("1"))
PREF_BOOL(isMirror, setisMirror, "isMirror", false, asBool, asBool)
PREF_BOOL(isVerMirror, setisVerMirror, "isVerMirror", false, asBool, asBool)

std::optional<QString> WdConfigHelper::oneToNText()
{
    // An invalid default stays invalid through fallback, so an absent key reads as nullopt.
    const QVariant v = load(QStringLiteral("oneToNText"), QVariant(), Kind::OptText);
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

void WdConfigHelper::setOneToNText(const std::optional<QString> &v)
{
    // nullopt is remembered as an invalid variant, so later getter calls return nullopt from
    // memory.
    const QVariant value = v ? QVariant(*v) : QVariant();
    store(QStringLiteral("oneToNText"), value, value);
}

// Several file keys differ from their getter names: PrintRangeType, colorMode, horizontalOffset,
// verticalOffset and xxdefaultSystemDarkness. Renaming a getter must keep its key string.
PREF_INT32(printRangeType, setPrintRangeType, "PrintRangeType", 0)
PREF_BOOL(isOneByOne, setisOneByOne, "isOneByOne", false, asBool, asBool)
PREF_BOOL(isAntiColor, setIsAntiColor, "isAntiColor", false, asBool, asBool)
PREF_BOOL(isShake, setIsShake, "isShake", false, asBool, asBool)
// Stored as the untranslated word: the print paths compare against it.
PREF_TEXT(defaultPrintQuality, setDefaultPrintQuality, "defaultPrintQuality", QStringLiteral("自动"))
PREF_TEXT(printQuality, setPrintQuality, "printQuality", DzLanguage::stringForKey("自动"))
PREF_TEXT(defaultSystemDarkness, setDefaultSystemDarkness, "xxdefaultSystemDarkness", QString())

PREF_INT32(defaultPrintBlackGapHeight, setDefaultPrintBlackGapHeight, "defaultPrintBlackGapHeight", 3)
PREF_INT32(defaultPrintBlackOffset, setDefaultPrintBlackOffset, "defaultPrintBlackOffset", 0)
PREF_INT32(defaultPrintDarkness, setDefaultPrintDarkness, "defaultPrintDarkness", -1)
PREF_INT32(defaultPrintSpeed, setDefaultPrintSpeed, "defaultPrintSpeed", 4)
PREF_INT32(defaultPrintMethod, setDefaultPrintMethod, "defaultPrintMethod", -1)
PREF_INT32(defaultColorMode, setDefaultColorMode, "colorMode", 0)
PREF_INT32(defaultHorizontalOffset, setDefaultHorizontalOffset, "horizontalOffset", 0)
PREF_INT32(defaultVerticalOffset, setDefaultVerticalOffset, "verticalOffset", 0)
PREF_INT32(defaultFeedOffset, setDefaultFeedOffset, "defaultFeedOffset", 0)
PREF_INT32(defaultPrintOrientation, setDefaultPrintOrientation, "defaultPrintOrientation", 0)
PREF_TEXT(defaultAfterPrint, setDefaultAfterPrint, "defaultAfterPrint", QStringLiteral("无"))
PREF_BOOL(defaultIsCircularTag, setDefaultIsCircularTag, "defaultIsCircularTag", false, asInteger, asBool)
PREF_INT32(defaultPrintGapType, setDefaultPrintGapType, "defaultPrintGapType", 0)

PREF_BOOL(isDisplayIndictor, setisDisplayIndictor, "isDisplayIndictor", true, asBool, asBool)
PREF_BOOL(isDisplayGuideLine, setIsDisplayGuideLine, "isDisplayGuideLine", true, asBool, asBool)
PREF_BOOL(isMmUnit, setIsMmUnit, "isMmUnit", true, asBool, asBool)

double WdConfigHelper::defaultLabelWidth()
{
    // Uses loadEveryTime, so a value written by another window or by this setter is seen at once.
    return loadEveryTime(QStringLiteral("defaultLabelWidth"));
}

void WdConfigHelper::setDefaultLabelWidth(double v)
{
    // The remembered float-rounded copy is not what the getter returns. The getter rereads the
    // file's full double and rounds it itself, so setting 50.7 reads back as float(50.7) either
    // way.
    store(QStringLiteral("defaultLabelWidth"), QVariant(double(float(v))), QVariant(v));
}

double WdConfigHelper::defaultLabelHeight()
{
    return loadEveryTime(QStringLiteral("defaultLabelHeight"));
}

void WdConfigHelper::setDefaultLabelHeight(double v)
{
    store(QStringLiteral("defaultLabelHeight"), QVariant(double(float(v))), QVariant(v));
}

QString WdConfigHelper::defaultTextFontName()
{
    // Not stored: the translated default word on every call.
    return DzLanguage::stringForKey("默认");
}

QDateTime WdConfigHelper::defaultDate()
{
    QMutexLocker lock(&g_mutex);
    // The first call fixes the moment; later calls return the same value until resetForTesting.
    if (!g_defaultDate)
        g_defaultDate = QDateTime::currentDateTime();
    return *g_defaultDate;
}

// ---- stored lists ----

QStringList WdConfigHelper::recentlyUseLabelPathArr()
{
    return textList(QStringLiteral("SLRecentlyUseLabelPathArray"));
}

void WdConfigHelper::addRecentlyUseLabelPath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("SLRecentlyUseLabelPathArray");
    QStringList list = textListLocked(key);
    // A path already in the list keeps its place and nothing is written; new paths go to the end,
    // with no length limit.
    if (list.contains(path))
        return;
    list.append(path);
    setTextListLocked(key, list);
}

void WdConfigHelper::removeLabelPath(const QString &path)
{
    // An empty path returns before locking. Otherwise every copy is removed and the list is
    // written even when nothing changed.
    if (path.isEmpty())
        return;
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("SLRecentlyUseLabelPathArray");
    QStringList list = textListLocked(key);
    list.removeAll(path);
    setTextListLocked(key, list);
}

QStringList WdConfigHelper::recentlyArray()
{
    return textList(QStringLiteral("SLRecentlyArray"));
}

void WdConfigHelper::addRecentlyLogo(const QString &name)
{
    // A null name is ignored, but an empty, non-null name is stored.
    if (name.isNull())
        return;
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("SLRecentlyArray");
    const QStringList old = textListLocked(key);
    if (old.contains(name))
        return;
    // The new name goes first, followed by at most two older ones, so the list holds at most
    // three: [b, c, d] plus a gives [a, b, c].
    QStringList list{name};
    list.append(old.mid(0, 2));
    setTextListLocked(key, list);
}

namespace {

// A name already stored is not stored twice (a stale star would otherwise
// add copies), and a full list takes no more; nothing is written then.
bool collect(const QString &key, const QString &name)
{
    QMutexLocker lock(&g_mutex);
    QStringList list = textListLocked(key);
    // Returns true when the name is already stored. An empty name or a list of kMaxCollection
    // names returns false, unless the name is already present.
    if (name.isEmpty() || list.contains(name) || list.size() >= WdConfigHelper::kMaxCollection)
        return list.contains(name);
    list.append(name);
    setTextListLocked(key, list);
    return true;
}

void uncollect(const QString &key, const QString &name)
{
    QMutexLocker lock(&g_mutex);
    QStringList list = textListLocked(key);
    // Every copy is removed, and the list is written even when the name was absent.
    list.removeAll(name);
    setTextListLocked(key, list);
}

} // namespace

// The three favourite lists share collect and uncollect and differ only in their key.
QStringList WdConfigHelper::logoCollectionArray() { return textList(QStringLiteral("SLLogoCollectionArray")); }
bool WdConfigHelper::collectLogo(const QString &name) { return collect(QStringLiteral("SLLogoCollectionArray"), name); }
void WdConfigHelper::unCollectLogo(const QString &name) { uncollect(QStringLiteral("SLLogoCollectionArray"), name); }
QStringList WdConfigHelper::iconCollectionArray() { return textList(QStringLiteral("SLIconCollectionArray")); }
bool WdConfigHelper::collectIcon(const QString &name) { return collect(QStringLiteral("SLIconCollectionArray"), name); }
void WdConfigHelper::unCollectIcon(const QString &name) { uncollect(QStringLiteral("SLIconCollectionArray"), name); }
QStringList WdConfigHelper::borderCollectionArray() { return textList(QStringLiteral("SLBorderCollectionArray")); }
bool WdConfigHelper::collectBorder(const QString &name) { return collect(QStringLiteral("SLBorderCollectionArray"), name); }
void WdConfigHelper::unCollectBorder(const QString &name) { uncollect(QStringLiteral("SLBorderCollectionArray"), name); }

int WdConfigHelper::logoCollectionArrayCount()
{
    int count = 0;
    for (const QString &name : logoCollectionArray()) {
        // Names containing "http" or no dot are counted without any file check.
        if (name.contains(QStringLiteral("http")) || !name.contains(u'.')) {
            ++count; // a cloud picture or a built-in one
            continue;
        }
        // A local file: its full path is remembered under its name.
        const QString path = UserDefaults::standard().stringForKey(name);
        if (path.isEmpty())
            continue;
        // Paths holding this marker text, or accepted by String::isCaptureImage, count without
        // touching the disk; any other path must be a readable regular file.
        if (path.contains(QStringLiteral("com.kovi.Tabrino")) || String::isCaptureImage(path)) {
            ++count;
            continue;
        }
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable())
            ++count;
    }
    return count;
}

QStringList WdConfigHelper::recentlyConnectedDevice()
{
    return textList(QStringLiteral("SLRecentlyConnectDeviceArray"));
}

void WdConfigHelper::addRecentlyConnectedDevice(const QString &productName)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("SLRecentlyConnectDeviceArray");
    QStringList list = textListLocked(key);
    // Duplicates are skipped with no write, and new names go to the end with no length limit.
    if (list.contains(productName))
        return;
    list.append(productName);
    setTextListLocked(key, list);
}

QStringList WdConfigHelper::nearLabelPathArray()
{
    return textList(QStringLiteral("nearLabelPathArray"));
}

void WdConfigHelper::addNearLabelPath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("nearLabelPathArray");
    QStringList list = textListLocked(key);
    // Moves the path to the front, so [a, b, c] plus c gives [c, a, b]. The list is written even
    // when the path was already first.
    list.removeAll(path);
    list.prepend(path);
    setTextListLocked(key, list);
}

void WdConfigHelper::removeNearLabelPath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("nearLabelPathArray");
    QStringList list = textListLocked(key);
    // The check runs after the list is loaded; a null or absent path writes nothing.
    if (path.isNull() || !list.contains(path))
        return;
    list.removeAll(path);
    setTextListLocked(key, list);
}

QStringList WdConfigHelper::nearCloundLabelPathArray()
{
    return textList(QStringLiteral("nearCloundLabelPathArray"));
}

void WdConfigHelper::addNearCloundLabelPath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("nearCloundLabelPathArray");
    QStringList list = textListLocked(key);
    // Unlike the local list, the path moves to the end: [a, b, c] plus a gives [b, c, a].
    list.removeAll(path);
    list.append(path);
    setTextListLocked(key, list);
}

void WdConfigHelper::removeNearCloundLabel()
{
    QMutexLocker lock(&g_mutex);
    // Remembers and writes an empty list.
    setTextListLocked(QStringLiteral("nearCloundLabelPathArray"), {});
}

// These lists are stored exactly as given, with no duplicate or type filtering of their items.
QVariantList WdConfigHelper::logoArray() { return variantList(QStringLiteral("logoArray")); }
void WdConfigHelper::setLogoArray(const QVariantList &list) { setVariantList(QStringLiteral("logoArray"), list); }
QVariantList WdConfigHelper::fontIdNameArray() { return variantList(QStringLiteral("fontIdNameArray")); }
void WdConfigHelper::setFontIdNameArray(const QVariantList &list) { setVariantList(QStringLiteral("fontIdNameArray"), list); }
QVariantList WdConfigHelper::bleConnectArray() { return variantList(QStringLiteral("BLEConnecArray")); }
void WdConfigHelper::setBLEConnectArray(const QVariantList &list) { setVariantList(QStringLiteral("BLEConnecArray"), list); }
QVariantList WdConfigHelper::fontArray() { return variantList(QStringLiteral("SLFontArr")); }
void WdConfigHelper::setFontArray(const QVariantList &list) { setVariantList(QStringLiteral("SLFontArr"), list); }

QString WdConfigHelper::logoVersion()
{
    return load(QStringLiteral("logoVersion"), QVariant(QString()), Kind::Text).toString();
}

void WdConfigHelper::setLogoVersion(const QString &version)
{
    store(QStringLiteral("logoVersion"), QVariant(version), QVariant(version));
}

void WdConfigHelper::setLogoVersion(const QString &version, const QVariantList &list)
{
    // Two separate locks, so a reader between the calls can see the new version with the old
    // array.
    setLogoVersion(version);
    setLogoArray(list);
}

QVariantMap WdConfigHelper::fontDictionary()
{
    return load(QStringLiteral("fontDictionary"), QVariant(QVariantMap()), Kind::Dict).toMap();
}

void WdConfigHelper::addFontName(const QString &fontName, const QString &fontVersion, const QString &fontGroup)
{
    QMutexLocker lock(&g_mutex);
    const QString key = QStringLiteral("fontDictionary");
    QVariantMap dict = loadLocked(key, QVariant(QVariantMap()), Kind::Dict).toMap();
    // The value joins version and group, so "2.1" and "Sans" give "2.1*****Sans"; a later call for
    // the same font replaces it.
    dict.insert(fontName, fontVersion + QStringLiteral("*****") + fontGroup);
    g_remembered.insert(key, QVariant(dict));
    writeLocked(key, QVariant(dict));
}

// ---- per-file display names ----

void WdConfigHelper::saveChangeNameByFilePath(const QString &path, const QString &name)
{
    const QString key = displayNameKey(path);
    // Display names live in the user defaults under displayNameKey, so g_remembered holds no copy
    // of them.
    UserDefaults::standard().setObject(QVariant(name), key); // written through at once
    qCDebug(lcPreferences).noquote()
        << QStringLiteral("----saveChangeNameByFilePath--name-%1--filePath %2 \n").arg(name, key);
}

void WdConfigHelper::delChangeNameByFilePath(const QString &path)
{
    const QString key = displayNameKey(path);
    UserDefaults::standard().removeObjectForKey(key);
    qCDebug(lcPreferences).noquote() << QStringLiteral("----delChangeNameByFilePath--filePath %1 \n").arg(key);
}

std::optional<QString> WdConfigHelper::getChangeNameByFilePath(const QString &path)
{
    const QString key = displayNameKey(path);
    const QVariant v = UserDefaults::standard().objectForKey(key);
    // A stored value that is not text reads as nullopt, which the log line shows as "(null)".
    const std::optional<QString> name =
        v.typeId() == QMetaType::QString ? std::optional<QString>(v.toString()) : std::nullopt;
    qCDebug(lcPreferences).noquote() << QStringLiteral("----getChangeNameByFilePath--filePath-%1--value %2 \n")
                                            .arg(key, name.value_or(QStringLiteral("(null)")));
    return name;
}
