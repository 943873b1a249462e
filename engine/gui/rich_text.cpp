/*
 * Walks a string character by character, taking colour tags out and decoding the rest as UTF-8.
 * Next asks ParseTag at each '#' and keeps the resulting colour for the characters that follow.
 */
#include "engine/gui/rich_text.h"

#include <utf8.h>

namespace engine {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Leaves out untouched on failure, which Next relies on when it passes its current colour.
// "#FF8000FF" gives 255, 128, 0, 255, so green is about 0.5.
bool RichTextReader::ParseTag(std::string_view s, Color& out) {
    if (s.size() < 9 || s[0] != '#') return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        int hi = Hex(s[std::size_t(1 + 2 * i)]), lo = Hex(s[std::size_t(2 + 2 * i)]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = Color(float(v[0]) / 255.0f, float(v[1]) / 255.0f, float(v[2]) / 255.0f,
                float(v[3]) / 255.0f);
    return true;
}

bool RichTextReader::Next(std::uint32_t& codepoint, Color& color) {
    while (pos_ < text_.size()) {
        if (rich_ && text_[pos_] == '#' && ParseTag(text_.substr(pos_), color_)) {
            pos_ += 9;
            continue;
        }
        // A broken sequence draws as '?' and reading goes on after it.
        auto it = text_.begin() + std::ptrdiff_t(pos_);
        std::uint32_t cp = '?';
        try {
            cp = utf8::next(it, text_.end());
            pos_ = std::size_t(it - text_.begin());
        } catch (const utf8::exception&) {
            // Skips a single byte, so a three-byte character cut off after two bytes draws as two
            // '?'.
            cp = '?';
            ++pos_;
        }
        codepoint = cp;
        color = color_;
        return true;
    }
    return false;
}

}  // namespace engine
