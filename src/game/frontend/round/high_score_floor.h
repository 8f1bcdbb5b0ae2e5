#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AbilityInstructionsLoader;
class CharacterLoader;
class HatLoader;
class Image;
class Text;

/// The records to beat and the instruction card, which the runner passes on its way to the door.
class HighScoreFloor final : public Component {
public:
    Ref<Object> scoresPanel;
    Ref<Text> highScoreSkinText;
    Ref<Object> allTimePanel;  ///< shown when another character has done better
    Ref<Text> highScoreAllTimeText;
    Ref<Image> allTimeHighIcon;
    Asset<Template> abilityInstructionsPrefab;  ///< becomes a child of this object

    static void Describe(Schema<HighScoreFloor>& schema);
    void OnEnable() override;
    void Start() override;

    void Enable();
    void Disable() { scoresPanel->SetActive(false); }

private:
    Ref<CharacterLoader> _charSelector;
    Ref<HatLoader> _hatLoader;
    Ref<AbilityInstructionsLoader> _abilityText;  ///< the card, made at the first showing
};

}  // namespace klomb
