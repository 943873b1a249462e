#include "game/services/install_id.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/prefs/prefs.h"

namespace game {

namespace {

// Non-zero 31-bit halves, so a stored 0 (the missing-key default) never reads as an id.
int RandomHalf(std::random_device& device) {
    std::uint32_t v = 0;
    while (v == 0)
        v = device() & 0x7fffffffu;
    return int(v);
}

}  // namespace

std::string InstallId::Get() {
    using engine::Prefs;
    if (Prefs::GetInt(kHighKey) <= 0 || Prefs::GetInt(kLowKey) <= 0) {
        // Not the game's seeded generator: replays must not share one id.
        std::random_device device;
        Prefs::SetInt(kHighKey, RandomHalf(device));
        Prefs::SetInt(kLowKey, RandomHalf(device));
        Prefs::Save();
    }
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", unsigned(Prefs::GetInt(kHighKey)),
                  unsigned(Prefs::GetInt(kLowKey)));
    return text;
}

}  // namespace game
