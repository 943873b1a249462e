#include "engine/core/global_reset.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<GlobalReset::Fn>& Resets() {
    static std::vector<GlobalReset::Fn> resets;
    return resets;
}

}  // namespace

bool GlobalReset::Register(Fn reset) {
    auto& resets = Resets();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end())
        resets.push_back(reset);
    return true;
}

void GlobalReset::RunAll() {
    // A reset may make state that registers another reset: walk by index.
    auto& resets = Resets();
    for (std::size_t i = 0; i < resets.size(); ++i)
        resets[i]();
}

}  // namespace engine
