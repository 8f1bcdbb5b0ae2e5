/*
 * Splits the hat library into an unlocked and a locked list, spawns the chosen hat on the runner's
 * head and reacts when a hat is won or bought. SetHats must come first, because it sets the list
 * pointer that nearly everything else reads; SetHatsLockLists then fills the two lists from the
 * save store. Load, on LOAD_0_PREFS, builds the strip's icons and needs both steps done. The store
 * decides whether a hat may be saved as worn, while IsLocked goes by the lists, and OnHatUnlocked
 * moves a hat between them.
 */
#include "game/character/catalogue/hat_loader.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_effect_ui_loader.h"
#include "game/character/catalogue/hat_icon_loader.h"
#include "game/character/catalogue/hat_select_icon.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/runner/character_collision.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/model/ref_name.h"

namespace klomb {

void HatLoader::Describe(Schema<HatLoader>& schema) {
    schema.Required("camAnimator", &HatLoader::camAnimator);
    schema.Required("hatIconPanel", &HatLoader::hatIconPanel);
    schema.Required("hatUIPanel", &HatLoader::hatUIPanel);
    schema.Required("mainHatNameText", &HatLoader::mainHatNameText);
    schema.Field("titleTextYesHatColor", &HatLoader::titleTextYesHatColor);
    schema.Field("titleTextNoHatColor", &HatLoader::titleTextNoHatColor);
    schema.Field("hatNameTexts", &HatLoader::hatNameTexts);
    schema.Required("rarityPanel", &HatLoader::rarityPanel);
    schema.Required("hatRarityText", &HatLoader::hatRarityText);
    schema.Required("hatRarityIcon", &HatLoader::hatRarityIcon);
    schema.Field("hatGemsCostTexts", &HatLoader::hatGemsCostTexts);
    schema.Required("effectPanel", &HatLoader::effectPanel);
    schema.Required("hatSpecialEffectTitleText", &HatLoader::hatSpecialEffectTitleText);
    schema.Required("hatSpecialEffectDescText", &HatLoader::hatSpecialEffectDescText);
    schema.Required("confirmHatButton", &HatLoader::confirmHatButton);
    schema.Required("unlockGemsPanel", &HatLoader::unlockGemsPanel);
    schema.Required("unlockMBPanel", &HatLoader::unlockMBPanel);
    schema.Required("unlockMissionPanel", &HatLoader::unlockMissionPanel);
    schema.Required("unlockSkinPanel", &HatLoader::unlockSkinPanel);
    schema.Required("hatSkinUnlockedText", &HatLoader::hatSkinUnlockedText);
    schema.Required("confirmGemPurchasePanelYes", &HatLoader::confirmGemPurchasePanelYes);
    schema.Required("confirmGemPurchasePanelNo", &HatLoader::confirmGemPurchasePanelNo);
    // May be left unset: UnlockHatCheck tests it before use, just as the strip tests the three
    // buttons below.
    schema.Field("rewardPanel", &HatLoader::rewardPanel);
    schema.Required("hatEffectUI", &HatLoader::hatEffectUI);
    schema.Field("selectHatButton", &HatLoader::selectHatButton);
    schema.Field("selectSkinButton", &HatLoader::selectSkinButton);
    schema.Field("mysteryBoxButton", &HatLoader::mysteryBoxButton);
    schema.Method("HatSelectIn", &HatLoader::HatSelectIn);
    schema.Method("HatSelectOut", &HatLoader::HatSelectOut);
    schema.Method("LoadMBButtonPressed", &HatLoader::LoadMBButtonPressed);
    schema.Method("BuyHatGemsButtonPressed", &HatLoader::BuyHatGemsButtonPressed);
    schema.Method("UnlockHatGems", &HatLoader::UnlockHatGems);
}

void HatLoader::Subscribe() {
    Listen(Events::LOAD_0_PREFS, this, &HatLoader::Load);
    Listen(Events::HAT_UNLOCKED, this, &HatLoader::OnHatUnlocked);
}

void HatLoader::SetHats(const CharacterInstance& skin, CharacterLoader& loader) {
    _charSelector = loader;
    _hatLibrary = GetScene().Find<HatLibrary>(objects::kHatLibrary);
    // Points into the library's own vector and copies nothing, so the lists, the icons and the
    // lookups all share the same hat instances.
    _hatList = &_hatLibrary->hatList;
    _hatLibrary->SaveHatOrder();
    // Starts at 1 to leave out entry 0, the no-hat entry.
    for (size_t i = 1; i < _hatLibrary->hatList.size(); ++i) {
        const auto& hat = _hatLibrary->hatList[i];
        MysteryBoxes(GetScene()).ReportHatMBOdds(*hat, hat->GetOriginalOrderIndex());
    }
    const Ref<HatInstance> worn = GetHatFromRefName(Store().GetSkinEquippedHat(skin));
    // Falls back to the no-hat entry when the stored name is no hat, so _currentHat is not null
    // and the strip can dereference it unchecked.
    _currentHat = worn ? worn : GetNoHat();
}

// Changes the store only. The two lists are not touched, so SetHatsLockLists has to run afterwards
// to match them to it.
void HatLoader::RelockHats() {
    for (const Ref<HatInstance>& hat : *_hatList) {
        if (!hat->isUnlockedByDefault) Store().LockHat(*hat);
    }
}

void HatLoader::SetHatsLockLists() {
    // Both lists are emptied first, so running this again adds no duplicates.
    _unlockedHatList = _lockedHatList = {};
    for (const Ref<HatInstance>& hat : *_hatList) {
        // A name of "-" means that no character brings the hat. Otherwise a hat still locked is
        // unlocked here if its character is already owned, before the hat is put in a list, so it
        // lands in the right one at once.
        if (hat->characterUnlockRefName != "-" && !Store().GetHatIsUnlocked(*hat)) {
            const auto owner = Skins().GetSkinFromRefName(hat->characterUnlockRefName);
            if (owner && Store().GetSkinIsUnlocked(*owner)) Store().UnlockHat(*hat);
        }
        (Store().GetHatIsUnlocked(*hat) ? _unlockedHatList : _lockedHatList).push_back(hat);
    }
}

void HatLoader::Load() {
    _lightCont = GetScene().Find<LightingController>(objects::kLighting);
    _gemsCont = GetScene().Find<GemsController>(objects::kGemsPanel);
    _iconLoader = Owner().Get<HatIconLoader>();
    // The icons take their locked look from IsLocked while they are spawned, and the sort needs
    // them all to exist.
    _iconLoader->Load(*this, *_hatList);
    _iconLoader->SortHatIcons();
}

Ref<HatInstance> HatLoader::GetHatFromRefName(std::string_view refName) const {
    return FindByRefName(*_hatList, refName);
}

HatInstance& HatLoader::GetHatFromIndex(int index) const {
    return *_hatList->at(index);
}

Ref<HatInstance> HatLoader::GetCurrentEquippedHat() const {
    return GetHatFromRefName(Store().GetSkinEquippedHat(Skins().GetCurrentSkin()));
}

bool HatLoader::IsLocked(const HatInstance& hat) const {
    // Compares identity, not names, so the hat must be the library's own instance and not a copy.
    return std::ranges::any_of(_lockedHatList,
                               [&hat](const auto& each) { return each.Get() == &hat; });
}

void HatLoader::LoadHat(const Ref<HatInstance>& hat) {
    // The reference is cleared as the old object is destroyed, so it stays null if no new hat
    // follows.
    if (_currentHatObject) std::exchange(_currentHatObject, nullptr)->Destroy();
    // Null bares the head without storing anything. Taking a hat off in the strip passes the
    // no-hat entry instead, which goes on below and is stored as the choice once it counts as
    // unlocked.
    if (!hat) {
        // A bare head, which the strip shows as the no-hat entry.
        _currentHat = GetNoHat();
        hatEffectUI->SetHat(nullptr);
        return;
    }
    _currentHat = hat;
    _currentHatObject = SpawnHat(*hat);
    SaveSelectedHat(*hat);
}

Object& HatLoader::SpawnHat(HatInstance& hat) {
    Object& object = GetScene().Spawn(hat.prefab);
    object.name = hat.refName;
    // Done before the search for an anchor, so the run badge knows the hat even if the skin has no
    // place for it.
    hatEffectUI->SetHat(hat);

    const Ref<Object> anchor =
        Skins().GetCurrentSkinGameObject()->Get<CharacterCollision>()->_hatTransParent;
    // The object is still returned, unparented, so LoadHat keeps hold of it and destroys it at the
    // next change.
    if (!anchor) {
        LogWarning("HAT PARENT NOT APPLIED TO CURRENT SKIN!");
        return object;
    }
    // The hat's own pose on this head, else the one for every other hat.
    Ref<Object> pose = anchor->Find(hat.refName);
    if (!pose) pose = anchor->Find(kNoRefName);
    object.SetParent(anchor.Get(), Keep::Local);
    // The pose is another child of the same anchor, so its local values fit the hat unchanged.
    // Without a pose, the hat keeps the local transform it was spawned with.
    if (pose) {
        object.SetLocalPosition(pose->LocalPosition());
        object.SetLocalRotation(pose->LocalRotation());
        object.SetLocalScale(pose->LocalScale());
    }
    return object;
}

void HatLoader::SaveSelectedHat(const HatInstance& hat) {
    // This test is what makes a locked hat a mere preview: it is on the runner, but the stored hat
    // stays as it was.
    if (Store().GetHatIsUnlocked(hat)) Skins().SetEquippedHat(hat);
}

// Only asks for the reward; the lists change when HAT_UNLOCKED reaches OnHatUnlocked.
void HatLoader::UnlockHatCheck(const HatInstance& hat) {
    if (rewardPanel) rewardPanel->SetActive(true);
    Events::GIVE_REWARD.FireEvent(RewardType::Hat, hat.refName);
}

void HatLoader::UnlockHatCheck(std::string_view hatRefName) {
    // A name that is no hat is passed over without a reward.
    if (const Ref<HatInstance> hat = GetHatFromRefName(hatRefName)) UnlockHatCheck(*hat);
}

// A bundle may bring a hat that the player owns already: it is listed once, and nobody is made
// to wear it. A new one of a bundle is stored only after this, and is not put on either.
void HatLoader::OnHatUnlocked(HatInstance& hat) {
    // Judged by the list and not by the store, which does not yet hold a bundle's new hat at this
    // point.
    const bool isNew =
        std::ranges::find(_unlockedHatList, Ref<HatInstance>(hat)) == _unlockedHatList.end();
    if (isNew) {
        // The lists must change before the sort, which asks IsLocked where each icon belongs.
        _unlockedHatList.push_back(hat);
        std::erase(_lockedHatList, Ref<HatInstance>(hat));
        _iconLoader->SortHatIcons();
        _iconLoader->UnlockHatIcon(hat);
    }
    // The flag stands first in the test so that it is cleared even for a hat already owned; it
    // would otherwise silence the next unlock.
    if (std::exchange(_didUnlockFromMysteryBox, false) || !isNew) return;

    if (Store().GetHatIsUnlocked(hat)) LoadHat(hat);
    // Away from the strip, the screen beneath keeps its lighting.
    if (!hatIconPanel->IsActive()) return;
    // Comes after the sort, since the icon has just moved from the locked part to the unlocked
    // one.
    _iconLoader->WarpScrollerToIcon(hat);
    _lightCont->CharacterSelectLightingUnlocked();
    SetHatUIData(hat);
    // Bought while on show: its icon now looks selected, as an unlocked one does.
    if (_previousClickedIcon && _previousClickedIcon->Owner().name == hat.refName) {
        _previousClickedIcon->Owner().Get<HatSelectIcon>()->SetIconIsActive(true);
    }
}

}  // namespace klomb
