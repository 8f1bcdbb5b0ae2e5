#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class CharacterInstance;
class CharacterLoader;
class HatInstance;
class Text;

/// The wallet: records every gain and spending of gems, and shows the balance. It hears them only
/// while its object is active, so screens hide it by other means.
class GemsController final : public Component {
public:
    Ref<Text> gemsAmountText;
    // What an employee drops when knocked over.
    Asset<Template> employeeGemPrefab;
    Asset<Template> employeeGoldGemPrefab;

    static void Describe(Schema<GemsController>& schema);
    void OnEnable() override;
    void Start() override;

    int GetCharacterGemsCost(const CharacterInstance& character) const;
    int GetHatGemsCost(const HatInstance& hat) const;
    bool GetDoesHaveEnoughGems(const CharacterInstance& character) const;
    bool GetDoesHaveEnoughGems(const HatInstance& hat) const;
    /// The balance that the counter is heading for.
    int GetCurrentGems() const { return _currentGemsAmount; }
    /// Picked up in this run, continues included.
    int GetCurrentRoundGems() const { return _currentRoundGems; }

    /// Throws 4 to 8 dropped gems up from where the employee stands; they fly to the runner.
    void SpawnEmployeeGems(const Object& employee);

private:
    void GemsCollected(int amount, int source);
    void OnRoundReset(ResetType type);
    void OnApplyHatEffect(SpecialEffect effect) { _hatEffect = effect; }
    Sequence RollGems();
    void Show(int gems);

    Ref<CharacterLoader> _characterLoader;
    int _currentGemsAmount = 0;
    // The roll under way; a gain during it moves its finish.
    int _rollGemsStart = 0;
    int _rollGemsFinish = 0;
    int _currentRoundGems = 0;
    bool _doTallySound = false;  ///< the tally loop plays until the roll ends
    SpecialEffect _hatEffect = SpecialEffect::None;
};

}  // namespace klomb
