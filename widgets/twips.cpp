/*
 * Out-of-line twips conversions: float rounding and rectangles built edge by edge.
 */
#include "twips.h"

#include <cmath>

namespace brovin::twips {

int toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kPerPixel)));
}

QRect rectByEdges(int left, int top, int width, int height)
{
    const auto px = [](int t) { return toPixels(static_cast<float>(t)); };
    // QRect's corner form is inclusive, hence the minus one: left 0, width 15 gives pixels 0 to 0.
    return {QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1)};
}

QRect horizontalRule(int x1, int x2, int y, int width)
{
    const auto px = [](int t) { return toPixels(static_cast<float>(t)); };
    return {QPoint(px(x1), px(y)), QPoint(px(x2) - 1, px(y) + width - 1)};
}

} // namespace brovin::twips
