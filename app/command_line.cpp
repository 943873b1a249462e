/*
 * One table, Specs, drives both parsing and help: ParseCommandLine turns each row into a CLI11
 * option whose callback checks the value and writes it into the result's options, and HelpText
 * prints the same rows. A row added to the table therefore shows up in both. Errors come about in
 * two ways: a callback that knows what is wrong sets result.error itself, while CLI11's own
 * exceptions are reworded with the help of SpecNamedIn. Combinations of options are judged last,
 * by OptionThatCannotAct, once the single words have been understood.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "content/characters/haircut_catalogue.h"
#include "content/characters/register_characters.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/salon_scene.h"
#include "content/scenes/start_screen.h"
#include "content/sounds/register_sounds.h"

namespace app {

namespace {

// A row with a valueName becomes an option that takes a value; one without becomes a flag, whose
// apply gets an empty string and whose result is ignored. Rows without choices leave the checking
// of the value to apply.
struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr for a flag
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;  // false = bad value
    // An option that takes one of a few names: they are matched ignoring case, apply gets the
    // name as it is spelled here, and a name not among them is refused with the list.
    std::vector<std::string> (*choices)() = nullptr;
    const char* noun = nullptr;      // "character": "no character named 'Bob' (Pako, ...)"
    const char* listedBy = nullptr;  // for a list too long for one line: what prints it
};

// The casts matter: std::tolower is undefined for negative values other than EOF, and a byte above
// 127 can be negative in a plain char.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

std::vector<std::string> CharacterChoices() {
    const auto names = content::CharacterNames();
    return {names.begin(), names.end()};
}

// --scene accepts these names and no others, so a new scene must be added here before the command
// line can open it.
std::vector<std::string> SceneChoices() {
    return {content::kFirstSceneName, content::kStartScreenName, content::kSalonSceneName,
            content::kLoaderSceneName};
}

std::vector<std::string> HaircutChoices() {
    std::vector<std::string> names;
    for (const auto& design : content::HaircutCatalogue())
        names.push_back(design.name);
    return names;
}

// The separator goes in front of a name once there is text before it, so two names give "A, B" and
// no names give an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Names reach it as the list spells them: they become parts of resource paths.
bool Store(std::string& field, const std::string& name) {
    field = name;
    return true;
}

// What the options asked for and cannot do together, or "" when they can.
std::string OptionThatCannotAct(const Options& o) {
    // The salon opens first only for a customer named without a scene, or the salon scene.
    const bool salonFirst =
        o.scene.empty() ? !o.character.empty() : o.scene == content::kSalonSceneName;
    // --character is not strictly needed: --haircut with the salon scene named by --scene passes
    // too. With neither, or with another scene, the haircut would have no customer to lie on.
    if (!o.haircut.empty() && !salonFirst)
        return "--haircut lays a haircut on the salon's customer: add --character NAME";
    // Here o.scene is never empty: a character without a scene makes salonFirst true, so the
    // message has a name to end on.
    if (!o.character.empty() && !salonFirst)
        return "--character opens the salon: it cannot go with --scene " + o.scene;
    if (!o.soundClip.empty() && !o.soundCheck)
        return "--sound-clip chooses the sound of --sound-check: add --sound-check";
    return {};
}

// The whole text must be one number within min and max, both included: "12" passes, while "12px",
// "+12", " 12" and an empty string are refused. On failure out may be untouched or hold a number
// out of range, so callers use it only after true.
bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The order of the tests matters: from_chars leaves out unset when it fails, and callers pass
    // an uninitialised variable, so ec has to be tested before out is read.
    return ec == std::errc() && p == s.data() + s.size() && out >= min && out <= max;
}

const std::vector<OptionSpec>& Specs() {
    // Built on the first call and kept for the whole run. The CLI11 callbacks and SpecNamedIn hold
    // references and pointers to its rows, which stay valid because the vector never changes.
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { return o.version = true; }},
        {"--frames", "N", "run N frames, then exit",
         [](Options& o, const std::string& v) {
             long long n;
             // The upper limit keeps the cast to int below from losing anything. Zero is refused
             // because in Options it stands for running until the window closes.
             if (!ParseInt(v, 1, 100000000, n)) return false;
             o.frames = int(n);
             return true;
         }},
        {"--fixed-dt", "S", "advance game time by S seconds each frame (headless runs, replays)",
         [](Options& o, const std::string& v) {
             try {
                 std::size_t used = 0;
                 float f = std::stof(v, &used);
                 // std::stof stops at the first character it cannot use, so "0.5x" is caught by
                 // comparing used with the length. isfinite is needed for "nan", which would pass
                 // both range comparisons.
                 if (used != v.size() || !std::isfinite(f) || f <= 0.0f || f > 1.0f) return false;
                 o.fixedDt = f;
                 return true;
             } catch (...) {
                 // std::stof throws for text that is no number and for one out of float's range;
                 // both count as a bad value.
                 return false;
             }
         }},
        {"--window", "WxH", "open a window of W by H pixels (default 1280x800)",
         [](Options& o, const std::string& v) {
             const std::size_t x = v.find('x');
             long long w, h;
             // "800x600" splits at the first x into 800 and 600. In "800x600x2" the second part is
             // "600x2", which ParseInt refuses. Each side must lie within 64 to 8192, and the
             // options change only when both are good.
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 8192, w) ||
                 !ParseInt(v.substr(x + 1), 64, 8192, h))
                 return false;
             o.windowWidth = int(w);
             o.windowHeight = int(h);
             return true;
         }},
        {"--scene-pixels", "N",
         "draw the 3D scene with at most N pixels, stretched over a larger screen (default 0: "
         "always at the screen's own resolution; 1150000 keeps it crisp)",
         [](Options& o, const std::string& v) {
             long long n;
             // Zero is allowed, as it means no cap. Negative numbers are refused, so the -1 in
             // Options still tells SetUpGame that the option was not given.
             if (!ParseInt(v, 0, 100000000, n)) return false;
             o.scenePixels = int(n);
             return true;
         }},
        {"--seed", "N", "seed the random generator",
         [](Options& o, const std::string& v) {
             long long n;
             // The limit is the largest 32-bit unsigned value, too large for an int, which is why
             // the number is read as a long long.
             if (!ParseInt(v, 0, 4294967295LL, n)) return false;
             o.seed = unsigned(n);
             return true;
         }},
        {"--data-dir", "DIR", "keep preferences and saved files in DIR",
         [](Options& o, const std::string& v) {
             // An empty string in Options means the option was not given, so accepting one would
             // drop the player's request without a word.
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
         [](Options& o, const std::string& v) { return Store(o.character, v); }, CharacterChoices,
         "character"},
        {"--scene", "NAME", "open scene NAME directly (FirstScene, StartScreen, Salon, ...)",
         [](Options& o, const std::string& v) { return Store(o.scene, v); }, SceneChoices, "scene"},
        {"--sound-check", nullptr,
         "play every game sound in turn through the sound device, then exit",
         [](Options& o, const std::string&) { return o.soundCheck = true; }},
        {"--sound-clip", "PATH", "with --sound-check: play only the sound at PATH (Sounds/...)",
         [](Options& o, const std::string& v) { return Store(o.soundClip, v); },
         content::SoundPaths, "sound", "--sound-check plays and names every one"},
        {"--sound-capture", "FILE",
         "with --sound-check: write the device's output to FILE.wav, start and cut every sound, "
         "play every tool at once, and report clicks and the peak",
         [](Options& o, const std::string& v) { return Store(o.soundCapture, v); }},
        {"--dump-haircut", "FILE", "print the strand records of haircut FILE as JSON, then exit",
         [](Options& o, const std::string& v) {
             if (v.empty()) return false;
             o.dumpHaircutPath = v;
             return true;
         }},
        {"--haircut", "NAME",
         "with --character: lay stored haircut NAME (pako1, pako2, ...) over the customer",
         [](Options& o, const std::string& v) { return Store(o.haircut, v); }, HaircutChoices,
         "haircut"},
        {"--verbose", nullptr, "also print debug lines, and the sound library's own messages",
         [](Options& o, const std::string&) { return o.verbose = true; }},
        {"--show-save-button", nullptr,
         "development only: show the salon's Save button (writes hair.txt to the data folder)",
         [](Options& o, const std::string&) { return o.showSaveButton = true; }},
    };
    return specs;
}

// The longest option name the message of a CLI11 error speaks of.
const OptionSpec* SpecNamedIn(const std::string& message) {
    // The longest match wins because some names contain others: a message about --scene-pixels
    // also contains "scene", and one about --dump-haircut also contains "haircut". The result is
    // null when no name occurs, and the caller then shows CLI11's text as it is.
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
                       // With TakeLast a repeated option counts once, with its last value:
                       // --frames 5 --frames 9 runs 9 frames.
                       const std::string& value = values.empty() ? std::string() : values.back();
                       if (spec.choices) {
                           const auto names = spec.choices();
                           // apply gets name, not value, so a customer typed as "pako" is stored
                           // as "Pako". Later code can then compare and build paths with the exact
                           // spelling.
                           for (const auto& name : names)
                               if (EqualsIgnoreCase(value, name))
                                   return spec.apply(result.options, name);
                           // Returning false makes CLI11 throw, and the catch below keeps a
                           // message already set, so this text reaches the player instead of
                           // CLI11's.
                           result.error = std::string("no ") + spec.noun + " named '" + value +
                                          "' (" + (spec.listedBy ? spec.listedBy : Joined(names)) +
                                          ")";
                           return false;
                       }
                       if (spec.apply(result.options, value)) return true;
                       result.error = "bad value '" + value + "' for " + spec.name;
                       return false;
                   },
                   spec.help)
                ->type_name(spec.valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        } else {
            // Without disable_flag_override CLI11 would accept a value on a flag, as in
            // --verbose=false. With it that is an error, reported below as "takes no value".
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
        // An empty error means that CLI11 itself found the problem, such as a missing value,
        // before any callback could describe it.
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
    // Stray words are reported before clashing options, since a mistyped option may be the very
    // one whose absence causes the clash.
    if (const auto extras = cli.remaining(); !extras.empty())
        result.error = "unknown option '" + extras.front() + "' (see --help)";
    else
        result.error = OptionThatCannotAct(result.options);
    return result;
}

std::string HelpText() {
    std::string text =
        "Usage: tress [options]\n"
        "A hair-styling game. Without a display it runs headless.\n\nOptions:\n";
    for (const auto& s : Specs()) {
        std::string left =
            std::string("  ") + s.name + (s.valueName ? std::string(" ") + s.valueName : "");
        // Help texts start in column 24: "  --frames N" is 12 characters long and gets 12 spaces.
        // A longer left side would still get two spaces to keep it apart from its help.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

}  // namespace app
