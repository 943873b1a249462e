#pragma once
// Native: the services layer's one contact with the platform side — on Android the maker's
// plugins, here our own desktop stand-ins: the settings screen and the parents page are drawn by
// the game itself (SettingsScreen, ParentsPage), web addresses go to the system browser only
// after UrlCheck, and the tiles are drawn by ServicesOverlay from the visibility flags below.
// Device answers are those of the running machine, except the ones the game has no business
// knowing (no hardware id: "VendorId" is a random per-install id).
#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/services/product_info.h"

namespace game {

class Native final : public engine::Component {
public:
    enum class ConnectivityType { WIFI = 0, DATA = 1, NONE = 2 };
    // The address ProductInfo.ParentsUrl names for the game's own parents page.
    static constexpr const char* kInGameParentsPage = "tress://parents";

    // Where checked web addresses go; the system browser by default (tests replace it).
    static inline std::function<bool(const std::string&)> externalOpener;

    // --- visibility and readiness (false / empty at start)
    bool isWebViewVisible = false, isPromoWebViewVisible = false, isParentsWebViewVisible = false;
    bool isSettingsTileVisible = false, isParentsTileVisible = false, isPromoTileVisible = false;
    bool SettingsTileReady = false, ParentsTileReady = false, PromoTileReady = false;
    bool ParentsWebViewReady = false, PromoWebViewReady = false;
    std::string SettingsTileError, ParentsTileError, PromoTileError, ParentsWebViewError,
        PromoWebViewError;

    // --- device answers
    static std::string BundleId() { return {}; }
    static std::string BundleVersion() { return {}; }
    static std::string BundleVersionCode() { return {}; }
    static std::string UrlScheme() { return {}; }
    static std::string Language();  // the device's preferred language code, or empty
    static std::string Region() { return {}; }
    static std::string TimeZone() { return {}; }
    static std::string OperatingSystemVersion() { return {}; }
    static std::string AndroidDeviceArchitecture() { return {}; }
    static std::string Locale() { return Language() + "-" + Region(); }
    static std::string OperatingSystem() { return "Android"; }
    static Platform PlatformKind() { return Platform::GooglePlay; }
    static long long TotalMemory() { return 0; }
    static bool PromoWebViewSupported() { return true; }
    static std::string VendorId();  // random per install, kept in the preferences
    static std::string InternetConnectionType() { return "NONE"; }  // the game never connects
    static std::map<std::string, std::string> PlatformFeatures();
    static float ScreenDensity();
    static std::string ScreenOrientation();
    static int ScreenWidth();
    static int ScreenHeight();
    // Whether this platform side draws the services entries (ours always does).
    static bool HasServicesOverlay() { return true; }

    // --- platform side
    // Opens the settings screen described by the settings JSON (AndroidSettings).
    void ShowSettings(const std::string& settingsString);
    // The game's own page for kInGameParentsPage; any other address only if it passes UrlCheck.
    void OpenParentsWebView(const std::string& url, bool defer);
    void OpenWebView(const std::string& url);
    void OpenNativeWebView(const std::string& url);
    void CloseWebView() {}
    void PlayIntroMovie(const std::string&) {}
    void EnableDebugMode() {}
    void DisableDebugMode() {}

    void ShowSettingsTile() { isSettingsTileVisible = true; }
    void ShowParentsTile(bool) { isParentsTileVisible = true; }
    void ShowPromoTile() {}
    void HideSettingsTile() { isSettingsTileVisible = false; }
    void HideParentsTile(bool) { isParentsTileVisible = false; }
    void HidePromoTile(bool) { isPromoTileVisible = false; }

    void PreLoadSettingsTile() { OnSettingsTileReadyToShow(); }
    void PreLoadParentsWebView() { OnParentsWebViewReadyToShow(); }
    void PreLoadPromoWebView() { OnPromoWebViewReadyToShow(); }
    void PreLoadPromoTile() { OnPromoTileReadyToShow(); }
    void OnSettingsTileReadyToShow() { SettingsTileReady = true; }
    void OnParentsTileReadyToShow() { ParentsTileReady = true; }
    void OnParentsWebViewReadyToShow() { ParentsWebViewReady = true; }
    void OnPromoWebViewReadyToShow() { PromoWebViewReady = true; }
    void OnPromoTileReadyToShow() { PromoTileReady = true; }

    // The engine version as a number (0.1 for "0.1.0"); -1 when it cannot be read.
    static float EngineVersion();
    static float ParseVersionNumber(const std::string& versionText);

private:
    bool OpenExternal(const std::string& url);
};

}  // namespace game
