/*
 * Provides the field handling that counters and other WdText-based elements share, so each element
 * only deals with its own names. A new element takes applyNewElementDefaults; a reader feeds each
 * file field to readSharedField, which fills either the element or a Box. Once all fields are
 * read, finishRead turns that Box into the rectangle and sets the class bits and group ID. A copy
 * runs copySharedPart before setting its own fields. horAlignmentCode writes the alignment codes
 * that readSharedField decodes for files that are not an old own version.
 */
#include "elements/WdCounterTimeShared.h"
#include "util/DefaultFontName.h"

#include "util/DzLanguage.h"
#include "elements/CodeElementGeometry.h"
#include "context/WdConfigHelper.h"
#include "elements/DzFont.h"

#include <algorithm>

namespace WdCounterTimeShared {

namespace {

// True for both an unset text and an empty one.
bool isEmptyText(const std::optional<QString> &t)
{
    return !t || t->isEmpty();
}

} // namespace

void applyNewElementDefaults(WdText &e)
{
    e.setFontName(WdConfigHelper::defaultTextFontName());
    const DzFont::List &sizes = DzFont::fontArray();
    // An out-of-range preference falls back to the nearest end of the table.
    const qint64 position = std::clamp<qint64>(WdConfigHelper::defaultTextFontHeight() - 1, 0, sizes.size() - 1);
    e.setFontHeight(sizes.at(position)->mmValue());
    e.setVerAlignment(0);
    e.setHorAlignment(WdFontObject::Right);
    e.setCharSpace(0);
    e.setIsAutoReturn(false);
    e.setIsAutoHeight(true);
}

void finishRead(WdText &e, const QRectF &box, quint32 kindClassType, int contentType)
{
    const WdRectPtr r = WdRect::rectWithX(box.x(), box.y(), box.width(), box.height());
    e.setRect(r);
    e.setTranRect(r);
    // Replaces any class bits already set with TextBase plus the kind's bit.
    e.setClassType(ClassType::TextBase | kindClassType);
    e.setIsCreated(true);
    e.setContentType(contentType);
    // A group ID read from the file is kept; a new one is made only when it is missing or empty.
    if (isEmptyText(e.groupID()))
        e.setGroupID(WdRectObject::makeGroupID());
}

bool isOwnOldVersion(bool isWindowsLabel, const QString &version)
{
    // Only non-Windows labels of versions "1.2" and "1.3"; any other version, including an empty
    // one, counts as not old.
    return !isWindowsLabel && (version == u"1.2" || version == u"1.3");
}

std::optional<QString> horAlignmentCode(qint64 alignment)
{
    // Left and any other alignment yield no code, so the field is left unset.
    switch (alignment) {
    case WdFontObject::Right:
        return QStringLiteral("2");
    case WdFontObject::Center:
        return QStringLiteral("1");
    case WdFontObject::Spread:
        // Kept under its own code, as texts keep it, so a save does not lose it.
        return QStringLiteral("3");
    default:
        return std::nullopt;
    }
}

bool readSharedField(WdText &e, const QString &name, const std::optional<QString> &text, bool ownOldVersion,
                     Box &box)
{
    // Returns true when the name was handled, so the caller knows which names are left for its
    // element-specific callback.
    if (name == u"lockMovement") {
        e.setIsLocked(Records::flagOf(text));
    } else if (name == u"orientation") {
        e.setOrientation(float(Records::intOf(text)));
    } else if (name == u"x") {
        box.x = Records::doubleOf(text);
    } else if (name == u"y") {
        box.y = Records::doubleOf(text);
    } else if (name == u"width") {
        box.width = Records::doubleOf(text);
    } else if (name == u"height") {
        box.height = Records::doubleOf(text);
    } else if (name == u"fontName") {
        // A font missing here keeps its name, as with texts: drawing falls
        // back, and saving again keeps the label's choice.
        e.setFontName(DefaultFontName::forElement(text));
    } else if (name == u"fontHeight") {
        // An empty or missing height falls back to entry 8 of the font table instead of a zero
        // height.
        e.setFontHeight(isEmptyText(text) ? DzFont::fontArray().at(8)->mmValue() : Records::doubleOf(text));
    } else if (name == u"fontStyleIsBlod") {
        e.setFontStyleIsBlod(Records::flagOf(text));
    } else if (name == u"fontStyleIsUnderLine") {
        e.setFontStyleIsUnderLine(Records::flagOf(text));
    } else if (name == u"fontStyleIsitalics") {
        e.setFontStyleIsitalics(Records::flagOf(text));
    } else if (name == u"isAutoSize") {
        e.setIsAutoSize(Records::flagOf(text));
    } else if (name == u"borderDisplay") {
        e.setBorderDisplay(Records::flagOf(text));
    } else if (name == u"verDisplay") {
        e.setVerDisplay(Records::flagOf(text));
    } else if (name == u"isTemplate") {
        e.setIsTemplate(Records::flagOf(text));
    } else if (name == u"verAlignment") {
        e.setVerAlignment(Records::integerOf(text));
    } else if (name == u"lineType") {
        e.setLineType(Records::integerOf(text));
    } else if (name == u"horAlignment") {
        // Old own versions store the alignment as is; newer files map codes 1 to 3, and any other
        // code, such as 0, leaves the current alignment.
        const qint64 code = Records::integerOf(text);
        if (ownOldVersion)
            e.setHorAlignment(code);
        else if (code == 1)
            e.setHorAlignment(WdFontObject::Center);
        else if (code == 2)
            e.setHorAlignment(WdFontObject::Right);
        else if (code == 3)
            e.setHorAlignment(WdFontObject::Spread);
    } else if (name == u"textColor") {
        e.setTextColor(text);
    } else if (name == u"bgColor") {
        e.setBgColor(text);
    } else if (name == u"preTextColor") {
        e.setPreTextColor(text);
    } else if (name == u"preBgColor") {
        e.setPreBgColor(text);
    } else if (name == u"borderColor") {
        e.setBorderColor(text);
    } else if (name == u"bgAlpha") {
        e.setBgAlpha(Records::intOf(text));
    } else if (name == u"preBgAlpha") {
        e.setPreBgAlpha(Records::intOf(text));
    } else if (name == u"borderHeight") {
        e.setBorderHeight(Records::floatOf(text));
    } else if (name == u"groupID" || name == u"id") {
        e.setGroupID(text);
    } else {
        return false;
    }
    return true;
}

void copySharedPart(const WdText &s, WdText &c)
{
    // A copy starts out unlocked and not marked created, whatever the source's state.
    c.setIsCreated(false);
    c.setIsLocked(false);
    c.setOrientation(s.orientation());
    c.setContainerRect(s.containerRect());
    c.setTranContainerRect(s.tranContainerRect());
    c.setRelativeRect(s.relativeRect());
    c.setGroupRect(s.groupRect());
    c.setTranGroupRect(s.tranGroupRect());
    c.setGroupRelativeRect(s.groupRelativeRect());
    // Without a source rectangle, the copy keeps the one its constructor gave it.
    if (s.rect()) {
        const WdRectPtr r = CodeElementGeometry::copyRect(*s.rect());
        c.setRect(r);
        c.setTranRect(r);
    }
    c.setFontName(s.fontName());
    c.setFontHeight(s.fontHeight());
    c.setFontStyleIsBlod(s.fontStyleIsBlod());
    c.setFontStyleIsUnderLine(s.fontStyleIsUnderLine());
    c.setFontStyleIsitalics(s.fontStyleIsitalics());
    c.setVerAlignment(s.verAlignment());
    c.setHorAlignment(s.horAlignment());
    c.setIsAutoSize(s.isAutoSize());
    // Through the getters: a roll colour becomes the copy's stored colour.
    c.setTextColor(s.textColor());
    c.setBorderColor(s.borderColor());
    c.setBgAlpha(s.bgAlpha());
    c.setBgColor(s.bgColor());
    c.setBorderDisplay(s.borderDisplay());
    c.setBorderHeight(s.borderHeight());
    c.setVerDisplay(s.verDisplay());
    c.setLineType(s.lineType());
    c.setPreBgColor(s.preBgColor());
    c.setPreBgAlpha(s.preBgAlpha());
    c.setPreTextColor(s.preTextColor());
    // A copy of a copy keeps the first source's group in oldCopyGroupID; only an original passes
    // on its own group ID.
    c.setOldCopyGroupID(s.oldCopyGroupID() ? s.oldCopyGroupID() : s.groupID());
}

} // namespace WdCounterTimeShared
