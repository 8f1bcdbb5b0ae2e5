/*
 * Holds what content says about a character, next to two values that code sets at run time.
 * Describe binds the public fields, Validate guards the key, and the accessors at the end reach
 * the run-time values, which stay outside the schema.
 */
#pragma once

#include "engine/scene/component.h"

namespace klomb {

class HatInstance;
struct Sound;
struct Sprite;

/// One playable character of the catalogue.
class CharacterInstance final : public Component {
public:
    enum class CharacterPower { Walk, Jump, Rich, Lunge };
    enum class SkinRarity { Common, Rare, Legendary };
    enum class UnlockOptions { Any, MysteryBoxOnly, MissionOnly };

    // VariantIcon switches on these three numbers; a new variant needs a case there, or its icon
    // comes back empty.
    static constexpr int kNormalVariant = 0;
    static constexpr int kSilverVariant = 1;
    static constexpr int kGoldVariant = 2;

    Asset<Template> spawnPrefab;
    bool isUnlockedByDefault = false;
    UnlockOptions unlockOptions = UnlockOptions::Any;
    std::string unlockMissionName = "-";
    bool hideIfLocked = false;
    std::string displayName;
    Asset<Sprite> skinIcon;
    Asset<Sprite> skinIconSilver;
    Asset<Sprite> skinIconGold;
    SkinRarity rarity = SkinRarity::Common;
    CharacterPower ability = CharacterPower::Walk;
    Asset<Template> customFatality;
    // Must not be "NULL" or contain "bundle"; Validate rejects both.
    std::string refName;  ///< its key in saved data, rewards and missions
    Asset<Sound> skinSelectSound;
    Asset<Sound> deathSound;
    std::vector<Asset<Sound>> footstepSounds;
    bool overrideFatalitySound = false;
    Asset<Template> sprintParticlesPrefab;
    Asset<Template> lungeParticlesPrefab;
    // A reference to another catalogue record, not a template to spawn.
    Ref<HatInstance> defaultHat;

    static void Describe(Schema<CharacterInstance>& schema);
    void Validate(const Json& where, const Reader&) const override;

    /// Empty for a number that is no variant.
    Asset<Sprite> VariantIcon(int variant) const;

    int GetOriginalOrderIndex() const { return _originalOrderIndex; }
    void SetOriginalOrderIndex(int index) { _originalOrderIndex = index; }
    bool GetIsInIconList() const { return _isInIconList; }
    void SetIsInIconList(bool listed) { _isInIconList = listed; }

private:
    // Stays -1 until SetOriginalOrderIndex is called, so a negative value means that no place has
    // been given.
    int _originalOrderIndex = -1;
    bool _isInIconList = false;
};

}  // namespace klomb
