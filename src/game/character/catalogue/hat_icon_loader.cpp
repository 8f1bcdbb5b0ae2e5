/*
 * Spawns one strip icon for each hat and names its object after the hat's refName; that name is
 * the only link back from an icon to its hat, for sorting, lock tests and lookups alike. Load must
 * run before anything else here, because it sets the hat loader and the scroll view that the other
 * methods use. The icon vector holds the strip order, and sorting copies it to the scene as
 * sibling indices. Scrolling to an icon measures against the first and last entries of that
 * vector, so it relies on the two orders agreeing.
 */
#include "game/character/catalogue/hat_icon_loader.h"

#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/hat_select_icon.h"
#include "game/core/save_data_controller.h"

namespace klomb {
namespace {

// How far in from the first icon and from the last the scroll's ends lie, in canvas pixels.
constexpr float kFirstMargin = 24;
constexpr float kLastMargin = 80;
// The share of the strip scrolled past before a "more" mark shows at that end.
constexpr float kMoreMargin = 0.08f;

}  // namespace

void HatIconLoader::Describe(Schema<HatIconLoader>& schema) {
    schema.Required("hatIconPrefab", &HatIconLoader::hatIconPrefab);
    schema.Required("iconParent", &HatIconLoader::iconParent);
    schema.Required("leftMoreObj", &HatIconLoader::leftMoreObj);
    schema.Required("rightMoreObj", &HatIconLoader::rightMoreObj);
    schema.Method("OnScroller", &HatIconLoader::OnScroller);
}

void HatIconLoader::Load(HatLoader& hatLoader, const Hats& hats) {
    // Set before the icons are spawned, since SpawnIcons asks it which hats are locked.
    _hatLoader = hatLoader;
    SpawnIcons(hats);
    _scroller = iconParent->Parent()->Get<ScrollView>();
}

void HatIconLoader::SpawnIcons(const Hats& hats) {
    _hatIconTransforms.clear();
    for (const Ref<HatInstance>& hat : hats) {
        Object& icon = GetScene().Spawn(hatIconPrefab, *iconParent);
        icon.name = hat->refName;
        icon.SetLocalScale(kOne);
        HatSelectIcon& select = *icon.Get<HatSelectIcon>();
        // The vector is still empty only for the first hat, so the list must begin with the no-hat
        // entry.
        if (_hatIconTransforms.empty()) select.SetIsNullHat();
        _hatIconTransforms.push_back(icon.Get<Rect>());
        select.SetHatIcon(hat->hatIcon, hat->rarity, hat->hatEffect);
        select.SetIsLocked(_hatLoader->IsLocked(*hat), hat->rarity);
    }
    // An empty hat list makes at() throw here, as the strip cannot do without its no-hat icon.
    _noHatTrans = _hatIconTransforms.at(0);
}

void HatIconLoader::SortHatIcons() {
    std::vector<Ref<Rect>> unlocked;
    std::vector<Ref<Rect>> locked;
    for (const Ref<Rect>& icon : _hatIconTransforms) {
        (IsLocked(*icon) ? locked : unlocked).push_back(icon);
    }
    const auto hatOf = [this](const Ref<Rect>& icon) -> const HatInstance& {
        // Dereferenced unchecked: each icon's object must keep the refName it was given when
        // spawned.
        return *_hatLoader->GetHatFromRefName(icon->Owner().name);
    };
    std::ranges::stable_sort(unlocked, {}, [&](const Ref<Rect>& icon) {
        return Store().GetHatUnlockOrder(hatOf(icon));
    });
    // The sort is stable, so locked hats of equal rarity keep the order they had before.
    std::ranges::stable_sort(locked, {}, [&](const Ref<Rect>& icon) { return hatOf(icon).rarity; });

    // The no-hat icon leads, whenever it was unlocked.
    std::erase(unlocked, _noHatTrans);
    // With no-hat N, unlocked B and A (B first) and locked C, the strip becomes N, B, A, C.
    _hatIconTransforms = {_noHatTrans};
    _hatIconTransforms.insert(_hatIconTransforms.end(), unlocked.begin(), unlocked.end());
    _hatIconTransforms.insert(_hatIconTransforms.end(), locked.begin(), locked.end());
    for (int i = 0; i < std::ssize(_hatIconTransforms); ++i) {
        _hatIconTransforms[i]->Owner().SetSiblingIndex(i);
    }
}

void HatIconLoader::UnlockHatIcon(const HatInstance& hat) {
    if (const Ref<HatSelectIcon> icon = GetHatIconFromInstance(hat)) {
        icon->SetIsLocked(false, hat.rarity);
    }
}

Ref<HatSelectIcon> HatIconLoader::GetHatIconFromInstance(const HatInstance& hat) const {
    for (const Ref<Rect>& icon : _hatIconTransforms) {
        if (icon->Owner().name == hat.refName) return icon->Owner().Get<HatSelectIcon>();
    }
    return nullptr;
}

void HatIconLoader::WarpScrollerToIcon(const HatInstance& hat) {
    if (const Ref<HatSelectIcon> icon = GetHatIconFromInstance(hat)) {
        WarpScrollerToIcon(*icon->Owner().Get<Rect>());
    }
}

void HatIconLoader::WarpScrollerToIcon(const Rect& icon) {
    // Sorting changes only the sibling order, so the row is laid out now; otherwise the positions
    // read below could be those of the old order.
    iconParent->Get<Rect>()->LayOutNow();
    const Object& view = _scroller->Owner();
    const auto x = [&view](const Rect& each) {
        return view.PointToLocal(each.Owner().Position()).x;
    };
    // With the first icon at 0 and the last at 1000, the ends are 24 and 920. An icon at 472 gives
    // (472 - 24) / 896 = 0.5, and the first icon gives a negative value that is clamped to 0. If
    // the icons span too little for last to exceed first, the position is 0 and nothing is
    // divided.
    const float first = x(*_hatIconTransforms.front()) + kFirstMargin;
    const float last = x(*_hatIconTransforms.back()) - kLastMargin;
    const float target = x(icon);
    _scroller->SetNormalizedPosition(
        last > first ? std::clamp((target - first) / (last - first), 0.0f, 1.0f) : 0);
}

void HatIconLoader::OnScroller(float position) {
    // At 0.05 only the right mark shows, at 0.5 both, and at 0.95 only the left.
    leftMoreObj->SetActive(position > kMoreMargin);
    rightMoreObj->SetActive(position < 1 - kMoreMargin);
}

bool HatIconLoader::IsLocked(const Rect& icon) const {
    const Ref<HatInstance> hat = _hatLoader->GetHatFromRefName(icon.Owner().name);
    // An icon whose name matches no hat counts as unlocked.
    return hat && _hatLoader->IsLocked(*hat);
}

}  // namespace klomb
