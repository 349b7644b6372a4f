#pragma once

#include <QColor>
#include <initializer_list>

// Colours that stay readable: the contrast of two colours as the Web Content Accessibility
// Guidelines measure it, from 1 (none) to 21 (black on white); text wants at least 4.5, and the
// parts of a control that show what it is or where the focus is want 3.
namespace contrast {

inline constexpr double ForText = 4.5;
inline constexpr double ForGraphics = 3.0;

double ratio(const QColor& first, const QColor& second);

// The shade of a colour that is closest to it and stands out from the background by at least
// the minimum ratio: darker on a light background, lighter on a dark one. The hue is kept, so a
// red stays a red.
QColor readableShade(const QColor& colour, const QColor& background, double minimum = ForText);

// The shade of a colour, closest to it, that stands out by the minimum ratio from every one of
// the colours it is drawn between (a frame drawn on a white window around a dark box needs a
// middle shade). Where no shade reaches the minimum against all, the one that comes nearest.
QColor shadeBetween(const QColor& colour, std::initializer_list<QColor> neighbours,
                    double minimum = ForGraphics);

} // namespace contrast
