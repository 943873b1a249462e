#pragma once
// Clip paths joined from a folder and a name once for the whole run. Tools and voices ask for
// the same few clips frame after frame ("Sounds/" + "comb_rustle"), and a frame that starts
// one must not allocate: the joined path is kept and handed out again.
#include <string>
#include <string_view>

namespace engine {

// prefix + name. The reference stays valid for the whole run. Main thread only.
const std::string& InternedClipPath(std::string_view prefix, std::string_view name);

}  // namespace engine
