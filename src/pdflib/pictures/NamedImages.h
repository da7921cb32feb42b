#pragma once

#include "util/ImageFactory.h"

#include <QIcon>
#include <QPicture>
#include <QSizeF>
#include <QStringList>

// The named pictures drawn in code: tool-bar, note, adornment, text-alignment,
// cursor and remote-state pictures. A maker draws its family once and
// registers each picture under its fixed name; nothing happens before a
// maker runs. Each picture is a vector icon of its size in points, sharp at
// any scale; "template" pictures are masks (`QIcon::isMask`). Main thread only.
namespace Image {

// The registered picture of that name; a null icon for a name no maker has
// registered (nothing is registered by asking).
QIcon named(const QString &name);
// Every registered name, in registration order.
QStringList registeredNames();

// Runs every maker below in order. Each maker draws its family on its first
// call only; later calls keep the pictures already registered.
void makeImages();
void makeNoteImages();
void makeToolbarImages();
void makeColoredToolbarImages();
void makeAdornImages();
void makeTextAlignImages();
void makeCursorImages();
void makeRemoteStateImages();

// The vector picture of a cursor: PDFImageWithSize with the same arguments.
QPicture cursorImageWithSize(QSizeF size, const DrawingHandler &handler);

// The glowing laser-pointer spot, 24 × 24 points, in colour `index` (taken
// modulo 7; a negative index gives a null icon), with ready pixmaps at 1, 2,
// 4 and 8 pixels a point. Made anew on every call.
QIcon laserPointerImageWithColor(int index);

} // namespace Image
