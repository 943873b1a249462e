#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "content/characters/register_characters.h"

namespace app {

namespace {

struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr for a flag
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;  // false = bad value
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= min && out <= max;
}

const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { return o.version = true; }},
        {"--frames", "N", "run N frames, then exit",
         [](Options& o, const std::string& v) {
             long long n;
             if (!ParseInt(v, 1, 100000000, n)) return false;
             o.frames = int(n);
             return true;
         }},
        {"--fixed-dt", "S", "advance game time by S seconds each frame (headless runs, replays)",
         [](Options& o, const std::string& v) {
             try {
                 std::size_t used = 0;
                 float f = std::stof(v, &used);
                 if (used != v.size() || !std::isfinite(f) || f <= 0.0f || f > 1.0f) return false;
                 o.fixedDt = f;
                 return true;
             } catch (...) {
                 return false;
             }
         }},
        {"--window", "WxH", "open a window of W by H pixels (default 1280x800)",
         [](Options& o, const std::string& v) {
             const std::size_t x = v.find('x');
             long long w, h;
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 8192, w) ||
                 !ParseInt(v.substr(x + 1), 64, 8192, h))
                 return false;
             o.windowWidth = int(w);
             o.windowHeight = int(h);
             return true;
         }},
        {"--seed", "N", "seed the random generator",
         [](Options& o, const std::string& v) {
             long long n;
             if (!ParseInt(v, 0, 4294967295LL, n)) return false;
             o.seed = unsigned(n);
             return true;
         }},
        {"--data-dir", "DIR", "keep preferences and saved files in DIR",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.dataDir = v;
             return true;
         }},
        {"--pictures-dir", "DIR",
         "keep the photo booth's photos in DIR/Tress instead of the pictures folder",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.picturesDir = v;
             return true;
         }},
        {"--script", "FILE", "play the input script FILE in a fixed-step offscreen run",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.scriptPath = v;
             return true;
         }},
        {"--record", "FILE", "write this session's input to FILE as an input script",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.recordPath = v;
             return true;
         }},
        {"--screenshot", "FILE", "write frame N (--frames N) as a PNG file",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.screenshotPath = v;
             return true;
         }},
        {"--character", "NAME", "open the salon with this customer (Pako, Lumi, Bo, Zara, Otto)",
         [](Options& o, const std::string& v) {
             // Only a name of the cast: it becomes part of resource paths.
             for (std::string_view name : content::CharacterNames()) {
                 if (EqualsIgnoreCase(v, name)) {
                     o.character = std::string(name);
                     return true;
                 }
             }
             return false;
         }},
        {"--scene", "NAME", "open scene NAME directly (FirstScene, StartScreen, Salon, ...)",
         [](Options& o, const std::string& v) {
             if (v.empty() || v.size() > 64) return false;
             o.scene = v;
             return true;
         }},
        {"--sound-check", nullptr,
         "play every game sound in turn through the sound device, then exit",
         [](Options& o, const std::string&) { return o.soundCheck = true; }},
        {"--sound-clip", "PATH", "with --sound-check: play only the sound at PATH (Sounds/...)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.soundClip = v;
             return true;
         }},
        {"--sound-capture", "FILE",
         "with --sound-check: write the device's output to FILE.wav, start and cut every sound, "
         "play every tool at once, and report clicks and the peak",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.soundCapture = v;
             return true;
         }},
        {"--dump-haircut", "FILE", "print the strand records of haircut FILE as JSON, then exit",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.dumpHaircutPath = v;
             return true;
         }},
        {"--haircut", "NAME", "development only: lay stored haircut NAME over the character",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.haircut = v;
             return true;
         }},
        {"--show-save-button", nullptr,
         "development only: show the salon's Save button (writes hair.txt to the data folder)",
         [](Options& o, const std::string&) { return o.showSaveButton = true; }},
    };
    return specs;
}

// The longest option name the message of a CLI11 error speaks of.
const OptionSpec* SpecNamedIn(const std::string& message) {
    const OptionSpec* found = nullptr;
    for (const auto& s : Specs())
        if (message.find(s.name + 2) != std::string::npos &&  // some messages drop the "--"
            (!found || std::strlen(s.name) > std::strlen(found->name)))
            found = &s;
    return found;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CLI::App cli("tress");
    cli.set_help_flag();  // --help is one of ours, with the game's own help text
    cli.allow_extras();   // so that an unknown word is named as the player typed it
    for (const auto& spec : Specs()) {
        if (spec.valueName) {
            cli.add_option(
                   spec.name,
                   [&spec, &result](const CLI::results_t& values) {
                       const std::string& value = values.empty() ? std::string() : values.back();
                       if (spec.apply(result.options, value)) return true;
                       result.error = "bad value '" + value + "' for " + spec.name;
                       return false;
                   },
                   spec.help)
                ->type_name(spec.valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        } else {
            cli.add_flag_callback(
                   spec.name, [&spec, &result] { spec.apply(result.options, {}); }, spec.help)
                ->disable_flag_override();
        }
    }
    // CLI11 reads the words last to first from a vector.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        if (result.error.empty()) {
            const OptionSpec* spec = SpecNamedIn(e.what());
            if (!spec)
                result.error = e.what();
            else if (spec->valueName)
                result.error = std::string(spec->name) + " needs a value " + spec->valueName;
            else
                result.error = std::string(spec->name) + " takes no value";
        }
        return result;
    }
    if (const auto extras = cli.remaining(); !extras.empty())
        result.error = "unknown option '" + extras.front() + "' (see --help)";
    return result;
}

std::string HelpText() {
    std::string text =
        "Usage: tress [options]\n"
        "A hair-styling game. Without a display it runs headless.\n\nOptions:\n";
    for (const auto& s : Specs()) {
        std::string left =
            std::string("  ") + s.name + (s.valueName ? std::string(" ") + s.valueName : "");
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

}  // namespace app
