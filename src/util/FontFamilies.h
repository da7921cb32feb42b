#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The font families the font menus offer: every family that has an italic
// face whose family and style names pass the menus' name filters, once each,
// in the order the font database lists them. Built once per process and
// shared by every font menu.
namespace FontFamilies {

struct Face {
    QString family;
    QString style;
    bool italic = false;
};

// Whether a family or style name is one the menus leave out (names
// containing ".", "Bold", "SC", "D-", "m-" or "Wingdings", case-sensitive).
bool isFilteredName(const QString &name);
// The families of the given faces, filtered as above, in first-seen order.
QStringList fromFaces(const QList<Face> &faces);
// Every installed face as the font database reports it.
QList<Face> installedFaces();
// fromFaces(installedFaces()), computed on the first call only.
const QStringList &menuFamilies();

} // namespace FontFamilies
