#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class CharacterCollision;

/// Sits on each of the runner's bones and passes what the bone touches to `CharacterCollision`.
class BodyPartCollision final : public Component, public ContactListener {
public:
    using BodyPartType = klomb::BodyPartType;

    BodyPartType bodyPart = BodyPartType::Head;
    bool isFatal = true;  ///< arms are not: they never kill, collect or set anything off

    static void Describe(Schema<BodyPartCollision>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(const Contact& contact) override { ProcessHit(contact.other); }
    void OnCollisionEnter(const Contact& contact) override { ProcessHit(contact.other); }

    /// From now on it passes on only pickups and live trap triggers.
    void SetIsKilled() { _isKilled = true; }

private:
    void ProcessHit(Object& col);
    void RegisterHit(Object& col);

    Ref<CharacterCollision> _collision;
    bool _isKilled = false;
};

}  // namespace klomb
