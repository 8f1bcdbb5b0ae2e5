/*
 * Fills and shows the run badge on each ROUND_INITIALIZED from the hat last given to SetHat, so a
 * hat changed in between appears at the next round.
 */
#include "game/character/catalogue/hat_effect_ui_loader.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/model/hat_instance.h"

namespace klomb {

void HatEffectUILoader::Describe(Schema<HatEffectUILoader>& schema) {
    schema.Required("uiObject", &HatEffectUILoader::uiObject);
    schema.Required("effectNameText", &HatEffectUILoader::effectNameText);
    schema.Required("hatIcon", &HatEffectUILoader::hatIcon);
}

void HatEffectUILoader::OnEnable() {
    Listen(Events::ROUND_INITIALIZED, this, &HatEffectUILoader::Load);
}

void HatEffectUILoader::Load() {
    if (!_hat || _hat->hatEffect == SpecialEffect::None) {
        uiObject->SetActive(false);
        return;
    }
    // Icon and title are set before the badge is shown, so it does not appear with the previous
    // hat's.
    hatIcon->sprite = _hat->hatIcon;
    effectNameText->text = _hat->effectTitle;
    uiObject->SetActive(true);
}

}  // namespace klomb
