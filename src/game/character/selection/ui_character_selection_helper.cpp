/*
 * Updates the animator's flag every frame from the object's x position. The animator is fetched
 * once, from the same object, in `OnCreate`.
 */
#include "game/character/selection/ui_character_selection_helper.h"

#include "engine/animation/animator.h"

namespace klomb {
namespace {

constexpr float kBandLeft = 150;
constexpr float kBandRight = 195;

}  // namespace

void UICharacterSelectionHelper::OnCreate() {
    _animator = Owner().Get<Animator>();
}

void UICharacterSelectionHelper::Update() {
    const float x = Owner().Position().x;
    _animator->SetBool("isOn", kBandLeft < x && x < kBandRight);
}

}  // namespace klomb
