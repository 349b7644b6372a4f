/*
 * Reduces each colour to one luminance, compares two luminances as a ratio, and moves a colour's
 * HSL lightness step by step until its ratio to the background is high enough.
 */
#include "controls/Contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double ratio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // Larger over smaller, so the order of the arguments does not matter; the 0.05 keeps the
    // divisor above zero for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableShade(const QColor& colour, const QColor& background, double minimum)
{
    // Steps through the lightness, away from the background, until the shade stands out.
    const bool darker = luminance(background) > 0.18; // where black and white contrast alike
    const QColor hsl = colour.toHsl();
    for (int step = 0; step <= 255; ++step) {
        const int lightness = std::clamp(hsl.lightness() + (darker ? -step : step), 0, 255);
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (ratio(shade, background) >= minimum)
            return shade;
    }
    // Reached when no step is enough: near a background luminance of 0.18, black gives about 0.23
    // / 0.05 = 4.6, short of a minimum of 5.5.
    return darker ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace contrast
