/*
 * Takes a snapshot of Native's device values into one ordered table and answers lookups from it.
 * Get builds the table when none is held, Find scans it, and GetString narrows the result to text.
 * Reset drops the table, so the next lookup reads Native again.
 */
#include "game/services/device_info.h"

#include "engine/core/global_reset.h"

#include <memory>

#include "game/services/native.h"
#include "game/services/product_info.h"

namespace game {

namespace {
// The static flag registers Reset with GlobalReset once, on the first use of the table.
std::unique_ptr<DeviceInfo::Table>& Held() {
    static std::unique_ptr<DeviceInfo::Table> table;
    static const bool reset = engine::GlobalReset::Register(&DeviceInfo::Reset);
    (void)reset;
    return table;
}

// Entries keep the type Native returns, so readers must ask for the matching alternative. The
// adjusted sizes repeat the plain screen sizes.
DeviceInfo::Table Build() {
    return {
        {"TotalMemory", Native::TotalMemory()},
        {"BundleId", Native::BundleId()},
        {"BundleVersion", Native::BundleVersion()},
        {"BundleVersionCode", Native::BundleVersionCode()},
        {"InternetConnectionType", Native::InternetConnectionType()},
        {"Language", Native::Language()},
        {"Locale", Native::Locale()},
        {"OperatingSystem", Native::OperatingSystem()},
        {"OperatingSystemVersion", Native::OperatingSystemVersion()},
        {"Platform", std::string(PlatformName(Native::PlatformKind()))},
        {"PlatformFeatures", Native::PlatformFeatures()},
        {"Region", Native::Region()},
        {"ScreenDensity", Native::ScreenDensity()},
        {"ScreenOrientation", Native::ScreenOrientation()},
        {"ScreenHeight", Native::ScreenHeight()},
        {"ScreenWidth", Native::ScreenWidth()},
        {"ScreenAdjustedHeight", Native::ScreenHeight()},
        {"ScreenAdjustedWidth", Native::ScreenWidth()},
        {"TimeZone", Native::TimeZone()},
        {"UrlScheme", Native::UrlScheme()},
        {"VendorId", Native::VendorId()},
        {"KefahubkitSdkVersion", std::string(DeviceInfo::kSdkVersion)},
        {"AndroidDeviceArchitecture", Native::AndroidDeviceArchitecture()},
    };
}
}  // namespace

// The reference stays valid until Reset, which destroys the table; do not hold it across one.
const DeviceInfo::Table& DeviceInfo::Get() {
    auto& held = Held();
    if (!held) held = std::make_unique<Table>(Build());
    return *held;
}

// Keys must match exactly, including case. The pointer leads into the held table and dies with it.
const DeviceInfo::Value* DeviceInfo::Find(std::string_view key) {
    for (const auto& [name, value] : Get())
        if (name == key) return &value;
    return nullptr;
}

// Numbers are not converted: "KefahubkitSdkVersion" gives "2.0.1", while a numeric entry gives an
// empty string, the same as an unknown key.
std::string DeviceInfo::GetString(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return {};
    const auto* text = std::get_if<std::string>(value);
    return text ? *text : std::string();
}

void DeviceInfo::Reset() {
    Held().reset();
}

}  // namespace game
