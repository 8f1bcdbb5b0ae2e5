#include "game/character/catalogue/hat_loader.h"

#include <ranges>

#include "base/log.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/runner/character_collision.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/model/ref_name.h"

namespace klomb {

void HatLoader::SetHats(const CharacterInstance& skin) {
    _hatLibrary = GetScene().Find<HatLibrary>(objects::kHatLibrary);
    _hatLibrary->SaveHatOrder();
    for (const auto& hat : _hatLibrary->hatList | std::views::drop(1)) {
        MysteryBoxes(GetScene()).ReportHatMBOdds(*hat, hat->GetOriginalOrderIndex());
    }
    _currentHat = GetHatFromRefName(Store().GetSkinEquippedHat(skin));
}

void HatLoader::RelockHats() {
    for (const Ref<HatInstance>& hat : _hatLibrary->hatList) {
        if (!hat->isUnlockedByDefault) Store().LockHat(*hat);
    }
}

void HatLoader::SetHatsLockLists() {
    _unlockedHatList = _lockedHatList = {};
    for (const Ref<HatInstance>& hat : _hatLibrary->hatList) {
        if (hat->characterUnlockRefName != "-" && !Store().GetHatIsUnlocked(*hat)) {
            const auto owner = Skins().GetSkinFromRefName(hat->characterUnlockRefName);
            if (owner && Store().GetSkinIsUnlocked(*owner)) Store().UnlockHat(*hat);
        }
        (Store().GetHatIsUnlocked(*hat) ? _unlockedHatList : _lockedHatList).push_back(hat);
    }
}

Ref<HatInstance> HatLoader::GetHatFromRefName(std::string_view refName) const {
    return FindByRefName(_hatLibrary->hatList, refName);
}

HatInstance& HatLoader::GetHatFromIndex(int index) const {
    return *_hatLibrary->hatList.at(index);
}

Ref<HatInstance> HatLoader::GetCurrentEquippedHat() const {
    return GetHatFromRefName(Store().GetSkinEquippedHat(Skins().GetCurrentSkin()));
}

void HatLoader::LoadHat(Ref<HatInstance> hat) {
    if (_currentHatObject) std::exchange(_currentHatObject, nullptr)->Destroy();
    if (!hat) return;
    _currentHat = hat;
    _currentHatObject = SpawnHat(*hat);
    SaveSelectedHat(*hat);
}

Object& HatLoader::SpawnHat(const HatInstance& hat) {
    Object& object = GetScene().Spawn(hat.prefab);
    object.name = hat.refName;

    const Ref<Object> anchor =
        Skins().GetCurrentSkinGameObject()->Get<CharacterCollision>()->_hatTransParent;
    if (!anchor) {
        LogWarning("HAT PARENT NOT APPLIED TO CURRENT SKIN!");
        return object;
    }
    Ref<Object> pose = anchor->Find(hat.refName);
    if (!pose) pose = anchor->Find(kNoRefName);
    object.SetParent(anchor.Get(), Keep::Local);
    object.SetLocalPosition(pose->LocalPosition());
    object.SetLocalRotation(pose->LocalRotation());
    object.SetLocalScale(pose->LocalScale());
    return object;
}

void HatLoader::SaveSelectedHat(const HatInstance& hat) {
    if (Store().GetHatIsUnlocked(hat)) Skins().SetEquippedHat(hat);
}

CharacterLoader& HatLoader::Skins() const {
    return *Owner().Get<CharacterLoader>();
}

}  // namespace klomb
