/*
 * Shows or hides the parents tile through the Native child of a controller that already exists;
 * without one, both switches do nothing and none is made.
 */
#include "game/services/parents.h"

#include "engine/prefs/prefs.h"
#include "game/services/controller.h"
#include "game/services/native.h"

namespace game {

bool Parents::IsEnabled() {
    return engine::Prefs::GetInt(ParentsPrefsKey, 1) != 0;
}

void Parents::Clear() {
    StopAllSequences();
    Error.reset();
}

void Parents::TurnContentOn(bool animated) {
    Controller* controller = Controller::Existing();
    if (!controller || !controller->Native()) return;
    // Turning on with the preference off hides the tile, so calling this again after a change
    // brings the tile into line.
    if (IsEnabled())
        controller->Native()->ShowParentsTile(animated);
    else
        controller->Native()->HideParentsTile(animated);
}

void Parents::TurnContentOff(bool animated) {
    Controller* controller = Controller::Existing();
    if (controller && controller->Native()) controller->Native()->HideParentsTile(animated);
}

}  // namespace game
