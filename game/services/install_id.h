#pragma once
// A random id made once per install and kept in the preferences — what the services layer
// reports as "VendorId" instead of any hardware identifier. Deleting the game's data makes a new
// one; nothing ties it to the device or the person.
#include <string>

namespace game {

class InstallId {
public:
    static constexpr const char* kHighKey = "install_id_high";
    static constexpr const char* kLowKey = "install_id_low";

    // 16 lowercase hex digits; made, stored and saved on first use.
    static std::string Get();
};

}  // namespace game
