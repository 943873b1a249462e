#pragma once
// The store templates, one slot per Platform value, loaded from the resource
// "PlatformSettingsMultiplexer" (content supplies it). PlatformUtil answers which product entry
// the running game is.
#include <memory>
#include <vector>

#include "game/services/product_info.h"

namespace game {

// One store platform's settings: the product entries made for it.
class PlatformSettingsTemplate {
public:
    Platform platform = Platform::Unknown;
    std::vector<std::shared_ptr<ProductInfo>> products;
};

class PlatformSettingsMultiplexer {
public:
    static constexpr const char* kResourcePath = "PlatformSettingsMultiplexer";

    // Loaded on first use and kept for the run; null when the resource is missing.
    static PlatformSettingsMultiplexer* Instance();
    static void ResetInstance();  // tests

    // Slots, index = Platform value; an empty slot is null.
    std::vector<std::shared_ptr<PlatformSettingsTemplate>> m_Templates;

    // Pads with empty slots or cuts from the end to exactly one slot per platform.
    void Normalise();
    std::shared_ptr<PlatformSettingsTemplate> GetTemplate(Platform platform = Platform::GooglePlay);
};

class PlatformUtil {
public:
    static Platform ActivePlatform() { return Platform::GooglePlay; }
    static std::vector<Platform> AllPlatforms();
    // The first GooglePlay product entry whose Identifier is bundleId; null without a match.
    static std::shared_ptr<ProductInfo> GetActiveProductInfo(const std::string& bundleId);
};

}  // namespace game
