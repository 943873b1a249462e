#include "game/photobooth/photo_roll_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace game {

namespace {

namespace fs = std::filesystem;

struct Found {
    fs::file_time_type written;
    std::string path;
};

bool Hidden(const fs::path& p) {
    const std::string name = p.filename().string();
    return !name.empty() && name.front() == '.';
}

// The pictures directly in folder; with depth 1 also those one folder down. Symbolic links to
// folders are not followed, so a link cannot lead the sheet out of the family's folders.
void Collect(const fs::path& folder, int depth, const fs::path& skip, std::vector<Found>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (out.size() >= PhotoRollListing::kMaxPictures) return;
        const fs::directory_entry& entry = *it;
        if (Hidden(entry.path())) continue;
        std::error_code statError;
        const fs::file_status own = entry.symlink_status(statError);
        if (statError) continue;
        if (fs::is_directory(own)) {
            const bool isSkipped = !skip.empty() && fs::equivalent(entry.path(), skip, statError);
            if (depth > 0 && !isSkipped) Collect(entry.path(), depth - 1, skip, out);
            continue;
        }
        if (!PhotoRollListing::HasPictureName(entry.path().filename().string())) continue;
        if (!fs::is_regular_file(entry.status(statError)) || statError) continue;
        const fs::file_time_type written = entry.last_write_time(statError);
        if (statError) continue;
        out.push_back({written, entry.path().string()});
    }
}

void NewestFirst(std::vector<Found>& found) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.path > b.path;
    });
}

}  // namespace

std::vector<std::string> PhotoRollListing::List(const std::string& keptFolder,
                                                const std::string& picturesFolder) {
    std::vector<Found> kept, other;
    if (!keptFolder.empty()) Collect(keptFolder, 0, {}, kept);
    if (!picturesFolder.empty()) {
        // The kept photos' folder usually lies inside the pictures folder: listed once, first.
        fs::path skip = keptFolder.empty() ? fs::path() : fs::path(keptFolder);
        std::error_code ec;
        if (!skip.empty() && !fs::exists(skip, ec)) skip.clear();
        Collect(picturesFolder, 1, skip, other);
    }
    NewestFirst(kept);
    NewestFirst(other);
    std::vector<std::string> paths;
    paths.reserve(std::min(kept.size() + other.size(), kMaxPictures));
    for (const auto* list : {&kept, &other})
        for (const Found& f : *list)
            if (paths.size() < kMaxPictures) paths.push_back(f.path);
    return paths;
}

bool PhotoRollListing::HasPictureName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string ext = fileName.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "png" || ext == "jpg" || ext == "jpeg";
}

}  // namespace game
