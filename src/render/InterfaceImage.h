#pragma once

#include <QImage>
#include <QString>

// The interface pictures drawn into labels on screen (handles, buttons,
// strip tiles), from the application's resources. Loaded once per process
// and shared; safe from any thread (QImage, never a screen pixmap).
namespace InterfaceImage {

// The picture of a name: "wb" (resize handle), "旋转" (rotate handle),
// "选择导入的数据" (data-column button), "slash2" (unprintable strip tile), or
// any other picture ":/images/<name>.png". A null image when there is none.
QImage named(const QString &name);

} // namespace InterfaceImage
