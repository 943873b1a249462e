#pragma once
// Rich-text colour tags: "#" followed by eight hex digits (RRGGBBAA) switches the colour of the
// text after it; any other '#' is drawn as it stands. Decodes UTF-8 on the way.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class RichTextReader {
public:
    RichTextReader(std::string_view text, Color start, bool rich)
        : text_(text), color_(start), rich_(rich) {}
    // The next character to draw and its colour; false at the end.
    bool Next(std::uint32_t& codepoint, Color& color);
    // The colour in force after what was read so far (tags included).
    const Color& color() const { return color_; }

    // "#RRGGBBAA" at the start of s: the colour; false when s does not start with a tag.
    static bool ParseTag(std::string_view s, Color& out);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    Color color_;
    bool rich_;
};

}  // namespace engine
