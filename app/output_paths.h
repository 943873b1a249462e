#pragma once
// Checks on the paths the command line names for the game to write into, made before the run
// so that a session is not played for a file that cannot be written.
#include <string>

namespace app {

// Why the data folder cannot be used ("" when it can): it is created when missing.
std::string UnusableFolder(const std::string& folder);
// Why the path names something that is not a file to write ("" when it is a file or nothing):
// a folder, a pipe that would hold the game, a device.
std::string NotAFileToWrite(const std::string& path);
// Why the file cannot be written ("" when it can). An existing file is left as it is until the
// game writes it; a new one is made empty and removed again by WasWritten if nothing came.
std::string UnwritableFile(const std::string& path);
// True when the file checked by UnwritableFile was written since.
bool WasWritten(const std::string& path);

}  // namespace app
