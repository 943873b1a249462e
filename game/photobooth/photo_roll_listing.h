#pragma once
// PhotoRollListing: which pictures the booth's picture picker offers, in the order it shows
// them — the booth's own kept photos first (newest first), then the family's other pictures in
// the pictures folder and its sub-folders one level down (newest first). Only PNG and JPEG files
// by name; hidden files and folders, symbolic links to folders and anything that is not a regular
// file are left out. Never throws: a folder that cannot be read is simply not listed. Runs on a
// worker thread (it logs nothing).
#include <cstddef>
#include <string>
#include <vector>

namespace game {

class PhotoRollListing {
public:
    static constexpr std::size_t kMaxPictures = 2000;  // a sheet longer than this is not browsed

    // keptFolder: where the booth keeps its photos; picturesFolder: the family's pictures.
    // Either may be empty or missing.
    static std::vector<std::string> List(const std::string& keptFolder,
                                         const std::string& picturesFolder);
    // Whether a file name ends in .png, .jpg or .jpeg (any case).
    static bool HasPictureName(const std::string& fileName);
};

}  // namespace game
