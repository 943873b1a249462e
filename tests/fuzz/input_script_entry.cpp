/*
 * Round-trips input scripts: whatever events a first parse yields are formatted, parsed again and
 * must come back equal, or the process aborts.
 */
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/input_script.h"
#include "tests/fuzz/reader_entries.h"

namespace tress_fuzz {

int InputScriptInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto events = engine::InputScript::Parse(text, &problems);
    std::vector<std::string> again;
    // Problems are tolerated in the first parse only.
    if (engine::InputScript::Parse(engine::InputScript::Format(events), &again) != events ||
        !again.empty())
        std::abort();
    return 0;
}

}  // namespace tress_fuzz
