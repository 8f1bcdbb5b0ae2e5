#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;

/// A gift in the break room: each tap sticks a blade into it, at a spot not used before, and its
/// sparks fly when it bursts. Its clips call `GiftLand` and `StarsExplode`.
class GiftTrigger final : public Component {
public:
    Ref<Emitter> sparkParticles;  ///< the burst's
    Asset<Template> bladeSpawn;
    std::vector<Ref<Object>> bladeList;  ///< the spots left; each takes one blade

    static void Describe(Schema<GiftTrigger>& schema);

    /// One more blade, at a spot drawn from those left; none once they are all used.
    void TapGift();
    void OpenGift();
    /// It hits the floor: a thud, the drumroll begins and the music steps back.
    void GiftLand();
    /// A clip's mark at the height of the burst, with nothing to do in the rules.
    void StarsExplode() {}
};

}  // namespace klomb
