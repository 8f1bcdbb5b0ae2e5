#include "engine/render/mesh_painter.h"

#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/render/draw_mode.h"

namespace klomb {
namespace {

constexpr int kTrianglesPerFlush = 4000;
constexpr int kShadowTexels = 1024;
constexpr int kShadowUnit = 3;          // a texture unit that no pass uses
constexpr float kShadowLift = 1.25f;    // texels that a surface is raised by, not to shade itself
constexpr float kLowestCaster = 0.06f;  // floors and rugs have nothing beneath them to shade
constexpr float kConeSoftness = 0.6f;   // the share of a spot light's cone over which it fades
constexpr float kLowestLight = 0.05f;   // a light this near level casts shadows too long to follow

bool IsSolid(const Snapshot::Item& item) {
    return item.material->blend == Material::Blend::Opaque &&
           item.material->color.a * item.color.a >= 1;
}

/// The depth of the item's farthest corner. In this order floors and walls come after what stands
/// before them, and their hidden pixels are never shaded.
float FarDepth(const Snapshot::Item& item, const View& view) {
    return glm::dot(item.bounds.Center(), view.forward) +
           glm::dot(item.bounds.Size() / 2.0f, glm::abs(view.forward));
}

/// Whether the item's shadow, cast down the key light onto the floor, can fall in the view.
bool ShadesView(const Snapshot::Item& item, const Snapshot& snapshot) {
    const Vec3 light = snapshot.keyDirection;
    if (light.y > -kLowestLight) return true;
    const Vec3 drop = light * (item.bounds.max.y / -light.y);
    Bounds reach = item.bounds;
    reach.Add(item.bounds.min + drop);
    reach.Add(item.bounds.max + drop);
    return snapshot.view.frustum.Touches(reach);
}

/// The lamps that reach the item, as the shader takes them.
std::vector<Vec4> LampsOn(const Snapshot::Item& item, const Snapshot& snapshot) {
    std::vector<Vec4> packed;
    for (const Snapshot::Lamp& lamp : snapshot.lamps) {
        const Vec3 nearest = glm::clamp(lamp.position, item.bounds.min, item.bounds.max);
        if (glm::distance(nearest, lamp.position) >= lamp.range) continue;
        const float edge = lamp.angle < 360 ? std::cos(glm::radians(lamp.angle / 2)) : -4;
        packed.insert(packed.end(), {{lamp.position, 1 / lamp.range},
                                     {lamp.color, edge},
                                     {lamp.aim, (1 - edge) * kConeSoftness}});
        if (packed.size() == kMaxLamps * 3) break;
    }
    return packed;
}

void SetSnapshot(const GlProgram& program, const Snapshot& snapshot, const ShadowFit& fit) {
    const View& view = snapshot.view;
    program.Set("uAmbient", snapshot.ambient);
    program.Set("uKeyColor", snapshot.keyColor);
    program.Set("uToKey", -snapshot.keyDirection);
    program.Set("uHalfway", glm::normalize(kUp * 1e-3f - snapshot.keyDirection - view.forward));
    program.Set("uEye", view.position);
    program.Set("uRight", view.right);
    program.Set("uUp", view.up);
    program.Set("uForward", view.forward);

    const float fogDepth = snapshot.fog.y - snapshot.fog.x;
    const Vec4 fogStart{view.forward, -glm::dot(view.position, view.forward) - snapshot.fog.x};
    program.Set("uFogPlane", fogDepth > 0 ? fogStart / fogDepth : Vec4(0));
    program.Set("uFogColor", Vec3(snapshot.background.Vector()));

    // Without shadows every point lands in front of all that the map holds.
    const Mat4 toTexture = PoseMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f));
    program.Set("uToShadow", snapshot.shadows ? toTexture * fit.viewProjection : Mat4(0));
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uShadowTexel", 1.0f / kShadowTexels);
    program.Set("uShadowLift", kShadowLift * fit.texelSize);
}

}  // namespace

MeshPainter::MeshPainter() : _flat(MakeFlatProgram()) {}

void MeshPainter::Paint(const Snapshot& snapshot, const ViewCanvas& canvas, BlendQueue& queue) {
    const Job job{snapshot, canvas, queue};
    Paint({&job, 1});
}

void MeshPainter::Paint(std::span<const Job> jobs) {
    while (_shadowMaps.size() < jobs.size()) {
        _shadowMaps.emplace_back(glm::ivec2(kShadowTexels), GL_DEPTH_COMPONENT16);
    }
    std::vector<ShadowFit> fits;
    bool waits = false;
    SetDrawMode(DrawMode::Solid);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Snapshot& snapshot = jobs[i].snapshot;
        fits.push_back(ShadowFit::To(snapshot.view, snapshot.keyDirection, kShadowTexels));
        if (!snapshot.shadows) continue;
        PaintShadows(snapshot, fits.back(), _shadowMaps[i]);
        waits |= jobs[i].canvas.GetQuality() == Quality::Thrifty;
    }
    // A software renderer holds the first lit mesh until its map is drawn, and waiting for all
    // the maps here, before any view is cleared, costs less than that hold. The views drawn after
    // it then keep the game's thread busy while the renderer's own threads fill the first one.
    if (waits) glFinish();
    for (std::size_t i = 0; i < jobs.size(); ++i) PaintView(jobs[i], fits[i], _shadowMaps[i]);
    for (auto& [variant, shader] : _shaders) shader.snapshot = nullptr;
}

void MeshPainter::PaintView(const Job& job, const ShadowFit& fit, const GlTarget& map) {
    const Snapshot& snapshot = job.snapshot;
    const ViewCanvas& canvas = job.canvas;
    SetDrawMode(DrawMode::Solid);
    std::vector<const Snapshot::Item*> solids;
    for (const Snapshot::Item& item : snapshot.items) {
        if (!snapshot.view.frustum.Touches(item.bounds)) continue;
        if (IsSolid(item)) {
            solids.push_back(&item);
            continue;
        }
        job.queue.Add(item.sortingKey, item.bounds.Center(), [&] {
            glEnable(GL_CULL_FACE);
            PaintLit(snapshot, fit, canvas.GetQuality(), item);
            glDisable(GL_CULL_FACE);
        });
    }
    std::ranges::stable_sort(solids, {},
                             [&](auto* item) { return FarDepth(*item, snapshot.view); });

    canvas.Activate();
    glClearColor(snapshot.background.r, snapshot.background.g, snapshot.background.b,
                 snapshot.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    map.Bind(kShadowUnit);
    glActiveTexture(GL_TEXTURE0);
    for (int waiting = 0; const Snapshot::Item* item : solids) {
        PaintLit(snapshot, fit, canvas.GetQuality(), *item);
        waiting += item->mesh->TriangleCount();
        if (waiting < kTrianglesPerFlush || canvas.GetQuality() == Quality::Full) continue;
        // Lets a software renderer's other threads fill pixels while this one moves vertices.
        glFlush();
        waiting = 0;
    }

    SetDrawMode(DrawMode::Blended);
    job.queue.Draw();
}

void MeshPainter::PaintFlat(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose,
                            const Mat4& toClip) {
    _flat->Use();
    _flat->Set("uToClip", toClip * pose);
    Draw(mesh, pose);
}

void MeshPainter::PaintShadows(const Snapshot& snapshot, const ShadowFit& fit,
                               const GlTarget& map) {
    map.Activate();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The map's rim stays clear, so whatever lies beyond it is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kShadowTexels - 2, kShadowTexels - 2);
    // Only the far sides go into the map, so a lit side cannot be mistaken for its own shadow.
    glCullFace(GL_FRONT);
    const Frustum covered(fit.viewProjection);
    for (const Snapshot::Item& item : snapshot.items) {
        if (!item.caster || !IsSolid(item) || item.bounds.max.y < kLowestCaster) continue;
        if (!covered.Touches(item.bounds) || !ShadesView(item, snapshot)) continue;
        PaintFlat(item.caster->ShadowMesh(), item.pose, fit.viewProjection);
    }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::PaintLit(const Snapshot& snapshot, const ShadowFit& fit, Quality quality,
                           const Snapshot::Item& item) {
    const Material& material = *item.material;
    const std::vector<Vec4> lamps = LampsOn(item, snapshot);
    const LitVariant variant{quality, material.metallic, !lamps.empty()};
    Shader& shader = _shaders[variant];
    if (!shader.program) shader.program = MakeLitProgram(variant);
    const GlProgram& program = *shader.program;
    program.Use();
    if (shader.snapshot != &snapshot) SetSnapshot(program, snapshot, fit);
    shader.snapshot = &snapshot;

    const Vec4 tint = material.color.Vector() * item.color.Vector();
    const bool adds = material.blend == Material::Blend::Additive;
    program.Set("uToClip", snapshot.view.viewProjection * item.pose);
    program.Set("uToWorld", item.pose);
    program.Set("uNormalToWorld", glm::transpose(glm::inverse(glm::mat3(item.pose))));
    program.Set("uTint", Vec3(tint));
    program.Set("uLook", Vec3(material.replace, material.greyscale, material.unlit));
    program.Set("uOpacity", Vec2(tint.a, adds ? 0 : tint.a));
    program.Set("uLampCount", static_cast<int>(lamps.size() / 3));
    program.Set("uLamps", lamps);
    Draw(item.mesh, item.pose);
}

void MeshPainter::Draw(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose) {
    const float handedness = glm::determinant(glm::mat3(pose));
    if (handedness == 0) return;
    glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
    const GlGeometry& geometry = _geometry.Of(mesh, [&] {
        std::unique_ptr<GlGeometry> made(
            new GlGeometry(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                            {3, offsetof(Vertex, normal)},
                                            {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}));
        made->Upload(mesh->vertices, mesh->indices);
        return made;
    });
    geometry.Draw();
}

}  // namespace klomb
