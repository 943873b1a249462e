#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
LogLevel gMinimum = LogLevel::Info;
bool gEcho = true;
LogCapture* gCapture = nullptr;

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
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (gCapture) gCapture->lines_.push_back({level, std::string(text)});
    if (level < gMinimum) return;
    if (gEcho && !(gCapture && gCapture->silence_)) {
        std::fprintf(stderr, "tress %s: %.*s\n", LevelName(level), int(text.size()), text.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    gMinimum = level;
}
void Log::SetEcho(bool toStderr) {
    gEcho = toStderr;
}

LogCapture::LogCapture(bool silence) : silence_(silence), previous_(gCapture) {
    gCapture = this;
}
LogCapture::~LogCapture() {
    gCapture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
