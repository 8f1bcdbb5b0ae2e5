#pragma once

#include <deque>
#include <span>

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
    /// One view to fill.
    struct Job {
        const Snapshot& snapshot;
        const ViewCanvas& canvas;
        BlendQueue& queue;
    };

    MeshPainter();

    /// Fills the canvas: background, solid meshes, then the see-through ones together with what
    /// `queue` already holds.
    void Paint(const Snapshot& snapshot, const ViewCanvas& canvas, BlendQueue& queue);
    /// Fills each job's canvas so, drawing all their shadow maps before any view.
    void Paint(std::span<const Job> jobs);
    /// Draws a mesh in plain white with the current switches.
    void PaintFlat(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose, const Mat4& toClip);
    /// Frees the buffers of meshes that are gone.
    void Sweep() { _geometry.Sweep(); }

private:
    struct Shader {
        std::unique_ptr<GlProgram> program;
        const Snapshot* snapshot = nullptr;  ///< whose lights and view it holds
    };

    void PaintShadows(const Snapshot& snapshot, const ShadowFit& fit, const GlTarget& map);
    void PaintView(const Job& job, const ShadowFit& fit, const GlTarget& map);
    void PaintLit(const Snapshot& snapshot, const ShadowFit& fit, Quality quality,
                  const Snapshot::Item& item);
    void Draw(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose);

    GpuCache<Mesh, GlGeometry> _geometry;
    std::deque<GlTarget> _shadowMaps;  ///< one for each view drawn together
    std::unique_ptr<GlProgram> _flat;
    std::map<LitVariant, Shader> _shaders;
};

}  // namespace klomb
