#pragma once
// Parents: the "for parents" entry of the services overlay. "parents_enabled" = 0 hides it.
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace game {

class Parents final : public engine::Component {
public:
    static constexpr const char* ParentsPrefsKey = "parents_enabled";
    std::optional<std::string> Error;

    static bool IsEnabled();  // the preference, default 1

    void Clear();
    void Load() {}
    void TurnContentOn(bool animated);
    void TurnContentOff(bool animated);
};

}  // namespace game
