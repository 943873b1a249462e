#pragma once
// Advertisement: the publisher's named advertising hooks. The publisher's own code is not part of
// this build, so a hook is logged and returns at once; the count lets tests and tools see it.
#include <string_view>

namespace game {

class Advertisement {
public:
    // Sends the hook `actionName` ("OpenUI") to the publisher; here it is logged and returns.
    static void Show(std::string_view actionName);
    // Hooks sent since the start (or the last reset).
    static int callCount();
    static void ResetForTests();
};

}  // namespace game
