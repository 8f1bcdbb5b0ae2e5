#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/rewards/mystery_box_spawner.h"
#include "game/frontend/rewards/reward_panel.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {
namespace {

constexpr float kDuplicatePromptDelay = 0.5f;  ///< seconds

}  // namespace

void RewardPanel::GoGiveReward(int kind) {
    if (!std::exchange(_awaitsGrant, false)) return;
    switch (kind) {
        case 0:
            Events::GEMS_COLLECTED.FireEvent(_rewardGemsChacheAmnt, _rewardGemsChacheSource);
            break;
        case 1: Events::MYSTERY_BOXES_COLLECTED.FireEvent(_mysteryBoxAmntCache); break;
        case 2: GrantCharacterAndHat(); break;
        case 3: GrantBundle(); break;
        default: break;
    }
    if (_isFromMysteryBox) {
        GetScene().Find<MysteryBoxSpawner>(objects::kMysteryBoxController)->SpendOpenedBox();
    }
    // A duplicate's bounty is stored with what brought it (a box, a mission, a purchase), so that
    // leaving the game before the prompt loses nothing; its button then only stamps it paid.
    PayBounty();
    _backButton->SetMenuState("reward");
}

// A hat owned already is not unlocked again, which would count it twice. What a box told the
// loaders is spent with its prize, even when no unlock comes to clear it: a duplicate, or a hat
// owned already.
void RewardPanel::GrantCharacterAndHat() {
    if (const Ref<CharacterInstance> character = _rewardCharCache) {
        Store().UnlockSkin(*character);
        Events::CHARACTER_UNLOCKED.FireEvent(*character);
    }
    if (const Ref<HatInstance> hat = _rewardHatCache; hat && !Store().GetHatIsUnlocked(*hat)) {
        Store().UnlockHat(*hat);
        Events::HAT_UNLOCKED.FireEvent(*hat);
    }
    Characters().ClearUnlockedFromMB();
    Hats().ClearUnlockedFromMB();
}

// A member's hat is announced before it is stored, so that the hat loader does not put it on the
// character who happens to be current.
void RewardPanel::GrantBundle() {
    const Ref<CharacterBundleInstance> bundle = _bundleCache;
    if (!bundle) return;
    for (const Ref<CharacterInstance>& character : bundle->bundledCharacters) {
        if (!Store().GetSkinIsUnlocked(*character)) Store().UnlockSkin(*character);
        const Ref<HatInstance>& hat = character->defaultHat;
        if (hat && !Store().GetHatIsUnlocked(*hat)) {
            Events::HAT_UNLOCKED.FireEvent(*hat);
            Store().UnlockHat(*hat);
        }
    }
    Events::BUNDLE_UNLOCKED.FireEvent(*bundle);
}

void RewardPanel::SetNewLabel() {
    if (std::exchange(_isNew, false)) newLabel->SetActive(true);
}

void RewardPanel::MarkDuplicate(int rarity) {
    _gemsBounty = std::array{Tuning().commonDuplicateBounty, Tuning().rareDuplicateBounty,
                             Tuning().legendaryDuplicateBounty}
                      .at(static_cast<size_t>(rarity));
    duplicateGemsBonusText->text = fmt::format("+{}", _gemsBounty);
    StartSequence("PromptDuplicate", PromptDuplicate());
}

Sequence RewardPanel::PromptDuplicate() {
    co_await Seconds(kDuplicatePromptDelay);
    alreadyOwnedPanel->SetActive(true);
}

void RewardPanel::CollectGemsBountyButtonPressed() {
    PayBounty();
}

void RewardPanel::PayBounty() {
    if (const int bounty = std::exchange(_gemsBounty, 0)) {
        Events::GEMS_COLLECTED.FireEvent(bounty, gem_source::kDuplicate);
    }
}

// A second tap while the screen goes, or the back key with it, leaves nothing more.
void RewardPanel::RewardScreenExit() {
    if (!std::exchange(_isShown, false)) return;
    StopSequence("PromptDuplicate");
    newLabel->SetActive(false);
    RestoreLighting();
    _backButton->ReturnFromReward();
    Events::REWARD_EXIT.FireEvent(std::exchange(_isFromMysteryBox, false));
}

// An unlock lights the runner as the character screen does, wherever the reward came.
void RewardPanel::RestoreLighting() {
    using enum AndroidBackButton::MenuState;
    LightingController& lighting = *GetScene().Find<LightingController>(objects::kLighting);
    const AndroidBackButton::MenuState beneath = _backButton->GetSavedRewardState();
    if (beneath != CharSelect && beneath != HatSelect) return lighting.MainLighting();
    if (Store().GetSkinIsUnlocked(Characters().GetCurrentSkin())) {
        lighting.CharacterSelectLightingUnlocked();
    } else {
        lighting.CharacterSelectLightingLocked();
    }
}

}  // namespace klomb
