#pragma once

// Twips, the unit the windows are laid out in: 15 twips make one device-independent pixel,
// so the layouts scale with the screen's density. Every conversion to pixels is here.

#include <QRect>
#include <QSize>

namespace brovin::twips {

inline constexpr int kPerPixel = 15;

// A layout length or position (never negative) to the nearest pixel, a half rounding up.
// The main window's controls are placed this way, each edge length on its own.
[[nodiscard]] constexpr int toPixels(int twips)
{
    return (2 * twips + kPerPixel) / (2 * kPerPixel);
}

// A computed position in single precision to the nearest pixel, negative values included
// (a window wider than its screen has a negative left edge). The About box's placement is
// computed in single precision, so it is rounded from the same number.
[[nodiscard]] int toPixels(float twips);

// The main window's rectangles: position and size, each rounded on its own.
[[nodiscard]] constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

[[nodiscard]] constexpr QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

// The About box's rectangles: converted edge by edge, so that boxes that touch in twips
// touch in pixels too.
[[nodiscard]] QRect rectByEdges(int left, int top, int width, int height);

// A horizontal rule from (x1, y) to (x2, y), width pixels tall, converted edge by edge.
[[nodiscard]] QRect horizontalRule(int x1, int x2, int y, int width);

} // namespace brovin::twips
