/*
 * Writes the current skin's record or the overall one into a label when it starts, and logs the
 * first contact with its trigger.
 */
#include "game/level/high_score_line.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"

namespace klomb {

void HighScoreLine::Describe(Schema<HighScoreLine>& schema) {
    schema.Field("markerType", &HighScoreLine::markerType);
    schema.Required("textLabel", &HighScoreLine::textLabel);
}

void HighScoreLine::Start() {
    const Ref<CharacterLoader> loader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    // Read once, so a record set later does not change the label.
    const float best = markerType == MarkerType::Skin
                           ? Store().GetScoreSkinHigh(loader->GetCurrentSkin())
                           : Store().GetScoreTotalHigh();
    textLabel->text = "HIGH SCORE: " + FormatFixed(best, 2);
}

void HighScoreLine::OnTriggerEnter(const Contact&) {
    // The exchange sets the flag and returns its old value, so later contacts stay silent.
    if (!std::exchange(_hasCollided, true)) LogInfo("HIGH SCORE");
}

}  // namespace klomb
