#pragma once
// Service: holder of the cross-promotion data (the maker's other apps, the current promotion).
// The game makes no network requests, so Load() fetches nothing: the data stays empty, the
// state stays Unknown and neither event is raised. The controller still clears it and asks it
// to load at the usual moments, so a real fetcher can slot in later.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

struct App {
    std::string BundleId;
    std::string Name;
    bool Installed = false;
    std::string UrlScheme;
    std::string CompanyName;
};

struct ServiceConfigData {
    std::vector<App> Apps;
};

struct ServicePromoData {
    std::string ImageUrl, PageUrl, CampaignId, CampaignName, PromoId;
};

enum class ServiceState { Unknown = 0, Loading = 1, Complete = 2, Error = 3 };

class Service final : public engine::Component {
public:
    std::optional<ServiceConfigData> ConfigData;
    std::optional<ServicePromoData> PromoData;
    std::optional<std::string> Error;
    ServiceState State = ServiceState::Unknown;
    float Timestamp = 0.0f;  // seconds of real time since start-up at the last load; 0 = never

    engine::Event<Service*> OnComplete;
    engine::Event<Service*> OnError;

    bool IsLoaded() const {
        return State == ServiceState::Complete || State == ServiceState::Error;
    }
    static std::string ConfigUrl() { return {}; }
    static std::string PromoUrl() { return {}; }

    // Stops running sequences and forgets everything.
    void Clear();
    // Fetches nothing (see above).
    void Load() {}
};

}  // namespace game
