/*
 * Shows the current character's record, the overall record if that is higher, and the instruction
 * card. Start finds the two loaders and hides the scores, so it has to run before Enable, which
 * reads everything anew at each call. The start of control hides the scores again.
 */
#include "game/frontend/round/high_score_floor.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/ability_instructions_loader.h"

namespace klomb {

void HighScoreFloor::Describe(Schema<HighScoreFloor>& schema) {
    schema.Required("scoresPanel", &HighScoreFloor::scoresPanel);
    schema.Required("highScoreSkinText", &HighScoreFloor::highScoreSkinText);
    schema.Required("allTimePanel", &HighScoreFloor::allTimePanel);
    schema.Required("highScoreAllTimeText", &HighScoreFloor::highScoreAllTimeText);
    schema.Required("allTimeHighIcon", &HighScoreFloor::allTimeHighIcon);
    schema.Required("abilityInstructionsPrefab", &HighScoreFloor::abilityInstructionsPrefab);
}

void HighScoreFloor::OnEnable() {
    Listen(Events::CONTROL_STARTED, this, &HighScoreFloor::Disable);
}

void HighScoreFloor::Start() {
    _charSelector = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _hatLoader = GetScene().Find<HatLoader>(objects::kCharacterLoader);
    Disable();
}

void HighScoreFloor::Enable() {
    const CharacterInstance& skin = _charSelector->GetCurrentSkin();
    const float ownBest = Store().GetScoreSkinHigh(skin);
    const float overallBest = Store().GetScoreTotalHigh();

    scoresPanel->SetActive(true);
    highScoreSkinText->text = FormatFixed(ownBest, 2);
    // The comparison is strict: with 120.5 for both records the panel stays hidden, as the current
    // character holds the best or shares it.
    allTimePanel->SetActive(overallBest > ownBest);
    if (overallBest > ownBest) {
        highScoreAllTimeText->text = FormatFixed(overallBest, 2);
        const auto holder = _charSelector->GetHighScoreSkin();
        // Without a holder the icon keeps its last picture.
        if (holder) allTimeHighIcon->sprite = holder->skinIcon;
    }

    // The card is spawned once and then reused, so later calls only load it with the current
    // character and hat.
    if (!_abilityText) {
        _abilityText =
            GetScene().Spawn(abilityInstructionsPrefab, Owner()).Get<AbilityInstructionsLoader>();
    }
    _abilityText->Load(skin, _hatLoader->GetCurrentEquippedHat());
}

}  // namespace klomb
