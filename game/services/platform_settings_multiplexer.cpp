/*
 * Finds the running game's product entry. The multiplexer resource is loaded once and shared, the
 * slot of the active platform is taken from it, and that slot's products are searched in order by
 * identifier. A missing resource, an empty slot or no match each give null.
 */
#include "game/services/platform_settings_multiplexer.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {

namespace {
std::shared_ptr<PlatformSettingsMultiplexer>& Held() {
    static std::shared_ptr<PlatformSettingsMultiplexer> held;
    return held;
}
}  // namespace

PlatformSettingsMultiplexer* PlatformSettingsMultiplexer::Instance() {
    auto& held = Held();
    // A failed load is not remembered: the next call tries again and warns again.
    if (!held) {
        held = engine::Resources::Load<PlatformSettingsMultiplexer>(kResourcePath);
        if (!held) engine::Log::Warning("[services] no PlatformSettingsMultiplexer resource");
    }
    return held.get();
}

void PlatformSettingsMultiplexer::ResetInstance() {
    Held().reset();
}

void PlatformSettingsMultiplexer::Normalise() {
    m_Templates.resize(std::size_t(kPlatformCount));
}

std::shared_ptr<PlatformSettingsTemplate> PlatformSettingsMultiplexer::GetTemplate(
    Platform platform) {
    // The list may hold fewer slots than there are platforms; padding it first makes indexes 0 to
    // 5 valid below.
    Normalise();
    const int index = int(platform);
    if (index < 0 || index >= kPlatformCount) return nullptr;
    return m_Templates[std::size_t(index)];
}

std::vector<Platform> PlatformUtil::AllPlatforms() {
    std::vector<Platform> all;
    for (int i = 0; i < kPlatformCount; ++i)
        all.push_back(Platform(i));
    return all;
}

std::shared_ptr<ProductInfo> PlatformUtil::GetActiveProductInfo(const std::string& bundleId) {
    auto* multiplexer = PlatformSettingsMultiplexer::Instance();
    if (!multiplexer) return nullptr;
    auto slot = multiplexer->GetTemplate(ActivePlatform());
    if (!slot) return nullptr;
    // Null entries in the list are passed over.
    for (const auto& product : slot->products)
        if (product && product->Identifier == bundleId) return product;
    return nullptr;
}

}  // namespace game
