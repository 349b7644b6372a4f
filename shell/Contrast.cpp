/*
 * Measures the contrast between two colours and searches for shades that reach a wanted ratio.
 * Both searches keep hue and saturation and vary only the HSL lightness, judging each candidate
 * with ratio(), which works on the luminance of linearised channels.
 */
#include "shell/Contrast.h"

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

// The lighter colour goes on top, so the order of the arguments does not matter.
double ratio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableShade(const QColor& colour, const QColor& background, double minimum)
{
    // Steps through the lightness, away from the background, until the shade stands out.
    const bool darker = luminance(background) > 0.18; // where black and white contrast alike
    const QColor hsl = colour.toHsl();
    for (int step = 0; step <= 255; ++step) {
        // Step 0 tries the colour's own lightness first, so the first shade that passes is the
        // closest in that direction.
        const int lightness = std::clamp(hsl.lightness() + (darker ? -step : step), 0, 255);
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (ratio(shade, background) >= minimum)
            return shade;
    }
    return darker ? QColor(Qt::black) : QColor(Qt::white);
}

QColor shadeBetween(const QColor& colour, std::initializer_list<QColor> neighbours, double minimum)
{
    const QColor hsl = colour.toHsl();
    QColor best;
    double bestWorst = 0;
    int bestDistance = 256;
    for (int lightness = 0; lightness <= 255; ++lightness) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        // 21 is the highest possible ratio, (1 + 0.05) / (0 + 0.05).
        double worst = 21;
        for (const QColor& neighbour : neighbours)
            worst = std::min(worst, ratio(shade, neighbour));
        const int distance = std::abs(lightness - hsl.lightness());
        const bool enough = worst >= minimum;
        const bool bestEnough = bestWorst >= minimum;
        // A shade that passes beats any that does not; among passing ones the nearest lightness
        // wins, and the darker on a tie. Until one passes, the highest worst ratio leads.
        if ((enough && (!bestEnough || distance < bestDistance)) ||
            (!enough && !bestEnough && worst > bestWorst)) {
            best = shade;
            bestWorst = worst;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace contrast
