/*
 * Fills the instruction card for one character and fades its ability icon. Load writes the card in
 * one call: the ability's line and picture, then the hat's effect or the object that stands in for
 * it, then the tilt and key hints. The fade runs apart from that as an endless sequence, which
 * BlinkIcon starts and SwitchBlink turns round through _blinkingIn.
 */
#include "game/frontend/round/ability_instructions_loader.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/model/hat_instance.h"

namespace klomb {

namespace {

// A value outside the four cases drops out of the switch and puts the literal word NULL on the
// card.
const char* Instruction(CharacterInstance::CharacterPower ability) {
    using enum CharacterInstance::CharacterPower;
    switch (ability) {
        case Walk: return "TAP AND HOLD TO SNEAK";
        case Jump: return "TAP SCREEN \nTO JUMP";
        case Rich: return "GEMS BONUS ACTIVATED";
        case Lunge: return "TAP SCREEN TO ROLL FORWARD";
    }
    return "NULL";
}

}  // namespace

void AbilityInstructionsLoader::Describe(Schema<AbilityInstructionsLoader>& schema) {
    schema.Required("abilityString", &AbilityInstructionsLoader::abilityString);
    schema.Required("abilitySprite", &AbilityInstructionsLoader::abilitySprite);
    schema.Required("welcomeToWorkObject", &AbilityInstructionsLoader::welcomeToWorkObject);
    schema.Required("hatEffectObject", &AbilityInstructionsLoader::hatEffectObject);
    schema.Required("hatIcon", &AbilityInstructionsLoader::hatIcon);
    schema.Required("hatEffectName", &AbilityInstructionsLoader::hatEffectName);
    schema.Required("tiltInstructionsObject", &AbilityInstructionsLoader::tiltInstructionsObject);
    schema.Field("abilityKeysObject", &AbilityInstructionsLoader::abilityKeysObject);
    schema.Field("fadeRate", &AbilityInstructionsLoader::fadeRate);
    schema.Method("BlinkIcon", &AbilityInstructionsLoader::BlinkIcon);
    schema.Method("SwitchBlink", &AbilityInstructionsLoader::SwitchBlink);
}

void AbilityInstructionsLoader::Load(const CharacterInstance& skin, const Ref<HatInstance>& hat) {
    abilityString->text = Instruction(skin.ability);
    // An ability without a picture keeps the last one.
    if (const Asset<Sprite> sprite = Tuning().AbilitySprite(skin.ability)) {
        abilitySprite->sprite = sprite;
    }

    // The test for an empty hat must come first, as HasEffectTitle is called through it. The flag
    // then switches the two objects in opposite ways, so one of them is shown.
    const bool hasEffect = hat && hat->HasEffectTitle();
    welcomeToWorkObject->SetActive(!hasEffect);
    hatEffectObject->SetActive(hasEffect);
    if (hasEffect) {
        hatIcon->sprite = hat->hatIcon;
        hatEffectName->text = hat->effectTitle;
    }
    tiltInstructionsObject->SetActive(Store().GetCurrentControlMode() ==
                                      SaveDataController::kTiltControl);
    // Gems of double worth need no key.
    if (abilityKeysObject) {
        abilityKeysObject->SetActive(skin.ability != CharacterInstance::CharacterPower::Rich);
    }
}

void AbilityInstructionsLoader::BlinkIcon() {
    // Without this a second call would leave two loops changing the same alpha. The direction is
    // not reset here.
    StopSequences();
    StartSequence(Blink());
}

Sequence AbilityInstructionsLoader::Blink() {
    while (true) {
        float& alpha = abilitySprite->color.a;
        // At a rate of 0.1, a fade from 1 to 0.05 takes about 9.5 s whatever the frame rate.
        // Beyond the limit alpha rests until the flag flips.
        if (_blinkingIn && alpha < 0.95f) alpha += fadeRate * Time().delta;
        if (!_blinkingIn && alpha > 0.05f) alpha -= fadeRate * Time().delta;
        co_await NextFrame();
    }
}

}  // namespace klomb
