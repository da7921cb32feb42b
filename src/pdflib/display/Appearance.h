#pragma once

class QPalette;

// Whether the palette is a dark one: its window colour darker than the text
// drawn on it. The program applies one dark palette at start; a palette set
// on a single widget can be asked too.
bool isDarkAppearance(const QPalette &palette);
// The same for the application palette.
bool isDarkAppearance();
