#pragma once

#include "game/core/boot_controller.h"
#include "game/model/hat_instance.h"

namespace klomb {

class CharacterInstance;
class CharacterLoader;
class HatLibrary;

/// Knows which hats are unlocked, and puts the worn one on the runner.
class HatLoader final : public BootController {
public:
    using Hats = std::vector<Ref<HatInstance>>;

    void Subscribe() override {}

    // The boot steps, in this order.
    void SetHats(const CharacterInstance& skin);
    void RelockHats();
    void SetHatsLockLists();

    Ref<HatInstance> GetHatFromRefName(std::string_view refName) const;
    HatInstance& GetHatFromIndex(int index) const;
    /// What the current character is stored as wearing.
    Ref<HatInstance> GetCurrentEquippedHat() const;
    Ref<Object> GetCurrentHatGameObject() const { return _currentHatObject; }
    HatInstance& GetRandomUnlockedHat() const { return *Rng().Pick(_unlockedHatList); }
    const Hats& GetAllUnlockedHats() const { return _unlockedHatList; }
    const Hats& GetAllLockedHats() const { return _lockedHatList; }
    int GetUnlockedHatCount() const { return std::ssize(_unlockedHatList); }

    /// Puts it on the runner, or bares the head. A locked hat is only tried on, never stored.
    void LoadHat(Ref<HatInstance> hat);

    void SetHatUnlockedFromMB() { _didUnlockFromMysteryBox = true; }
    void ClearUnlockedFromMB() { _didUnlockFromMysteryBox = false; }

private:
    Object& SpawnHat(const HatInstance& hat);
    void SaveSelectedHat(const HatInstance& hat);
    CharacterLoader& Skins() const;

    Ref<HatLibrary> _hatLibrary;
    Hats _unlockedHatList;
    Hats _lockedHatList;
    Ref<HatInstance> _currentHat;  ///< worn or tried on
    Ref<Object> _currentHatObject;
    bool _didUnlockFromMysteryBox = false;
};

}  // namespace klomb
