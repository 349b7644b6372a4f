/*
 * Measures how far two colours contrast and searches the HSL lightness scale for shades that
 * contrast enough. Both searches keep hue and saturation and vary lightness alone: one walks away
 * from a single background and stops at the first shade that passes, the other weighs all 256
 * lightnesses against several neighbours. The second keeps its recent answers per thread, so no
 * lock is needed.
 */
#include "shell/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

// Order does not matter, as the lighter goes on top. White on black gives 1.05 / 0.05 = 21, equal
// colours give 1.
double ratioOf(double luminance, double other)
{
    return (std::max(luminance, other) + 0.05) / (std::min(luminance, other) + 0.05);
}

QColor searchShadeBetween(const QColor& colour, std::initializer_list<QColor> neighbours,
                          double minimum)
{
    std::vector<double> around;
    around.reserve(neighbours.size());
    for (const QColor& neighbour : neighbours)
        around.push_back(luminance(neighbour));
    const QColor hsl = colour.toHsl();
    QColor best;
    double bestWorst = 0;
    int bestDistance = 256;
    for (int lightness = 0; lightness <= 255; ++lightness) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        const double shadeLuminance = luminance(shade);
        // The highest ratio there is, so the first neighbour can only lower it. With no neighbours
        // it stays, and the colour's own lightness wins.
        double worst = 21;
        for (const double neighbour : around)
            worst = std::min(worst, ratioOf(shadeLuminance, neighbour));
        const int distance = std::abs(lightness - hsl.lightness());
        const bool enough = worst >= minimum;
        const bool bestEnough = bestWorst >= minimum;
        // A shade that reaches the minimum beats any that does not, then the closer one wins;
        // until one does, the highest worst ratio leads. On equal distance the darker stays, being
        // tried first: from 100, 90 is kept over 110.
        if ((enough && (!bestEnough || distance < bestDistance)) ||
            (!enough && !bestEnough && worst > bestWorst)) {
            best = shade;
            bestWorst = worst;
            bestDistance = distance;
        }
    }
    return best;
}

struct ShadeFound {
    QColor colour;
    // A copy, because the array behind an initializer_list does not outlive the call.
    std::vector<QColor> neighbours;
    double minimum;
    QColor shade;

    // Neighbours are compared in order, so the same colours listed differently are searched again.
    bool answers(const QColor& asked, std::initializer_list<QColor> around, double least) const
    {
        return colour == asked && minimum == least &&
               std::equal(neighbours.begin(), neighbours.end(), around.begin(), around.end());
    }
};

} // namespace

double ratio(const QColor& first, const QColor& second)
{
    return ratioOf(luminance(first), luminance(second));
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
    // Reached only when even lightness 0 or 255 falls short of the minimum.
    return darker ? QColor(Qt::black) : QColor(Qt::white);
}

QColor shadeBetween(const QColor& colour, std::initializer_list<QColor> neighbours, double minimum)
{
    // The style asks for the same few shades each time it paints a control, and each search
    // weighs 256 of them: what was found is kept, for the thread that asked, and the oldest
    // answers give way once the palettes have asked for more.
    constexpr std::size_t Kept = 32;
    thread_local std::vector<ShadeFound> found;
    for (const ShadeFound& known : found) {
        if (known.answers(colour, neighbours, minimum))
            return known.shade;
    }
    // Entries stand in the order they were found, and a hit does not move them, so the front is
    // the oldest.
    if (found.size() == Kept)
        found.erase(found.begin());
    const QColor shade = searchShadeBetween(colour, neighbours, minimum);
    found.push_back({colour, std::vector<QColor>(neighbours), minimum, shade});
    return shade;
}

} // namespace contrast
