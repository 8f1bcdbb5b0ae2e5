#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class AndroidBackButton;
class Animator;
class CharacterBundleInstance;
class CharacterInstance;
class CharacterLoader;
class HatInstance;
class HatLoader;
class Image;
class Text;

/// The reward screen: shows every reward and grants it. Its clips grant on their first frame, so
/// that a price paid and what it bought reach the store together. A prize already owned pays a
/// bounty in gems instead, once, in that same frame; its button and leaving the screen then pay
/// nothing more.
class RewardPanel final : public Component {
public:
    using RewardType = klomb::RewardType;

    Ref<Text> gemsAmountText;
    Ref<Text> boxesAmountText;
    Ref<Text> skinNameText;  ///< a character's, a hat's or a bundle's name
    Ref<Text> hatBonusNameText;
    Ref<Text> hatNameText;
    Ref<Text> duplicateGemsBonusText;
    Ref<Image> skinIcon;
    Ref<Image> hatBonusIcon;
    Ref<Image> hatIcon;
    Ref<Image> hatBonusRarityRing;
    Ref<Object> bonusHatPanel;  ///< the hat that comes with a character
    Ref<Object> bonusHatTextObj;
    Ref<Object> holidayBundlePanel;
    Ref<Object> commonCircleBG;
    Ref<Object> rareCircleBG;
    Ref<Object> legendaryCircleBG;
    Ref<Object> newLabel;
    Ref<Object> alreadyOwnedPanel;
    Color hatCommonColor;
    Color hatRareColor;
    Color hatLegendaryColor;

    static void Describe(Schema<RewardPanel>& schema);
    void OnEnable() override;

    /// Shows the reward and starts its clip. `data` is "amount,source" for gems, a count of boxes,
    /// a `refName`, or a character's and its hat's `refName` joined by "*". What is not in the
    /// catalogue shows nothing further and grants nothing.
    void GiveReward(RewardType type, const std::string& data);
    /// The reward that follows is the prize of a box being opened, which it uses up.
    void SetIsFromMysteryBox(bool isFromMysteryBox) { _isFromMysteryBox = isFromMysteryBox; }

    // The clips' events. `GoGiveReward` grants 0 gems, 1 boxes, 2 a character or hat, 3 a bundle.
    void GoGiveReward(int kind);
    void SetNewLabel();

    // The buttons
    void CollectGemsBountyButtonPressed();
    void RewardScreenExit();

private:
    void ShowGems(const std::string& data);
    void ShowBoxes(const std::string& data);
    // Each is false when the catalogue has no such thing.
    bool ShowCharacter(std::string_view refName, std::optional<std::string_view> hatRefName);
    bool ShowHat(std::string_view refName);
    bool ShowBundle(std::string_view refName);
    void ShowRarity(int rarity);

    // reward_panel_grants.cpp
    /// The prize is owned already: it pays the bounty of its rarity instead.
    void MarkDuplicate(int rarity);
    Sequence PromptDuplicate();
    void PayBounty();
    void GrantCharacterAndHat();
    void GrantBundle();
    /// The light of the screen that the reward covered.
    void RestoreLighting();
    CharacterLoader& Characters() const { return *_characterLoader; }
    HatLoader& Hats() const { return *_hatLoader; }

    Ref<Animator> _anim;
    Ref<CharacterLoader> _characterLoader;
    Ref<HatLoader> _hatLoader;
    Ref<AndroidBackButton> _backButton;
    // The reward on show, until it is granted.
    int _rewardGemsChacheAmnt = 0;
    int _rewardGemsChacheSource = 0;
    int _mysteryBoxAmntCache = 0;
    Ref<CharacterInstance> _rewardCharCache;
    Ref<HatInstance> _rewardHatCache;
    Ref<CharacterBundleInstance> _bundleCache;
    int _gemsBounty = 0;  ///< unpaid
    bool _isFromMysteryBox = false;
    bool _isNew = false;        ///< not owned before
    bool _awaitsGrant = false;  ///< from `GiveReward` to its clip's `GoGiveReward`
    bool _isShown = false;      ///< from `GiveReward` to `RewardScreenExit`
};

}  // namespace klomb
