#pragma once

#include <QColor>

// Colours that stay readable: the contrast of two colours as the Web Content Accessibility
// Guidelines measure it, from 1 (none) to 21 (black on white); text wants at least 4.5.
namespace contrast {

inline constexpr double ForText = 4.5;

double ratio(const QColor& first, const QColor& second);

// The shade of a colour that is closest to it and stands out from the background by at least
// the minimum ratio: darker on a light background, lighter on a dark one. The hue is kept, so a
// red stays a red.
QColor readableShade(const QColor& colour, const QColor& background, double minimum = ForText);

} // namespace contrast
