/*
 * Builds the clip-art sections from a fixed table of nine named picture lists, built once. The
 * first eight become built-in sections, followed by one section per cloud material group held by
 * MaterialNetWorkTool. A built-in section is filled by setTitle, which matches the title against
 * each table key translated through DzLanguage; a cloud section is filled from its group's picture
 * list. Every item is made fresh, with its favourite flag taken from the logo favourites in
 * settings, so sections never share items.
 */
#include "materials/LogoSectionModel.h"

#include "context/WdConfigHelper.h"
#include "materials/MaterialNetWorkTool.h"
#include "materials/MaterialRecords.h"
#include "util/DzLanguage.h"

#include <QFile>

namespace {

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

// Table order matters: builtInKeys takes the first eight entries by index, and setTitle stops at
// the first key whose translation equals the title. A name may sit in more than one list, such as
// "flower-2" or "phone"; each section still gets its own items.
QList<LogoSectionModel::Category> makeCatalogue()
{
    // Held in a variable because two entries use it: the weather entry takes all 28 names, while
    // the last entry takes indexes 0 to 19, "-patrick-s-day" through "snowman".
    const QStringList weather = names(
        {"-patrick-s-day", "balloons", "beachball", "birthday", "bouquet-in-vase", "christmas", "cloud-lightning",
         "cloud-rain", "cloud-sun", "easter", "fall", "finger-w-string-rgb", "flower-2", "halloween", "hannukah",
         "hearts", "leaf-rgb", "raindrop", "snowflake", "snowman", "spring", "summer", "sun-rgb", "thermometer",
         "valentine-s-day", "wedding-bells", "winter-2", "winter"});
    return {
        {"箭头",
         names({"arrow-45down-outline", "arrow-45up-outline", "arrow-down-outline", "arrow-down", "arrow-left",
                "arrow-pointing-left", "arrow-pointing-right", "arrow-right", "arrow-up-outline", "arrow-up",
                "enter-left-right", "enter-left", "enter-right", "finger-left", "finger-right", "finger-thumb-down",
                "finger-thumb-up", "finger-up"})},
        {"商务",
         names({"--symbol", "calendar", "CE", "computer", "copyright", "dollar-sign", "envelopes", "enveloppe",
                "euro-sign", "file-folders-2", "file-folders", "floppy-disk", "folder-open", "folder",
                "graph-going-down-blk", "graph-going-up-blk", "graph", "keyboard", "mouse", "note-pad-2-rgb",
                "note-pad-rgb", "office-mailbox", "paper", "pound-sign", "registered", "sheet", "sheets",
                "trademark"})},
        {"电气符号",
         names({"on-off", "phone", "sinusoid", "symbol-battery", "symbol-bridge", "symbol-capacitor", "symbol-coil",
                "symbol-earth", "symbol-fuse", "symbol-inductor", "symbol-lamp", "symbol-motor", "symbol-resistor",
                "symbol-socket", "symbol-switch-fuse", "symbol-switch-open", "symbol-switch-power",
                "symbol-transformer-variable", "symbol-transformer"})},
        {"邮寄和货运",
         names({"flames-rgb", "glass", "recycle-arrows-rgb", "recycle", "scissors", "this-side-up",
                "umbrella-raining"})},
        {"其他",
         names({"airplane", "apple", "beetle", "bird-1-rgb", "boat", "book", "burst", "bus", "butterfly", "cactus",
                "candle", "car", "cards-clubs", "cards-diamonds", "cards-hearts", "cards-spades", "check",
                "cherries", "clapper", "clock", "cross", "eagle-head-rgb", "eight-ball", "envelope-with-wings",
                "film-camera", "first-aid-2-rgb", "fish", "flag", "flower-2", "flower", "globe", "hourglass", "key",
                "light-bulb-rgb", "lock", "mailbox", "mailbox2", "mobile-phone", "money-bag", "music-note",
                "pencil", "pens-rgb", "phone", "photo-camera", "push-pin", "scales", "shout", "smiley-happy",
                "smiley-sad", "smiley-unhappy", "staples-RGB", "star-shadow", "star", "stop-light-rgb",
                "sunglasses", "swirl-rgb", "target-rgb", "team", "three-dots", "tools"})},
        {"形状",
         names({"rectangle", "shape-circle-black", "shape-circle", "shape-square-black", "shape-square",
                "shape-triangle-black", "shape-triangle", "trapezoid"})},
        {"应急和预警",
         names({"danger-high-voltage", "dispose", "EC-corrosive", "EC-danger", "EC-flamable", "EC-toxic", "female",
                "fire-exit", "fire-extinguisher", "fire-fighting", "fire-phone", "hazard-rgb", "info", "male",
                "no-access", "no-access2", "no-entrance", "no-fire", "no-parking", "no-passage", "no-smoking",
                "no-touch", "plus", "poison", "wheelchair"})},
        {"天气和季节", weather},
        {"后台返回", weather.mid(0, 20)},
    };
}

// The favourite flag is an exact, case-sensitive match of the name against the list read from
// settings.
std::shared_ptr<LogoModel> itemFor(const QString &name, const QStringList &favourites)
{
    auto item = std::make_shared<LogoModel>();
    item->setImageName(name);
    item->setIsCollected(favourites.contains(name));
    return item;
}

} // namespace

const QList<LogoSectionModel::Category> &LogoSectionModel::catalogue()
{
    // Built on the first call and reused; C++ runs this initialiser once, even with concurrent
    // first calls.
    static const QList<Category> table = makeCatalogue();
    return table;
}

QStringList LogoSectionModel::builtInKeys()
{
    QStringList keys;
    // The ninth entry is left out, so it never becomes a section here; setTitle can still fill a
    // section from it when given its translated title.
    for (int i = 0; i < 8; ++i)
        keys << QString::fromUtf8(catalogue().at(i).key);
    return keys;
}

void LogoSectionModel::setTitle(const QString &title)
{
    m_title = title;
    // When no key's translation equals the title, only the title changes. Favourites are read only
    // after a match, once for the whole section.
    for (const Category &category : catalogue()) {
        if (DzLanguage::stringForKey(QString::fromUtf8(category.key)) != title)
            continue;
        const QStringList favourites = WdConfigHelper::logoCollectionArray();
        QList<std::shared_ptr<LogoModel>> items;
        items.reserve(category.names.size());
        for (const QString &name : category.names)
            items << itemFor(name, favourites);
        m_sectionArr = items;
        return;
    }
}

void LogoSectionModel::setUpSectionArrayWith(MaterialGroup &group)
{
    // A group with no name gives an empty title. Unlike setTitle, this always replaces the items,
    // with an empty list when the group's picture list is empty or has not been filled.
    m_title = group.materialGroupName.value_or(QString());
    const QStringList favourites = WdConfigHelper::logoCollectionArray();
    QList<std::shared_ptr<LogoModel>> items;
    for (const auto &material : group.materialListArray())
        if (material)
            items << itemFor(material->materialPhoto.value_or(QString()), favourites);
    m_sectionArr = items;
}

QList<std::shared_ptr<LogoSectionModel>> LogoSectionModel::clipArtSectionList()
{
    QList<std::shared_ptr<LogoSectionModel>> sections;
    for (const QString &key : builtInKeys()) {
        auto section = std::make_shared<LogoSectionModel>();
        // The key is translated here, and setTitle translates it again to compare, so the section
        // fills as long as DzLanguage returns the same text for the same key.
        section->setTitle(DzLanguage::stringForKey(key));
        sections << section;
    }
    // Reads the plain group list as it stands now, which is empty until
    // fetchMaterialGroupListDataWithLangId has succeeded; order is kept.
    for (const auto &group : MaterialNetWorkTool::shared().materialGroupArray()) {
        if (!group)
            continue;
        auto section = std::make_shared<LogoSectionModel>();
        section->setUpSectionArrayWith(*group);
        sections << section;
    }
    return sections;
}

QString LogoSectionModel::clipArtPath(const QString &name)
{
    // Only a name classed BuiltIn can form a resource path. Example: "star" gives
    // ":/clipart/star.svg", which is returned only when that file is among the program's Qt
    // resources.
    if (LogoModel::imageKindOf(name) != LogoModel::ImageKind::BuiltIn)
        return {};
    const QString path = QStringLiteral(":/clipart/") + name + QStringLiteral(".svg");
    return QFile::exists(path) ? path : QString();
}
