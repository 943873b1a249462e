#pragma once
// tress's command line: options, their help text and the values they set.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    int frames = 0;        // 0 = run until the window closes
    float fixedDt = 0.0f;  // 0 = real time
    int windowWidth = 1280, windowHeight = 800;
    int scenePixels = -1;  // most pixels the 3D scene fills (0 = no cap, -1 = the engine's choice)
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string picturesDir;      // where kept photos go ("" = the desktop's pictures folder)
    std::string scriptPath;       // play this input script in a fixed-step offscreen run
    std::string recordPath;       // write the session's input to this script file
    std::string screenshotPath;   // write the last frame (--frames N) as PNG
    bool soundCheck = false;      // play every sound through the device in turn, then exit
    std::string soundClip;        // with soundCheck: only this resource path
    std::string soundCapture;     // with soundCheck: the click and headroom check, into this file
    std::string dumpHaircutPath;  // print this haircut file's records as JSON, then exit
    std::string character;        // development: the salon opens with this character
    std::string scene;            // development: open this scene directly, no first scene
    std::string haircut;          // development: and this stored haircut ("" = <name>1)
    bool showSaveButton = false;  // development only: the salon's "Save" button writes hair.txt
    bool verbose = false;         // debug lines and the sound library's messages too
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
