#pragma once
// Screen density classes, as Android names them, and the gate card's size class that follows
// from density and screen size.
namespace game {

class DisplayMetricsUtil {
public:
    enum class ResolutionType { ldpi = 0, mdpi = 1, hdpi = 2, xhdpi = 3 };
    // The class of a screen's dots per inch; a screen that reports 0 counts as 160.
    static ResolutionType ResolutionFor(float dpi);
};

enum class ParentalLockSize { Small = 0, Medium = 1, Large = 2 };

struct ParentalLockMetrics {
    float contentScale;     // 1, 2, 4
    int titleFontSize;      // pixels: 20, 40, 80
    int messageFontSize;    // pixels: 13, 26, 52
    const char* texSuffix;  // "", "-hd", "-hd2"
};

// Large only on an xhdpi screen wider and taller than 800 pixels.
ParentalLockSize ParentalLockSizeFor(DisplayMetricsUtil::ResolutionType resolution, int width,
                                     int height);
ParentalLockMetrics MetricsFor(ParentalLockSize size);

}  // namespace game
