#include "engine/audio/clip_paths.h"

#include <deque>

namespace engine {

const std::string& InternedClipPath(std::string_view prefix, std::string_view name) {
    static std::deque<std::string> paths;  // a deque: a path once handed out never moves
    for (const std::string& p : paths)
        if (p.size() == prefix.size() + name.size() && p.starts_with(prefix) && p.ends_with(name))
            return p;
    std::string joined;
    joined.reserve(prefix.size() + name.size());
    joined.append(prefix).append(name);
    return paths.emplace_back(std::move(joined));
}

}  // namespace engine
