#pragma once
// StylingDevKeys: development only, until the tools table can hand out the styling tools, like
// the scissors' S key. C picks the comb (the tool in hand at start), U the curler, T the
// straightener, F the frizz tool.
#include "engine/scene/component.h"

namespace game {

class StylingDevKeys : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
