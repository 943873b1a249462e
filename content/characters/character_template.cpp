/*
 * Assembles a complete customer by hanging body, head, face and hair on a movable rig under a
 * named root.
 */
#include "content/characters/character_template.h"

#include "content/characters/body_builder.h"
#include "content/characters/character_clips.h"
#include "content/characters/face_builder.h"
#include "content/characters/part_util.h"

namespace content {

engine::GameObject* BuildCharacter(const CharacterLook& look, HairStyleBuilder hair) {
    auto* root = engine::GameObject::Create(look.name);
    auto* rig = MakePart("rig", root->transform(), {0, 0, 0});
    BuildBody(rig->transform(), look);
    auto* head = MakePart("head", rig->transform(), {0, 0, 0});
    BuildFace(head->transform(), look);
    if (hair) hair(head->transform(), look);
    // Comes last because the clips record part paths and rest values from the finished tree.
    AddCharacterClips(root, look);
    return root;
}

}  // namespace content
