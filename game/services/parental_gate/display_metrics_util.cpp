/*
 * Turns screen density and pixel size into the numbers the gate card is drawn with, in pure steps
 * that feed each other: density to class, class with width and height to card size, card size to
 * fonts, scale and texture suffix.
 */
#include "game/services/parental_gate/display_metrics_util.h"

namespace game {

DisplayMetricsUtil::ResolutionType DisplayMetricsUtil::ResolutionFor(float dpi) {
    if (!(dpi > 0.0f)) dpi = 160.0f;  // also NaN
    // The bounds are exclusive: 240 dpi gives 1.5 and stays hdpi, 160 gives 1.0 and is mdpi, 120
    // gives 0.75 and is ldpi.
    const float ratio = dpi / 160.0f;
    if (ratio > 1.5f) return ResolutionType::xhdpi;
    if (ratio > 1.0f) return ResolutionType::hdpi;
    if (ratio > 0.75f) return ResolutionType::mdpi;
    return ResolutionType::ldpi;
}

ParentalLockSize ParentalLockSizeFor(DisplayMetricsUtil::ResolutionType resolution, int width,
                                     int height) {
    using R = DisplayMetricsUtil::ResolutionType;
    if (resolution == R::xhdpi && width > 800 && height > 800) return ParentalLockSize::Large;
    if (resolution == R::hdpi || resolution == R::xhdpi) return ParentalLockSize::Medium;
    return width > 600 ? ParentalLockSize::Medium : ParentalLockSize::Small;
}

ParentalLockMetrics MetricsFor(ParentalLockSize size) {
    switch (size) {
        case ParentalLockSize::Large:
            return {4.0f, 80, 52, "-hd2"};
        case ParentalLockSize::Medium:
            return {2.0f, 40, 26, "-hd"};
        case ParentalLockSize::Small:
            break;
    }
    return {1.0f, 20, 13, ""};
}

}  // namespace game
