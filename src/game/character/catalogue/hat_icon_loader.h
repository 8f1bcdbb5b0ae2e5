#pragma once

#include "engine/scene/component.h"
#include "game/model/hat_instance.h"

namespace klomb {

class HatLoader;
class HatSelectIcon;
class Rect;
class ScrollView;

/// Builds the icons of the hat strip, one a hat, and keeps them in order: the no-hat icon first,
/// then the unlocked hats in the order they were unlocked, then the locked ones by rarity.
class HatIconLoader final : public Component {
public:
    using Hats = std::vector<Ref<HatInstance>>;

    Asset<Template> hatIconPrefab;  ///< carries a `HatSelectIcon`
    Ref<Object> iconParent;         ///< the icons' row; its parent is the strip's `ScrollView`
    // Marks that more icons lie beyond either end.
    Ref<Object> leftMoreObj;
    Ref<Object> rightMoreObj;

    static void Describe(Schema<HatIconLoader>& schema);

    void Load(HatLoader& hatLoader, const Hats& hats);
    void SortHatIcons();
    void UnlockHatIcon(const HatInstance& hat);
    /// The icon named like the hat, if there is one.
    Ref<HatSelectIcon> GetHatIconFromInstance(const HatInstance& hat) const;
    /// Scrolls the strip at once so that the icon is in view.
    void WarpScrollerToIcon(const HatInstance& hat);
    void WarpScrollerToIcon(const Rect& icon);
    /// The strip has scrolled: `position` is 0 at its left end and 1 at its right.
    void OnScroller(float position);

    /// In strip order.
    const std::vector<Ref<Rect>>& GetIcons() const { return _hatIconTransforms; }

private:
    void SpawnIcons(const Hats& hats);
    bool IsLocked(const Rect& icon) const;

    Ref<HatLoader> _hatLoader;
    std::vector<Ref<Rect>> _hatIconTransforms;
    Ref<ScrollView> _scroller;
    Ref<Rect> _noHatTrans;
};

}  // namespace klomb
