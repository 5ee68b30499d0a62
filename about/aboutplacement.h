#pragma once

// Where the About box opens: centred horizontally on the screen, its client area a fixed
// distance below the screen's top. Computed in twips, as the layout is.

namespace brovin {

// The client area's top, below the screen's top.
inline constexpr int kAboutClientTopTwips = 1932;

// The left edge of a window of windowWidth centred on a screen of screenWidth, both in twips,
// in single precision and unrounded. Negative when the window is wider than the screen.
[[nodiscard]] constexpr float centredLeftTwips(float screenWidth, float windowWidth)
{
    return (screenWidth - windowWidth) / 2.0F;
}

} // namespace brovin
