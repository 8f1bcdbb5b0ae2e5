#pragma once

#include "game/model/entities.h"

namespace klomb {

class CharacterFatalities;
struct Sound;

/// Says when a death is used and how it sounds. The death's script is on the same object.
class FatalityInstance final : public Component {
public:
    std::string displayName = "Fatality Name";
    std::string refName = "fat_000";
    std::vector<EntityTrap::EntityTrapType> pairedTraps;
    Asset<Sound> soundClip;
    bool noGore = false;                ///< may be used with gore switched off
    bool isCharacterExclusive = false;  ///< only for characters that name it as their own
    Vec3 hatReleaseVelocity = kZero;    ///< an impulse

    static void Describe(Schema<FatalityInstance>& schema);

    /// Starts the script on that character and takes the hat off.
    void Load(CharacterFatalities& charFat);
    const Ref<CharacterFatalities>& Character() const { return _cf; }

private:
    Ref<CharacterFatalities> _cf;
};

}  // namespace klomb
