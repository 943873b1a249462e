/*
 * Parses one text under four language settings and aborts when a result is out of bounds. Every
 * setting gets the same bytes, so the language choice is exercised too.
 */
#include "tests/fuzz/localization_entry.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "game/services/parental_gate/parental_lock_localization.h"

namespace tress_fuzz {

int LocalizationInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the echo is switched off on the first call
    // only.
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using game::ParentalLockLocalization;
    for (std::string_view language : {"", "en", "fr-CA", "default"}) {
        const auto t = ParentalLockLocalization::Parse(text, language);
        if (t.fontPadding < 0 || t.fontPadding > ParentalLockLocalization::kMaxPadding)
            std::abort();
        for (auto d : {engine::SwipeDirection::Right, engine::SwipeDirection::Left,
                       engine::SwipeDirection::Up, engine::SwipeDirection::Down})
            (void)t.Instruction(d);
        // No direction must give no words.
        if (!t.Instruction(engine::SwipeDirection::None).empty()) std::abort();
    }
    return 0;
}

}  // namespace tress_fuzz
