#pragma once

#include "engine/scene/component.h"

namespace klomb {

class MeshRenderer;
struct Material;

/// A developer's helper: casts its renderers in one material as it starts, to judge a metal.
class SkinVarientSetup final : public Component {
public:
    std::vector<Ref<MeshRenderer>> Renderers;
    Asset<Material> GoldMaterail;

    static void Describe(Schema<SkinVarientSetup>& schema);
    void Start() override;
};

}  // namespace klomb
