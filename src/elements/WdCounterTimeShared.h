#pragma once

#include "document/file/DzXMLElement.h"
#include "document/file/Record.h"
#include "util/DefaultFontName.h"
#include "elements/WdText.h"

#include <QRectF>

// What the counter and the date/time element share beyond the text
// element: the initial font and layout of a new one, the copy of the text
// part, and the text fields of their "Counter" and "DateTime" records
// (frame, font, alignment, colours, position), written and read the same
// way; their own fields stay with each kind.
namespace WdCounterTimeShared {

// The font one size below the preferred one (a text takes the one after
// it), top-aligned, right-aligned, no extra spacing, one line growing in height.
void applyNewElementDefaults(WdText &element);

// What the shared reader collected besides the element's properties.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Reads one child of a record into the element when it is a shared field;
// false for any other name. `ownOldVersion`: a label of this platform of
// version "1.2" or "1.3", whose alignment codes are taken unchanged.
bool readSharedField(WdText &element, const QString &name, const std::optional<QString> &text,
                     bool ownOldVersion, Box &box);

// Reads every child of a "Counter", "DateTime" or "Address" record: the
// shared fields into the element, every other through `own`; gives the box read.
template <typename Own>
Box readFields(WdText &element, const DzXMLElement &record, bool ownOldVersion, Own &&own)
{
    Box box;
    record.forEachChild([&](const QString &name, const std::optional<QString> &text) {
        if (!readSharedField(element, name, text, ownOldVersion, box))
            own(name, text);
    });
    return box;
}

// After the fields: the element's box (the one read, turned for a quarter
// turn), the kind's class and content type, the created flag and a group id
// when none was read.
void finishRead(WdText &element, const QRectF &box, quint32 kindClassType, int contentType);

// Whether a label of this platform of that version keeps alignment codes unchanged.
bool isOwnOldVersion(bool isWindowsLabel, const QString &version);

// The file code of a horizontal alignment; nullopt for left, which is left out.
std::optional<QString> horAlignmentCode(qint64 alignment);

// Fills the shared fields of a "Counter" or "DateTime" record; `stored` is
// the box as the record keeps it (turned back for a quarter turn).
template <class R>
void writeSharedFields(const WdText &e, const QRectF &stored, R &r)
{
    r.lockMovement = Records::lockFlag(e.isLocked());
    r.orientation = Records::degrees(e.orientation());
    r.x = Records::dec3(stored.x());
    r.y = Records::dec3(stored.y());
    r.width = Records::dec3(stored.width());
    r.height = Records::dec3(stored.height());
    r.fontName = DefaultFontName::forFile(e.fontName());
    r.fontHeight = Records::dec3(e.fontHeight());
    r.fontStyleIsBlod = e.fontStyleIsBlod();
    r.fontStyleIsitalics = e.fontStyleIsitalics();
    r.fontStyleIsUnderLine = e.fontStyleIsUnderLine();
    r.verAlignment = QString::number(e.verAlignment());
    r.horAlignment = horAlignmentCode(e.horAlignment());
    r.isAutoSize = e.isAutoSize();
    // The stored colours, not a label roll's.
    r.textColor = e.getOrginalTextColor();
    r.borderColor = e.getOrginalBorderColor();
    r.bgAlpha = e.bgAlpha();
    r.bgColor = e.bgColor();
    r.preTextColor = e.preTextColor();
    r.preBgAlpha = e.preBgAlpha();
    r.preBgColor = e.preBgColor();
    r.borderDisplay = e.borderDisplay();
    r.borderHeight = e.borderHeight();
    r.verDisplay = e.verDisplay();
    r.lineType = e.lineType();
    r.groupID = e.groupID();
}

// Copies what a counter's or date/time element's copy takes over from the
// text part of its source (position and geometry included).
void copySharedPart(const WdText &source, WdText &copy);

} // namespace WdCounterTimeShared
