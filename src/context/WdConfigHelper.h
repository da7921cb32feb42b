#pragma once

#include "context/DzCache.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The preferences: one getter and one setter per preference, kept in
// "config.plist" in the documents folder. A getter reads its key from the
// file once per run (once also when threads ask at the same time) and then
// answers from memory; reading an absent key stores its default. A setter
// remembers the value and writes the file at once. A stored value of the
// wrong type reads as the default. The last label size typed in is read
// from the file on every call.
class WdConfigHelper {
public:
    // A new store on "config.plist" (reads the file again).
    static DzCache cache();
    static QString configPath();

    // ---- element defaults ----
    static qint64 defaultTextFontHeight();
    static void setDefaultTextFontHeight(qint64 v);
    static quint64 defaultTextHorAlignment();
    static void setDefaultTextHorAlignment(quint64 v);
    static double defaultTextCharSpace();
    static void setDefaultTextCharSpace(double v);
    static QString defaultTextLineSpace();
    static void setDefaultTextLineSpace(const QString &v);
    static QString defaultBarcodeFontName();
    static void setDefaultBarcodeFontName(const QString &v);
    static quint64 defaultBarcodeFontHeight();
    static void setDefaultBarcodeFontHeight(quint64 v);
    static quint64 defaultBarcodeHorAlignment();
    static void setDefaultBarcodeHorAlignment(quint64 v);
    static quint64 defaultBarcodeTextFlag();
    static void setDefaultBarcodeTextFlag(quint64 v);
    static qint64 defaultRectangleType();
    static void setDefaultRectangleType(qint64 v);
    static double defaultRectangleLineWidth();
    static void setDefaultRectangleLineWidth(double v);
    static bool defaultRectangleIsFilled();
    static void setDefaultRectangleIsFilled(bool v);
    static bool defaultImageIsTile();
    static void setDefaultImageIsTile(bool v);
    static int defaultImageColorMode();
    static void setDefaultImageColorMode(int v);
    static quint64 defaultPhotoSetting();
    static void setDefaultPhotoSetting(quint64 v);
    static quint64 defaultIMGSetting();
    static void setDefaultIMGSetting(quint64 v);

    // ---- print options ----
    static QString defaultCopies();
    static void setDefaultCopies(const QString &v);
    static bool isMirror();
    static void setisMirror(bool v);
    static bool isVerMirror();
    static void setisVerMirror(bool v);
    static std::optional<QString> oneToNText();
    static void setOneToNText(const std::optional<QString> &v);
    static int printRangeType();
    static void setPrintRangeType(int v);
    static bool isOneByOne();
    static void setisOneByOne(bool v);
    static bool isAntiColor();
    static void setIsAntiColor(bool v);
    static bool isShake();
    static void setIsShake(bool v);
    static QString defaultPrintQuality();
    static void setDefaultPrintQuality(const QString &v);
    static QString printQuality();
    static void setPrintQuality(const QString &v);
    static QString defaultSystemDarkness();
    static void setDefaultSystemDarkness(const QString &v);

    // ---- options of the USB printer driver ----
    static int defaultPrintBlackGapHeight();
    static void setDefaultPrintBlackGapHeight(int v);
    static int defaultPrintBlackOffset();
    static void setDefaultPrintBlackOffset(int v);
    static int defaultPrintDarkness();
    static void setDefaultPrintDarkness(int v);
    static int defaultPrintSpeed();
    static void setDefaultPrintSpeed(int v);
    static int defaultPrintMethod();
    static void setDefaultPrintMethod(int v);
    static int defaultColorMode();
    static void setDefaultColorMode(int v);
    static int defaultHorizontalOffset();
    static void setDefaultHorizontalOffset(int v);
    static int defaultVerticalOffset();
    static void setDefaultVerticalOffset(int v);
    static int defaultFeedOffset();
    static void setDefaultFeedOffset(int v);
    static int defaultPrintOrientation();
    static void setDefaultPrintOrientation(int v);
    static QString defaultAfterPrint();
    static void setDefaultAfterPrint(const QString &v);
    static bool defaultIsCircularTag();
    static void setDefaultIsCircularTag(bool v);
    static int defaultPrintGapType();
    static void setDefaultPrintGapType(int v);

    // ---- view options ----
    static bool isDisplayIndictor();
    static void setisDisplayIndictor(bool v);
    static bool isDisplayGuideLine();
    static void setIsDisplayGuideLine(bool v);
    static bool isMmUnit();
    static void setIsMmUnit(bool v);

    // ---- last label size typed in (read from the file on every call) ----
    static double defaultLabelWidth();
    static void setDefaultLabelWidth(double v);
    static double defaultLabelHeight();
    static void setDefaultLabelHeight(double v);

    // ---- values that are not stored ----
    static QString defaultTextFontName();
    static bool defaultTextIsAutoReturn() { return true; }
    static bool defaultTextIsAutoHeight() { return false; }
    static bool defaultTextIsAutoSize() { return true; }
    // The moment of the first call in this run.
    static QDateTime defaultDate();
    static QString userId() { return QString(); }
    static QVariantList connectedBLEPrinterArray() { return {}; }

    // ---- stored lists ----
    static QStringList recentlyUseLabelPathArr();
    static void addRecentlyUseLabelPath(const QString &path);
    static void removeLabelPath(const QString &path);
    static QStringList recentlyArray();
    static void addRecentlyLogo(const QString &name);
    static QStringList logoCollectionArray();
    // Favourites: collecting appends a name not stored yet, up to
    // kMaxCollection names; true when the name is stored afterwards.
    static constexpr int kMaxCollection = 500;
    static bool collectLogo(const QString &name);
    static void unCollectLogo(const QString &name);
    static QStringList iconCollectionArray();
    static bool collectIcon(const QString &name);
    static void unCollectIcon(const QString &name);
    static QStringList borderCollectionArray();
    static bool collectBorder(const QString &name);
    static void unCollectBorder(const QString &name);
    // Favourite pictures that can still be shown: cloud names, built-in
    // names, and local files whose remembered path can still be read.
    static int logoCollectionArrayCount();
    static QStringList recentlyConnectedDevice();
    static void addRecentlyConnectedDevice(const QString &productName);
    static QStringList nearLabelPathArray();
    static void addNearLabelPath(const QString &path);
    static void removeNearLabelPath(const QString &path);
    static QStringList nearCloundLabelPathArray();
    static void addNearCloundLabelPath(const QString &path);
    static void removeNearCloundLabel();
    static QVariantList logoArray();
    static void setLogoArray(const QVariantList &list);
    static QVariantList fontIdNameArray();
    static void setFontIdNameArray(const QVariantList &list);
    static QVariantList bleConnectArray();
    static void setBLEConnectArray(const QVariantList &list);
    static QVariantList fontArray();
    static void setFontArray(const QVariantList &list);
    static QString logoVersion();
    static void setLogoVersion(const QString &version);
    static void setLogoVersion(const QString &version, const QVariantList &logoArray);
    static QVariantMap fontDictionary();
    static void addFontName(const QString &fontName, const QString &fontVersion, const QString &fontGroup);

    // ---- per-file display names (user defaults) ----
    static void saveChangeNameByFilePath(const QString &path, const QString &name);
    static void delChangeNameByFilePath(const QString &path);
    static std::optional<QString> getChangeNameByFilePath(const QString &path);

    // Forgets every remembered value, as a new run would (tests).
    static void resetForTesting();
    // How many stores were opened since the last reset (tests).
    static int storeOpenCountForTesting();
};
