// Which font families the system has, asked of the font configuration once per name.
#pragma once

#include <QString>

// Whether the system has fonts of the family, by its name or by a name the font configuration
// gives it, as QFontDatabase::hasFamily answers. That answer resolves the name through the font
// configuration, which costs about as much as loading a font, and the program adds no fonts
// while it runs: each name is asked once, the answer kept for the rest of the run.
bool fontFamilyAvailable(const QString& family);
