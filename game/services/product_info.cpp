/*
 * Maps a Platform value to fixed text, a name or a build symbol, held in string literals that
 * callers must not free.
 */
#include "game/services/product_info.h"

namespace game {

const char* PlatformName(Platform platform) {
    switch (platform) {
        case Platform::iOS:
            return "iOS";
        case Platform::GooglePlay:
            return "GooglePlay";
        case Platform::Kindle:
            return "Kindle";
        case Platform::KindleFreeTime:
            return "KindleFreeTime";
        case Platform::AmazonTeal:
            return "AmazonTeal";
        case Platform::Unknown:
            break;
    }
    // Reached by Unknown and by a cast number without an enumerator, such as 6. With no default
    // case, compilers can warn about an enumerator left out.
    return "Unknown";
}

const char* PlatformBuildSymbol(Platform platform) {
    switch (platform) {
        case Platform::iOS:
            return "KEFA_IOS";
        case Platform::GooglePlay:
            return "KEFA_GOOGLE_PLAY";
        case Platform::Kindle:
            return "KEFA_KINDLE";
        case Platform::KindleFreeTime:
            return "KEFA_KINDLE_FREE_TIME";
        case Platform::AmazonTeal:
            return "KEFA_AMAZON_TEAL";
        case Platform::Unknown:
            break;
    }
    return "";
}

}  // namespace game
