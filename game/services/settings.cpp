/*
 * Shows or hides the settings tile through Native, ignoring the animated flag; without a
 * controller or its Native the call does nothing.
 */
#include "game/services/settings.h"

#include "game/services/controller.h"
#include "game/services/native.h"

namespace game {

void Settings::TurnContentOn(bool) {
    Controller* controller = Controller::Existing();
    if (controller && controller->Native()) controller->Native()->ShowSettingsTile();
}

void Settings::TurnContentOff(bool) {
    Controller* controller = Controller::Existing();
    if (controller && controller->Native()) controller->Native()->HideSettingsTile();
}

}  // namespace game
