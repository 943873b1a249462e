#pragma once
// Per-store product settings: names, identifiers, the parents page address, analytics and
// promotion modes. Entries hang on one template per store platform (PlatformSettingsMultiplexer);
// the running game acts as the Google Play build. Tokens are settings with empty values: the
// game sends nothing anywhere, so it needs no secret.
#include <memory>
#include <string>
#include <vector>

namespace game {

enum class Platform {
    Unknown = 0,
    iOS = 1,
    GooglePlay = 2,
    Kindle = 3,
    KindleFreeTime = 4,
    AmazonTeal = 5
};
inline constexpr int kPlatformCount = 6;
const char* PlatformName(Platform platform);         // "GooglePlay"
const char* PlatformBuildSymbol(Platform platform);  // "KEFA_GOOGLE_PLAY"; "" for Unknown

enum class AnalyticsMode { Unknown = 0, Debug = 1, Release = 2 };
enum class PromoAPIMode { Unknown = 0, Local = 1, Debug = 2, Release = 3 };

struct KefaKVP {
    std::string Key;
    std::string Value;
};

class ProductInfo {
public:
    virtual ~ProductInfo() = default;

    std::string DisplayName;
    std::string AnalyticsName;
    std::string CodeName;
    std::string Identifier;  // bundle identifier; the key the entry is found by
    std::string Version;
    std::string StoreUrl;
    std::vector<std::string> Scenes;
    std::string AdjustToken;  // attribution token; empty: nothing is sent
    std::string DefineSymbols;
    AnalyticsMode MixpanelMode = AnalyticsMode::Unknown;
    bool ParentsEnabled = true;
    std::string ParentsUrl;  // the "for parents" page; the game's own page by default
    bool PromoEnabled = true;
    PromoAPIMode CrossPromoAPI = PromoAPIMode::Unknown;
    std::vector<KefaKVP> CustomValues;
};

class AndroidProductInfo : public ProductInfo {
public:
    static constexpr int TargetSdkVersion = 22;
    int MinSdkVersion = 0;
    bool UseExpansionFile = false;
    bool CrashlyticsEnabled = false;
};

class GooglePlayProductInfo : public AndroidProductInfo {};

class iOSProductInfo : public ProductInfo {
public:
    std::string AppStoreProvisioningProfile;
};

}  // namespace game
