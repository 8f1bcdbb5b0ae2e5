/*
 * Checks on every frame whether a video is ready and sets the button to match, so a change shows
 * while the panel is open.
 */
#include "game/frontend/round/continue_ui.h"

#include "engine/ui/button.h"
#include "game/core/scene_objects.h"
#include "game/online/ad_controller.h"

namespace klomb {

void ContinueUI::Describe(Schema<ContinueUI>& schema) {
    schema.Required("adButton", &ContinueUI::adButton);
}

void ContinueUI::OnEnable() {
    // Must be found before the sequence starts, which uses it unchecked.
    _adCont = GetScene().Find<AdController>(objects::kAdController);
    StartSequence(FollowAdReadiness());
}

Sequence ContinueUI::FollowAdReadiness() {
    while (true) {
        adButton->SetInteractable(_adCont->GetAdIsReadyRaw());
        co_await NextFrame();
    }
}

}  // namespace klomb
