/*
 * Relays touches to the rotator that `Start` looks up once on the loader's object. The drag and
 * click handlers use that reference directly, so the lookup has to succeed before the first touch
 * arrives.
 */
#include "game/character/selection/character_rotator_event_hook.h"

#include "game/character/selection/character_model_rotator.h"
#include "game/core/scene_objects.h"

namespace klomb {

void CharacterRotatorEventHook::Start() {
    _rotator = GetScene().Find<CharacterModelRotator>(objects::kCharacterLoader);
}

void CharacterRotatorEventHook::OnDrag(const PointerEvent& event) {
    _rotator->OnDrag(event);
}

void CharacterRotatorEventHook::OnEndDrag(const PointerEvent&) {
    _rotator->OnEndDrag();
}

void CharacterRotatorEventHook::OnClick(const PointerEvent& event) {
    _rotator->OnPointerClick(event);
}

}  // namespace klomb
