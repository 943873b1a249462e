#pragma once
// A temporary path no other test and no other run on the machine uses at the same time:
// fixed names in /tmp collide when two suites run side by side.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace tress_test {

inline std::filesystem::path UniqueTempPath(std::string_view stem) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    return std::filesystem::temp_directory_path() /
           (std::string(stem) + "-" + std::to_string(::getpid()) + "-" + std::to_string(salt) +
            "-" + std::to_string(counter++));
}

}  // namespace tress_test
