/*
 * Converts a length in twips to whole pixels, rounding to the nearest.
 */
#include "aboutplacement.h"

#include <cmath>

int twipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}
