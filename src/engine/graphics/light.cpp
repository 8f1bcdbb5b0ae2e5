/*
 * Lists the fields of both light components for their schemas; `range` and `spotAngle` are listed
 * whatever the `kind`.
 */
#include "engine/graphics/light.h"

namespace klomb {

void Light::Describe(Schema<Light>& schema) {
    schema.Field("kind", &Light::kind);
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("range", &Light::range);
    schema.Field("spotAngle", &Light::spotAngle);
}

void AmbientLight::Describe(Schema<AmbientLight>& schema) {
    schema.Field("color", &AmbientLight::color);
}

}  // namespace klomb
