#pragma once

#include "engine/scene/component.h"

namespace klomb {

class CharacterInstance;
class CharacterLoader;
class HatInstance;
class HatLoader;

/// Draws the prize of a mystery box from every character and hat that a box can give, weighted
/// by rarity, and hands it to the reward screen once the box is open.
class MysteryBoxReward final : public Component {
public:
    Ref<Object> rewardPanel;  ///< the reward screen

    static void Describe(Schema<MysteryBoxReward>& schema);

    /// At boot, before the catalogues report: empty odds.
    void Load();
    /// Each catalogue entry, with its index in the catalogue. Those that no box gives are left out.
    void ReportCharacterMBOdds(const CharacterInstance& character, int index);
    void ReportHatMBOdds(const HatInstance& hat, int index);

    /// Draws the prize of the box that drops now. The rarity to show it with: 0 common, 1 rare,
    /// 2 legendary. A common prize is sometimes swapped for gems, and still shows as common.
    int StageMysteryBoxReward();
    /// Draws again for a gift that was dropped and left unopened before the game closed: a prize
    /// of the rarity it already shows, or the gems when no prize of that rarity can be drawn.
    void StageMysteryBoxRewardOfRarity(int rarity);
    /// The box is open: the staged character or hat, or else the gems, go to the reward screen.
    void TriggerGiftReward();

private:
    CharacterLoader& Characters() const;
    HatLoader& Hats() const;

    // Catalogue indices, each as many times as its rarity has chances.
    std::vector<int> _charactersOddsIndexList;
    std::vector<int> _hatsOddsIndexList;
    Ref<CharacterInstance> _stagedCharacter;
    Ref<HatInstance> _stagedHat;  ///< neither staged: the gems prize
};

/// The scene's one draw.
MysteryBoxReward& MysteryBoxes(const Scene& scene);

}  // namespace klomb
