/*
 * Gives every listed renderer the same material once, at start. The earlier materials are not
 * kept, so nothing here can bring them back.
 */
#include "game/character/selection/skin_varient_setup.h"

#include "engine/graphics/mesh_renderer.h"

namespace klomb {

void SkinVarientSetup::Describe(Schema<SkinVarientSetup>& schema) {
    schema.Field("Renderers", &SkinVarientSetup::Renderers);
    schema.Field("GoldMaterail", &SkinVarientSetup::GoldMaterail);
}

void SkinVarientSetup::Start() {
    for (const Ref<MeshRenderer>& renderer : Renderers) renderer->material = GoldMaterail;
}

}  // namespace klomb
