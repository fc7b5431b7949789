/// The program's dark look.
#pragma once

#include <QColor>

/// The background of the viewers and of what floats over them.
inline constexpr QColor viewerPanelColor(25, 25, 25);
inline constexpr QColor kAccentColor(0, 117, 192);

/// Gives the application its style, palette and tool-tip style sheet.
void applyDarkTheme();

/// "rgba(255, 128, 0, 64)", for style sheets.
QString rgbaStyleString(const QColor& color);
