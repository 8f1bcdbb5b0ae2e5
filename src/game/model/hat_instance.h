#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

struct Sprite;

/// One hat of the catalogue.
class HatInstance final : public Component {
public:
    enum class HatRarity { Common, Rare, Legendary };
    enum class UnlockOptions { GemsAndMB, MysteryBoxOnly, MissionOnly, SkinOnly };
    using SpecialEffect = klomb::SpecialEffect;

    std::string displayName;
    std::string refName;  ///< its key in saved data and rewards; also names its pose on a head
    Asset<Sprite> hatIcon;
    HatRarity rarity = HatRarity::Common;
    Asset<Template> prefab;
    bool isUnlockedByDefault = false;
    UnlockOptions unlockOptions = UnlockOptions::GemsAndMB;
    std::string characterUnlockRefName = "-";  ///< the character that brings this hat
    SpecialEffect hatEffect = SpecialEffect::None;
    std::string effectTitle = "-";
    std::string effectString = "-";
    Vec3 deathForce = kZero;

    static void Describe(Schema<HatInstance>& schema);

    bool HasEffectTitle() const { return effectTitle != "-"; }
    int GetOriginalOrderIndex() const { return _originalOrderIndex; }
    void SetOriginalOrderIndex(int index) { _originalOrderIndex = index; }

private:
    int _originalOrderIndex = -1;
};

}  // namespace klomb
