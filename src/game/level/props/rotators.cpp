/*
 * Exposes the rotators' settings and turns a `Rotator` by speed times frame time, so that its pace
 * does not depend on the frame rate.
 */
#include "game/level/props/rotators.h"

namespace klomb {

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Field("Speed", &Rotator::Speed);
    schema.Field("RandomSpeed", &Rotator::RandomSpeed);
    schema.Field("Active", &Rotator::Active);
}

void Rotator::Update() {
    if (!Active) return;
    _speed = Speed;
    Owner().Rotate(_speed * Time().delta);
}

void ObjectRotate::Describe(Schema<ObjectRotate>& schema) {
    schema.Field("rotateSpeed", &ObjectRotate::rotateSpeed);
}

}  // namespace klomb
