#pragma once
// AndroidSettings: the registry of the switches the platform's settings screen shows. The game
// registers its settings at start-up, in order; registering a name again replaces the earlier
// setting in its place.
#include <memory>
#include <string>
#include <vector>

namespace game {

class AndroidSettings {
public:
    enum class SettingType { Unknown = 0, Toggle = 1, String = 2, ToggleAlert = 3 };

    struct Setting {
        explicit Setting(std::string name) : Name(std::move(name)) {}
        virtual ~Setting() = default;
        virtual SettingType Type() const { return SettingType::Unknown; }
        std::string Name;
    };
    struct ToggleSetting : Setting {
        ToggleSetting(std::string name, bool defaultValue)
            : Setting(std::move(name)), DefaultValue(defaultValue) {}
        SettingType Type() const override { return SettingType::Toggle; }
        bool DefaultValue;
    };
    struct StringSetting : Setting {
        StringSetting(std::string name, std::string defaultValue)
            : Setting(std::move(name)), DefaultValue(std::move(defaultValue)) {}
        SettingType Type() const override { return SettingType::String; }
        std::string DefaultValue;
    };
    struct ToggleAlertSetting : Setting {
        ToggleAlertSetting(std::string name, bool defaultValue)
            : Setting(std::move(name)), DefaultValue(defaultValue) {}
        SettingType Type() const override { return SettingType::ToggleAlert; }
        bool DefaultValue;
    };

    static void RegisterSetting(std::shared_ptr<Setting> setting);
    // The registered settings, in registration order.
    static const std::vector<std::shared_ptr<Setting>>& settingsDictionary();
    static const Setting* Find(const std::string& name);  // null when not registered
    // The settings description for the settings screen: a compact JSON array, one object per
    // setting in registration order with "Name", "Type" and (for the three kinds) "DefaultValue".
    static std::string GetSettingsString();
    static void Clear();  // tests
};

}  // namespace game
