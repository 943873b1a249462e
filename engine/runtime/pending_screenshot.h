#pragma once
// PendingScreenshot: a screenshot asked for during a frame is taken when that frame is presented,
// once everything is drawn. Shared by every display backend.
#include <functional>
#include <string>

namespace engine {

class PendingScreenshot {
public:
    // `done`, when given, hears whether the file was written (a script line fails on false).
    // A second request in the same frame replaces the first, which hears false.
    static void Request(std::string path, std::function<void(bool written)> done = nullptr);
    // Called by the display just before it shows the frame.
    static void TakeIfRequested();
};

}  // namespace engine
