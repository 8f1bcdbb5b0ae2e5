#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;

/// Carries an emitter's live particles along when the origin shifts.
class ParticleResetter : public Component {
public:
    static void Describe(Schema<ParticleResetter>& schema);
    void OnEnable() override;

protected:
    Ref<Emitter> _particleSystem;  ///< the own object's, unless content names another

private:
    void OnCoordinateReset(float distance);
};

}  // namespace klomb
