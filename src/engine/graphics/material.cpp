/*
 * Lists a material's fields for its schema and provides the default one.
 */
#include "engine/graphics/material.h"

namespace klomb {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color);
    schema.Field("replace", &Material::replace);
    schema.Field("metallic", &Material::metallic);
    schema.Field("greyscale", &Material::greyscale);
    schema.Field("unlit", &Material::unlit);
    schema.Field("blend", &Material::blend);
}

const Material& Material::Plain() {
    // Made on the first call and shared by all later ones.
    static const Material plain;
    return plain;
}

}  // namespace klomb
