#pragma once
// The device-information table the services layer hands out (Facade::DeviceInfo): built on the
// first request, then the same table every time (screen values are those of that moment). Keys
// keep their insertion order.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class DeviceInfo {
public:
    using Features = std::map<std::string, std::string>;
    using Value = std::variant<long long, int, float, std::string, Features>;
    using Table = std::vector<std::pair<std::string, Value>>;

    // The table, built on first use.
    static const Table& Get();
    // A text entry, or empty when absent or not text.
    static std::string GetString(std::string_view key);
    static const Value* Find(std::string_view key);
    static void Reset();  // tests: build again on next use

    static constexpr const char* kSdkVersion = "2.0.1";  // Version::Current
};

// The services layer's own version history; the last entry is the current one.
struct Version {
    static constexpr const char* History[] = {"1.0.0", "2.0.1"};
    static constexpr const char* Current = History[1];
};

}  // namespace game
