#include "game/services/android_settings.h"

#include "engine/core/log.h"

namespace game {

namespace {
std::vector<std::shared_ptr<AndroidSettings::Setting>>& Registry() {
    static std::vector<std::shared_ptr<AndroidSettings::Setting>> settings;
    return settings;
}
}  // namespace

void AndroidSettings::RegisterSetting(std::shared_ptr<Setting> setting) {
    if (!setting) {
        engine::Log::Warning("[services] RegisterSetting without a setting; ignored");
        return;
    }
    for (auto& existing : Registry()) {
        if (existing->Name == setting->Name) {
            existing = std::move(setting);
            return;
        }
    }
    Registry().push_back(std::move(setting));
}

const std::vector<std::shared_ptr<AndroidSettings::Setting>>&
AndroidSettings::settingsDictionary() {
    return Registry();
}

const AndroidSettings::Setting* AndroidSettings::Find(const std::string& name) {
    for (const auto& s : Registry())
        if (s->Name == name) return s.get();
    return nullptr;
}

void AndroidSettings::Clear() {
    Registry().clear();
}

}  // namespace game
