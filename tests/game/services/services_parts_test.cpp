// The services layer's smaller pieces: the promotion service, product templates, the device
// table, the settings description, analytics and the per-install id.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "game/common/analytics.h"
#include "game/services/android_settings.h"
#include "game/services/controller.h"
#include "game/services/device_info.h"
#include "game/services/facade.h"
#include "game/services/install_id.h"
#include "game/services/native.h"
#include "game/services/platform_settings_multiplexer.h"
#include "game/services/service.h"
#include "services_fixture.h"

namespace {

using game::testing::ServicesWorld;

TEST(ServiceTest, ClearForgetsEverythingAndLoadFetchesNothing) {
    ServicesWorld world;
    auto* service = engine::GameObject::Create("Service")->AddComponent<game::Service>();
    int events = 0;
    service->OnComplete.Subscribe([&](game::Service*) { ++events; });
    service->OnError.Subscribe([&](game::Service*) { ++events; });
    service->PromoData = game::ServicePromoData{"a", "b", "c", "d", "e"};
    service->ConfigData = game::ServiceConfigData{};
    service->Error = "x";
    service->State = game::ServiceState::Error;
    service->Timestamp = 5.0f;
    service->Clear();
    EXPECT_FALSE(service->PromoData || service->ConfigData || service->Error);
    EXPECT_EQ(service->State, game::ServiceState::Unknown);
    EXPECT_EQ(service->Timestamp, 0.0f);
    service->Load();
    world.harness.Step(5);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(service->State, game::ServiceState::Unknown);
}

TEST(PlatformSettingsTest, TemplatesKeepOneSlotPerPlatformAndAnEmptySlotGivesNoProduct) {
    game::PlatformSettingsMultiplexer m;
    m.m_Templates.resize(8, std::make_shared<game::PlatformSettingsTemplate>());
    m.Normalise();
    EXPECT_EQ(m.m_Templates.size(), 6u);
    m.m_Templates.resize(2);
    m.Normalise();
    EXPECT_EQ(m.m_Templates.size(), 6u);
    EXPECT_EQ(m.GetTemplate(), nullptr) << "the GooglePlay slot is empty";

    ServicesWorld world;  // the shipped templates
    auto product = game::PlatformUtil::GetActiveProductInfo(game::Native::BundleId());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->ParentsUrl, game::Native::kInGameParentsPage);
    EXPECT_TRUE(product->AdjustToken.empty());
    EXPECT_EQ(game::PlatformUtil::GetActiveProductInfo("org.other.app"), nullptr);
    EXPECT_STREQ(game::PlatformBuildSymbol(game::Platform::KindleFreeTime),
                 "KEFA_KINDLE_FREE_TIME");
}

TEST(DeviceInfoTest, OneTableInOrderWithNoHardwareId) {
    ServicesWorld world;
    const auto& table = game::Facade::DeviceInfo();
    ASSERT_EQ(table.size(), 23u);
    EXPECT_EQ(table.front().first, "TotalMemory");
    EXPECT_EQ(table.back().first, "AndroidDeviceArchitecture");
    engine::Screen::SetSize(800, 1280);  // a rotation does not rebuild it
    EXPECT_EQ(&game::Facade::DeviceInfo(), &table);
    EXPECT_EQ(std::get<int>(*game::DeviceInfo::Find("ScreenWidth")), 1280);
    engine::Screen::SetSize(1280, 800);
    EXPECT_EQ(game::DeviceInfo::GetString("Locale"), "en-");
    EXPECT_EQ(game::DeviceInfo::GetString("Language"), "en");
    EXPECT_EQ(game::DeviceInfo::GetString("KefahubkitSdkVersion"), "2.0.1");
    // VendorId is the random id of this install, kept in the preferences.
    const std::string vendor = game::DeviceInfo::GetString("VendorId");
    EXPECT_EQ(vendor.size(), 16u);
    EXPECT_EQ(vendor, game::InstallId::Get());
    engine::Prefs::Reload();
    EXPECT_EQ(game::InstallId::Get(), vendor) << "stored";
    const auto& features =
        std::get<game::DeviceInfo::Features>(*game::DeviceInfo::Find("PlatformFeatures"));
    EXPECT_EQ(features.at("Has Camera"), engine::DeviceFacts::HasCamera() ? "true" : "false");
}

TEST(InstallIdTest, AFreshInstallGetsADifferentId) {
    std::string first, second;
    {
        ServicesWorld world;
        first = game::InstallId::Get();
    }
    {
        ServicesWorld world;
        second = game::InstallId::Get();
    }
    EXPECT_NE(first, second);
}

TEST(AndroidSettingsTest, TheDescriptionListsTheSwitchesInOrder) {
    game::testing::RegisterTheFourSwitches();
    // Registering a name again keeps its place with the new setting.
    game::AndroidSettings::RegisterSetting(
        std::make_shared<game::AndroidSettings::ToggleAlertSetting>("sound_enabled", false));
    game::AndroidSettings::RegisterSetting(
        std::make_shared<game::AndroidSettings::StringSetting>("nick\"name", "a\\b"));
    const auto list = nlohmann::json::parse(game::AndroidSettings::GetSettingsString());
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0],
              (nlohmann::json{{"Name", "sound_enabled"}, {"Type", 3}, {"DefaultValue", false}}));
    EXPECT_EQ(list[3]["Name"], "cross_promotion_enabled");
    EXPECT_EQ(list[3]["DefaultValue"], true);
    EXPECT_EQ(list[4]["DefaultValue"], "a\\b");
    EXPECT_EQ(game::AndroidSettings::GetSettingsString().find('\n'), std::string::npos);
    game::testing::RegisterTheFourSwitches();
}

TEST(AnalyticsTest, EventsStayOnTheDeviceWithTheirNamesAsGiven) {
    ServicesWorld world;
    const int before = game::Analytics::droppedEventCount();
    game::Facade::TrackEvent("Character Selected", {{"name", "Pako"}}, true);
    EXPECT_EQ(game::Analytics::lastEventName(), "[In App]-Character Selected");
    game::Facade::TrackEvent("", false);
    EXPECT_EQ(game::Analytics::lastEventName(), "");
    EXPECT_EQ(game::Analytics::droppedEventCount(), before + 2);
    EXPECT_TRUE(world.opened.empty());
}

TEST(NativeTest, VersionNumbersReadTheirFirstThreeCharacters) {
    EXPECT_FLOAT_EQ(game::Native::ParseVersionNumber("2.0.1"), 2.0f);
    EXPECT_FLOAT_EQ(game::Native::ParseVersionNumber("0.1.0"), 0.1f);
    EXPECT_FLOAT_EQ(game::Native::ParseVersionNumber("dev"), -1.0f);
    EXPECT_FLOAT_EQ(game::Native::ParseVersionNumber(""), -1.0f);
}

}  // namespace
