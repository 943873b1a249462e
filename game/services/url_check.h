#pragma once
// The one check every address passes before anything outside the game is asked to open it:
// http or https only, a host of letters, digits, dots and dashes, printable ASCII only (no
// spaces, quotes or control characters that a browser launcher could misread), no user name or
// password in it, and a sane length. Everything else is refused with a log line.
#include <string_view>

namespace game {

class UrlCheck {
public:
    static constexpr std::size_t kMaxLength = 2048;
    static bool IsSafeWebUrl(std::string_view url);
};

}  // namespace game
