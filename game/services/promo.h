#pragma once
// Promo: the cross-promotion entry of the services overlay. Loads (readies its tile and web view
// through Native) before it may be shown; "cross_promotion_enabled" = 0 switches it off.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

enum class PromoState { Unknown = 0, Loading = 1, Complete = 2, Error = 3 };

class Promo final : public engine::Component {
public:
    static constexpr const char* PromoPrefsKey = "cross_promotion_enabled";

    PromoState State = PromoState::Unknown;
    std::optional<std::string> Error;
    // (promo, message); the message is always empty.
    engine::Event<Promo*, const std::optional<std::string>&> OnComplete;
    engine::Event<Promo*, const std::optional<std::string>&> OnError;

    static bool IsEnabled();  // the preference, default 1

    void Clear();
    // Starts loading only from Unknown.
    void Load();
    void TurnContentOn(bool animated);
    void TurnContentOff(bool animated);

private:
    engine::Sequence Loading();
};

}  // namespace game
