#include "game/services/facade.h"

#include "engine/core/log.h"

namespace game {

void Facade::OnApplicationStart() {
    ++applicationStarts_;
    engine::Log::Debug("[services] application start");
}

void Facade::PlayIntroMovie(const std::string& filename) {
    engine::Log::Debug("[services] no movie player here; skipping " + filename);
}

int Facade::applicationStarts() {
    return applicationStarts_;
}

}  // namespace game
