/*
 * Returns the holder to its never-loaded state; event subscribers stay subscribed.
 */
#include "game/services/service.h"

namespace game {

void Service::Clear() {
    StopAllSequences();
    ConfigData.reset();
    PromoData.reset();
    Error.reset();
    State = ServiceState::Unknown;
    Timestamp = 0.0f;
}

}  // namespace game
