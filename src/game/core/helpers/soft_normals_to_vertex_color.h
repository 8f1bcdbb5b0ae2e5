#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Paints its object's mesh with its smoothed normals, -1..1 as 0..1. Others that share the model
/// keep their colours.
class SoftNormalsToVertexColor final : public Component {
public:
    enum class Method {
        Simple,            ///< the mean of the normals that meet in a point
        AngularDeviation,  ///< each weighted by the angle that its triangle has there
    };

    Method method = Method::Simple;
    bool generateOnAwake = false;
    bool generateNow = false;  ///< generates at the next frame, and clears itself

    static void Describe(Schema<SoftNormalsToVertexColor>& schema);
    void OnCreate() override;
    void Update() override;

private:
    void Generate();
};

}  // namespace klomb
