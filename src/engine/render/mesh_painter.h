#pragma once

#include "engine/graphics/shadow_fit.h"
#include "engine/graphics/snapshot.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/mesh_shader.h"
#include "engine/render/render_pass.h"
#include "engine/render/view_canvas.h"

namespace klomb {

/// Draws the meshes of a snapshot, with their light and shadows.
class MeshPainter {
public:
    MeshPainter();

    /// Fills the canvas: background, solid meshes, then the see-through ones together with what
    /// `queue` already holds.
    void Paint(const Snapshot& snapshot, const ViewCanvas& canvas, BlendQueue& queue);
    /// Draws a mesh in plain white with the current switches.
    void PaintFlat(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose, const Mat4& toClip);
    /// Frees the buffers of meshes that are gone.
    void Sweep() { _geometry.Sweep(); }

private:
    struct Shader {
        std::unique_ptr<GlProgram> program;
        const Snapshot* snapshot = nullptr;  ///< whose lights and view it holds
    };

    void PaintShadows(const Snapshot& snapshot, const ShadowFit& fit);
    void PaintLit(const Snapshot& snapshot, const ShadowFit& fit, Quality quality,
                  const Snapshot::Item& item);
    void Draw(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose);

    GpuCache<Mesh, GlGeometry> _geometry;
    GlTarget _shadowMap;
    std::unique_ptr<GlProgram> _flat;
    std::map<LitVariant, Shader> _shaders;
};

}  // namespace klomb
