/*
 * Names the fields that every effect adds to those of `Drawable`.
 */
#include "engine/particles/effect.h"

namespace klomb {

void Effect::Describe(Schema<Effect>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("look", &Effect::look);
    schema.Field("glow", &Effect::glow);
}

}  // namespace klomb
