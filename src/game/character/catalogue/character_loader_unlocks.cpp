// How the loader takes in a character or a bundle that has just been won.

#include "base/log.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/model/character_bundle_instance.h"

namespace klomb {
namespace {

// Asks the save store, not the loader's own lists, so both lists can be filtered by the same test.
bool IsUnlocked(const Ref<CharacterInstance>& skin) {
    return Store().GetSkinIsUnlocked(*skin);
}

}  // namespace

void CharacterLoader::AddCharacterToList(CharacterInstance& character) {
    if (!character.GetIsInIconList()) Icons().AddCharacterIconToList(character);
    // Runs even when the icon was already listed, so the order is refreshed on every call.
    Icons().SortCharacterIcons();
}

void CharacterLoader::HideFlaggedBundles() {
    std::erase_if(_characterLibrary->bundleList,
                  [](const auto& bundle) { return bundle->hideFromCharList; });
}

void CharacterLoader::HideFlaggedCharacters() {
    // A skin stays if either half of the test fails: one that is unlocked is kept although it is
    // marked hideIfLocked.
    const auto hidden = [](const auto& skin) { return skin->hideIfLocked && !IsUnlocked(skin); };
    std::erase_if(_lockedSkinList, hidden);
    std::erase_if(_unlockedSkinList, hidden);
}

void CharacterLoader::OnCharacterUnlocked(CharacterInstance& character) {
    if (!character.GetIsInIconList()) {
        LogInfo(fmt::format("{} joins the carousel", character.displayName));
        AddCharacterToList(character);
    }
    // The skin moves from one list to the other. The erase does nothing if the skin was not in the
    // locked list.
    _unlockedSkinList.push_back(character);
    std::erase(_lockedSkinList, Ref(character));
    Icons().UnlockCharacterIcon(character);
    Icons().SortCharacterIcons();

    // Reading the flag also clears it, so it counts for one unlock only. A mystery box win stops
    // here, with lists and icons up to date but the stage, the saved skin and the select screen
    // untouched.
    if (std::exchange(_didUnlockFromMysteryBox, false)) return;
    ShowJustUnlocked();
    Store().SaveCurrentSkinIDPlayable(character.refName);
    LoadCharacterSelectUI(character);
}

void CharacterLoader::OnBundleUnlocked(CharacterBundleInstance& bundle) {
    const Ref<MissionController> missions = Missions(GetScene());
    for (const Ref<CharacterInstance>& character : bundle.bundledCharacters) {
        // The scene may have no mission controller; the lists and icons are updated all the same.
        if (missions) {
            missions->OnSkinUnlocked(*character);
            if (character->defaultHat) missions->OnHatUnlocked(*character->defaultHat);
        }
        std::erase(_lockedSkinList, character);
        // The player may own some of the bundle's characters already, and each must stand in the
        // list only once.
        if (std::ranges::count(_unlockedSkinList, character) == 0) {
            _unlockedSkinList.push_back(character);
        }
        // A missing icon has to be added first, so that there is one to unlock.
        if (!character->GetIsInIconList()) AddCharacterToList(*character);
        Icons().UnlockCharacterIcon(*character);
    }
    Icons().UnlockBundleIcon(bundle);
    Icons().SortCharacterIcons();

    bundlePanelParent->SetActive(false);
    // The children are switched off one by one as well, so that none of them reappears when the
    // parent is next shown.
    for (const auto& panel : bundlePanelParent->Children()) panel->SetActive(false);
    ShowJustUnlocked();

    // The runner on stage is whoever was browsed before the bundle, perhaps somebody still
    // locked, whom the unlocked state would let the player confirm: the crew's first takes over.
    if (bundle.bundledCharacters.empty()) return;
    CharacterInstance& first = *bundle.bundledCharacters.front();
    SpawnCharacterSkinModel(first);
    LoadCharacterSelectUI(first);
    SwitchVariant(Store().GetSkinEquippedVariant(first));
    Icons().SetSelectedCharacterIcon(first);
}

// Puts the screen in its unlocked state without asking the store, so both callers first enter the
// character in the unlocked list.
void CharacterLoader::ShowJustUnlocked() {
    _lighting->CharacterSelectLightingUnlocked();
    _didJustUnlockSkin = true;
    hatButton->SetActive(true);
    SetCanRotate(true);
    _currentSkinIsUnlocked = true;
}

}  // namespace klomb
