#pragma once
// Engine log: lines go to stderr and to an in-memory list that tests read. Modules prefix their
// lines ("[audio] ..."); failures are logged, never shown to the player.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Every line is written escaped: control bytes and broken UTF-8 as \xNN, tabs and newlines
    // as \t and \n, so quoted outside input cannot drive the terminal.
    static void Write(LogLevel level, std::string_view text);
    static std::string Escape(std::string_view text);

    static void SetMinimumLevel(LogLevel level);  // lines below it go nowhere; default Info
    static LogLevel MinimumLevel();               // as set last
    static void SetEcho(bool toStderr);           // default on
};

// While alive, records every line; tests use it to assert what was logged and to keep expected
// lines out of the test output.
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    bool silence_;
    LogCapture* previous_;
};

}  // namespace engine
