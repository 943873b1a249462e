/*
 * Maps each ActiveTool value to a newly made operation and hands that mapping to CharacterHolder
 * as a function pointer.
 */
#include "game/salon_setup/tool_operation_table.h"

#include "game/salon/character_holder.h"
#include "game/salon/tool_cut.h"
#include "game/tools/tool_blowdry.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_curl.h"
#include "game/tools/tool_frizz.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_paint.h"
#include "game/tools/tool_razor.h"
#include "game/tools/tool_shampoo.h"
#include "game/tools/tool_shave.h"
#include "game/tools/tool_shower.h"
#include "game/tools/tool_straighten.h"
#include "game/tools/tool_towel.h"

namespace game {

namespace {

// The caller owns the result. Operation must derive from ToolImplementation and be default
// constructible, or the conversion to the base pointer won't compile.
template <typename Operation>
std::unique_ptr<ToolImplementation> New() {
    return std::make_unique<Operation>();
}

}  // namespace

// One line per tool, in ActiveTool order; a new tool replaces its own line.
std::unique_ptr<ToolImplementation> ToolOperationTable::Make(ActiveTool tool) {
    // Without a default case, a compiler that checks enum switches can point out an enumerator
    // that has no line here.
    switch (tool) {
        case kNoTool:
            return nullptr;
        case kComb:
            return New<ToolComb>();
        case kCurl:
            return New<ToolCurl>();
        case kStraighten:
            return New<ToolStraighten>();
        case kColor:
            return New<ToolPaint>();
        case kShower:
            return New<ToolShower>();
        case kCut:
            return New<ToolCut>();
        case kBlowDry:
            return New<ToolBlowdry>();
        case kGrow:
            return New<ToolGrow>();
        case kFrizz:
            return New<ToolFrizz>();
        case kShave:
            return New<ToolShave>();
        case kShampoo:
            return New<ToolShampoo>();
        case kCamera:
            return New<ToolCamera>();
        case kTowel:
            return New<ToolTowel>();
        case kRazor:
            return New<ToolRazor>();
    }
    // Reached only by a value matching no case above, such as an integer cast to ActiveTool; the
    // result is empty, as for kNoTool.
    return nullptr;
}

// The pointer is static, so one call serves all holders, but it must come before a holder builds
// its table through it.
void ToolOperationTable::Install() {
    CharacterHolder::makeToolOperation = &Make;
}

}  // namespace game
