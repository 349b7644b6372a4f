#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

// Contrast as the Web Content Accessibility Guidelines measure it, worked out here on its own so
// that the tests do not take the program's word for it.
inline double luminance(const QColor& colour)
{
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a patch of a rendered window shows: its background, the colour that covers most of it,
// and its ink, the colour of at least a few pixels that stands out from the background the most.
struct Patch {
    QColor background;
    QColor ink;
    double contrast() const { return ::contrast(background, ink); }
};

inline Patch measure(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    Patch patch;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            patch.background = QColor(it.key());
        }
    }
    // A colour of a pixel or two is a stray edge, not ink.
    constexpr int LeastInk = 3;
    patch.ink = patch.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= LeastInk &&
            ::contrast(QColor(it.key()), patch.background) > patch.contrast())
            patch.ink = QColor(it.key());
    }
    return patch;
}
