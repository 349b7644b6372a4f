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

// Where the focus shows, told from two renderings of the same patch, without and with it: the
// pixels that change by at least `minimum` between them, followed from the edge of the
// control's box in the patch towards its middle, along lines through the middle of each side.
// On each line the thickest band of changed pixels that begins between `outside` pixels out and
// `inside` pixels in is the ring's thickness there (another change nearby, such as the default
// button's frame, does not hide it); the ring is as thick as its thinnest, and lies where the
// bands begin, in pixels from the box's edge inwards (negative: outside it). No band on some
// line: no ring (thinnest 0).
struct Ring {
    int thinnest = 0;
    int nearest = 0;  // the band that begins farthest out
    int farthest = 0; // the band that begins farthest in
};

inline Ring ringBetween(const QImage& without, const QImage& with, const QRect& box, int outside,
                        int inside, double minimum = 3.0)
{
    auto changed = [&](const QPoint& p) {
        return QRect(QPoint(0, 0), with.size()).contains(p) &&
               contrast(QColor(without.pixel(p)), QColor(with.pixel(p))) >= minimum;
    };
    Ring ring{1 << 20, 1 << 20, -(1 << 20)};
    // Each side: where its lines start (at offset 0, the box's edge) and the way in.
    struct Side {
        QPoint edge;
        QPoint along;
        QPoint in;
        int length;
        int depth;
    };
    const Side sides[] = {
        {box.topLeft(), {1, 0}, {0, 1}, box.width(), box.height() / 2},
        {box.bottomLeft(), {1, 0}, {0, -1}, box.width(), box.height() / 2},
        {box.topLeft(), {0, 1}, {1, 0}, box.height(), box.width() / 2},
        {box.topRight(), {0, 1}, {-1, 0}, box.height(), box.width() / 2},
    };
    for (const Side& side : sides) {
        for (int eighth = 3; eighth <= 5; ++eighth) {
            const QPoint start = side.edge + side.along * (side.length * eighth / 8);
            int thickest = 0;
            int begins = 0;
            for (int offset = -outside; offset <= std::min(inside, side.depth); ++offset) {
                int end = offset;
                while (end < side.depth && changed(start + side.in * end))
                    ++end;
                if (end - offset > thickest) {
                    thickest = end - offset;
                    begins = offset;
                }
                offset = std::max(offset, end);
            }
            if (thickest == 0)
                return {};
            ring.thinnest = std::min(ring.thinnest, thickest);
            ring.nearest = std::min(ring.nearest, begins);
            ring.farthest = std::max(ring.farthest, begins);
        }
    }
    return ring;
}

// The colour that covers most of a patch.
inline QColor mostOf(const QImage& image)
{
    return measure(image).background;
}
