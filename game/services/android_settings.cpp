/*
 * Keeps one process-wide list of settings, filled by registration and turned into JSON when the
 * settings screen is about to open. Lookups scan the list by name, which is enough because
 * registration keeps names unique.
 */
#include "game/services/android_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game {

namespace {
// Built on the first call, so a registration made during static initialization still finds a live
// list.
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
    // Overwriting the slot keeps its position: registering A, B, then A again leaves A, B.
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

// The pointer is borrowed: replacing or clearing the setting can free it.
const AndroidSettings::Setting* AndroidSettings::Find(const std::string& name) {
    for (const auto& s : Registry())
        if (s->Name == name) return s.get();
    return nullptr;
}

// A toggle named "X" that defaults to true becomes {"DefaultValue":true,"Name":"X","Type":1}; a
// plain Setting gets no DefaultValue.
std::string AndroidSettings::GetSettingsString() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : Registry()) {
        nlohmann::json entry = {{"Name", s->Name}, {"Type", int(s->Type())}};
        if (auto* toggle = dynamic_cast<const ToggleSetting*>(s.get()))
            entry["DefaultValue"] = toggle->DefaultValue;
        else if (auto* alert = dynamic_cast<const ToggleAlertSetting*>(s.get()))
            entry["DefaultValue"] = alert->DefaultValue;
        else if (auto* text = dynamic_cast<const StringSetting*>(s.get()))
            entry["DefaultValue"] = text->DefaultValue;
        list.push_back(std::move(entry));
    }
    // Names come from code, but the dump must not throw on a stray byte either.
    std::string json = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Debug("AndroidSettings - ShowSettings. Deserialized JSON string: " + json);
    return json;
}

void AndroidSettings::Clear() {
    Registry().clear();
}

}  // namespace game
