/*
 * Tells the resource registry how to make the grown-ups' pictures, the gate's font and the store
 * settings, and where installed data lies. RegisterServices hands over functions rather than
 * finished objects, so MakeMultiplexer runs when the registry calls it. The settings nest by
 * shared pointer: the multiplexer holds a template per platform, which holds the product entry.
 */
#include "content/services/register_services.h"

#include <memory>

#include "content/services/services_art.h"
#include "engine/gui/font.h"
#include "engine/platform/installed_data.h"
#include "engine/resources/resources.h"
#include "game/services/native.h"
#include "game/services/platform_settings_multiplexer.h"

namespace content {

namespace {

std::shared_ptr<game::PlatformSettingsMultiplexer> MakeMultiplexer() {
    auto product = std::make_shared<game::GooglePlayProductInfo>();
    product->DisplayName = "Tress";
    product->AnalyticsName = "Tress";
    product->CodeName = "tress";
    product->Identifier = "";  // what Native reports as the bundle id here
    product->Version = "0.1.0";
    product->Scenes = {"StartScreen", "Salon", "LoaderScene"};
    product->ParentsEnabled = true;
    product->ParentsUrl = game::Native::kInGameParentsPage;
    product->PromoEnabled = false;  // no promotion server
    auto slot = std::make_shared<game::PlatformSettingsTemplate>();
    slot->platform = game::Platform::GooglePlay;
    slot->products.push_back(product);
    auto multiplexer = std::make_shared<game::PlatformSettingsMultiplexer>();
    // Slots are indexed by the platform's enum value, so the resize must come before the write
    // below. Slots other than GooglePlay's stay null, and a reader has to allow for that.
    multiplexer->m_Templates.resize(std::size_t(game::kPlatformCount));
    multiplexer->m_Templates[std::size_t(game::Platform::GooglePlay)] = slot;
    return multiplexer;
}

}  // namespace

void RegisterServices() {
    using engine::Resources;
    RegisterServicesArt();
    // The localisation text names fonts by these resource names, never by file.
    Resources::RegisterMaker<engine::Font>("Fonts/Andika", [] { return engine::Font::Default(); });
    Resources::RegisterMaker<game::PlatformSettingsMultiplexer>(
        game::PlatformSettingsMultiplexer::kResourcePath, MakeMultiplexer);
    Resources::AddSearchFolder(engine::InstalledData::Folder());
}

}  // namespace content
