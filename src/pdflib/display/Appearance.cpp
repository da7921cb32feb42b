/*
 * Compares the luminance of the palette's window colour with that of its window text; the form
 * without arguments uses the application palette.
 */
#include "pdflib/display/Appearance.h"

#include "util/ColorExt.h"

#include <QGuiApplication>
#include <QPalette>

bool isDarkAppearance(const QPalette &palette)
{
    return Color::luminance(palette.color(QPalette::Window)) < Color::luminance(palette.color(QPalette::WindowText));
}

bool isDarkAppearance()
{
    return isDarkAppearance(QGuiApplication::palette());
}
