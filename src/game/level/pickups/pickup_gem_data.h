#pragma once

#include "base/color.h"
#include "game/level/pickups/pickup_behaviour.h"

namespace klomb {

class Animator;
class CharacterLoader;
class Emitter;

/// A gem. For a runner with the Rich power a level gem may turn double-down as it is set up: it
/// then wears the double-down model and is worth more. Its data string, if any, is its worth.
class PickupGemData final : public PickupBehaviour {
public:
    int value = 1;         ///< gems given
    Ref<Object> gemModel;  ///< what is seen; a double-down gem replaces it
    Ref<Emitter> collectParticles;
    Color colorDDParticles;  ///< of `collectParticles`, for a double-down gem
    bool canSwapWithDoubleDown = false;

    static void Describe(Schema<PickupGemData>& schema);

    /// Once: the feedback, the gain, and the gem's removal. `f` is not used.
    void Collect(int f, bool isDead);
    /// Makes it a dropped gem: never double-down, and counted as an employee's.
    void SetIsEmployeeSource();
    /// For a gem that lies in the free-gems box, which gives it no data.
    void SetIsGemTrapSource() { Initialize(); }
    bool IsDoubleDown() const { return _isDoubleDown; }

private:
    void Initialize() override;
    void UseData(const std::string& dataString) override;
    void CheckForDoubleDown();

    bool _isCollected = false;
    Ref<CharacterLoader> _skinSelector;
    bool _isPickupSource = true;  ///< false for a dropped gem
    Ref<Animator> _pickupAnimator;
    bool _hasInitialized = false;
    bool _isDoubleDown = false;
};

}  // namespace klomb
