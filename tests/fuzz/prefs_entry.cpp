/*
 * Writes the input as a real prefs.json, then loads, changes, saves and reloads it, aborting if a
 * value is lost. The nested variant wraps its input in arrays and passes the result through the
 * same path.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "tests/fuzz/reader_entries.h"
#include "tests/support/temp_path.h"

namespace tress_fuzz {

int PrefsInput(const std::uint8_t* data, std::size_t size) {
    // Set up on the first call and reused by later ones.
    static const std::filesystem::path dir = [] {
        engine::Log::SetEcho(false);
        auto d = tress_test::UniqueTempPath("tress-prefs-fuzz");
        std::filesystem::create_directories(d);
        engine::PersistentData::SetPath(d.string());
        return d;
    }();
    // A damaged copy left by an earlier input must not carry over.
    std::filesystem::remove(dir / "prefs.json.damaged");
    std::ofstream(dir / "prefs.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    using engine::Prefs;
    Prefs::Reload();
    const int before = Prefs::GetInt("sound_enabled", 7);
    // The counter depends on what was read: 1 when sound_enabled reads as 7, otherwise 2.
    Prefs::SetInt("fuzz_counter", before == 7 ? 1 : 2);
    if (!Prefs::Save()) std::abort();
    Prefs::Reload();
    // What was read and what was set survive the save.
    if (Prefs::GetInt("sound_enabled", 7) != before) std::abort();
    if (Prefs::GetInt("fuzz_counter") != (before == 7 ? 1 : 2)) std::abort();
    return 0;
}

}  // namespace tress_fuzz

namespace tress_fuzz {

int PrefsNestedInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // High byte first: bytes 1 and 2 give 256 + 2 = 258 brackets.
    const std::size_t depth = std::size_t(data[0]) << 8 | std::size_t(data[1]);
    std::string text = "{\"sound_enabled\":0,\"fuzz\":" + std::string(depth, '[');
    text.append(reinterpret_cast<const char*>(data + 2), size - 2);
    text += std::string(depth, ']') + "}";
    return PrefsInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace tress_fuzz
