/*
 * Turns each message into an entry of the current capture, if there is one, and a line on stderr.
 * Write escapes the text before it takes the mutex, then records it, and only then applies the
 * minimum level and the echo switch, so a capture also holds lines too low to print. Captures nest
 * through a saved pointer to the one before, so they must be destroyed in reverse order of
 * creation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
LogLevel gMinimum = LogLevel::Info;
bool gEcho = true;
LogCapture* gCapture = nullptr;
// Workers log too (a prefetched asset that is damaged): one line at a time, whole.
std::mutex gWriteMutex;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
// Length of the well-formed UTF-8 sequence starting at i, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Continuation bytes and the leads 0xC0 and 0xC1 give 0. Leads from 0xF5 up fall into the
    // 3-byte case here, so the next line has to turn them away.
    const std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (n == 0 || b >= 0xF5 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// A cheap first test: it is also true for valid UTF-8, which Escape then copies unchanged.
bool NeedsEscape(std::string_view s) {
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) return true;
    }
    return false;
}
}  // namespace

std::string Log::Escape(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += char(b);
            ++i;
        } else if (std::size_t n = b >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Other controls, DEL and malformed bytes become hex, so 0x1B reads \x1b. Only one
            // byte is consumed, and decoding resumes at the next.
            out += b == '\t' ? "\\t" : b == '\n' ? "\\n" : b == '\r' ? "\\r" : "";
            if (b != '\t' && b != '\n' && b != '\r') {
                out += "\\x";
                out += kHex[b >> 4];
                out += kHex[b & 15];
            }
            ++i;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
    // Lines quote outside input (paths, script words): keep terminal controls out of stderr.
    std::string escaped;
    if (NeedsEscape(raw)) escaped = Escape(raw);
    // Escape writes something for every byte, so empty means that raw needed no change.
    const std::string_view text = escaped.empty() ? raw : std::string_view(escaped);
    std::lock_guard lock(gWriteMutex);
    if (gCapture) gCapture->lines_.push_back({level, std::string(text)});
    if (level < gMinimum) return;
    // Only the innermost capture's silence counts.
    if (gEcho && !(gCapture && gCapture->silence_)) {
        std::fprintf(stderr, "tress %s: %.*s\n", LevelName(level), int(text.size()), text.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    gMinimum = level;
}
LogLevel Log::MinimumLevel() {
    return gMinimum;
}
void Log::SetEcho(bool toStderr) {
    gEcho = toStderr;
}

// Until this capture ends, the outer one receives no lines.
LogCapture::LogCapture(bool silence) : silence_(silence), previous_(gCapture) {
    gCapture = this;
}
LogCapture::~LogCapture() {
    gCapture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences within a line.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
