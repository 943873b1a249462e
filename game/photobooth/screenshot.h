#pragma once
// Screenshot: hands the photo to the device. On desktop the photo is kept as a PNG file in the
// user's pictures folder, under "Tress/", named by local date and time and never replacing a
// file. The pixels are read back at once; encoding and writing run on a worker thread so that
// the frame of the shot does not stall. Results (the file written, or why not) are logged on the
// main thread at the next frame. A photo-roll picker does not exist on desktop: a picture
// dropped on the window is the answer instead (see WallpaperManager).
#include <memory>
#include <string>

#include "engine/platform/local_time.h"

namespace engine {
class RenderTexture;
}

namespace game {

class Screenshot {
public:
    static constexpr const char* kFolderName = "Tress";

    // Reads the texture's pixels now and keeps them as a new PNG file, off the main thread.
    static void SaveScreenshot(const std::shared_ptr<engine::RenderTexture>& texture);
    // Asks the platform's photo picker for a picture; desktop has none, so nothing happens.
    static void LoadImageFromPhotoRoll(const std::string& objectName);

    // "Tress 2026-12-23 18-05-09": sorts by time, readable, no characters a file system refuses.
    static std::string FileBaseName(const engine::LocalTime& time);
    // Blocks until every photo handed over so far is written, then logs the results (tests,
    // benchmarks, the end of a run).
    static void WaitForPendingSaves();
    // Removes what photo saves a killed run left unfinished in the photo folder (at start).
    static void RemoveUnfinishedSaves();
    // Logs the results of finished saves; the frame does this by itself.
    static void CollectFinished();
    static int pendingCount();
    static const std::string& lastSavedPath();  // empty until a photo was written
};

}  // namespace game
