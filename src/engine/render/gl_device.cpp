/*
 * Carries out drawing requests by joining the render passes, the mesh painter, the image filters
 * and the texture store. DrawViews takes a snapshot of each camera, lets the passes queue their
 * work, paints all views together and resolves each canvas into its target. Image commands then
 * work on those targets, and a mask may reuse the depth left in the front canvas.
 * CoverWithOverlays comes before the views it concerns, and DrawOverlays ends its effect.
 */
#include "engine/render/gl_device.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/draw_mode.h"

namespace klomb {
namespace {

constexpr std::size_t kKeptCanvases = 3;  // the screen's, a still's and a recording camera's
constexpr float kGlowGain = 2;            // a blurred edge is half white
constexpr float kSolidGain = 32;

}  // namespace

GlDevice::GlDevice(Graphics& graphics) : _graphics(graphics), _passes(MakePasses(_textures)) {
    graphics.device = this;
}

GlDevice::~GlDevice() {
    // The graphics object must outlive this device, since it is written to here.
    _graphics.device = nullptr;
}

void GlDevice::DrawView(const Camera& camera, const RenderTexture& target) {
    const ViewTarget view{camera, target};
    DrawViews({&view, 1});
}

void GlDevice::DrawViews(std::span<const ViewTarget> views) {
    // Reserved, since the queues and the jobs keep references into them.
    std::vector<Snapshot> snapshots;
    std::vector<BlendQueue> queues;
    std::vector<MeshPainter::Job> jobs;
    snapshots.reserve(views.size());
    queues.reserve(views.size());
    for (const ViewTarget& view : views) {
        const Snapshot& snapshot = snapshots.emplace_back(Snapshot::Of(view.camera));
        BlendQueue& queue = queues.emplace_back(snapshot.view);
        for (const auto& pass : _passes)
            pass->QueueWorld(view.camera.GetScene(), snapshot.view, queue);
        jobs.push_back({snapshot, CanvasOf(view.target.Size()), queue});
    }
    _painter.Paint(jobs);
    // The first view is smoothed last, which leaves its canvas and its depth in front for the
    // masks of its image effects.
    for (std::size_t i = views.size(); i-- > 0;) {
        // The lookup also moves this canvas to the front of the list, which is what leaves the
        // first view's canvas there at the end.
        const ViewCanvas& canvas = CanvasOf(views[i].target.Size());
        // A camera that does not ask for its depth has it discarded, which can spare the GPU from
        // storing it. The canvas is activated first because invalidation acts on the bound
        // framebuffer.
        if (!views[i].camera.depthTexture) {
            canvas.Activate();
            const GLenum depth = GL_DEPTH_ATTACHMENT;
            glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
        }
        // Compared by address: the cover applies only to the very target that was given to
        // CoverWithOverlays.
        const bool covered = &views[i].target == _covered;
        canvas.Resolve(_textures.Of(views[i].target), _filters,
                       covered ? std::span<const Box>(_cover) : std::span<const Box>());
    }
}

void GlDevice::Execute(const ImageCommand& command) {
    std::visit(
        [this](const auto& step) {
            // Binds the target for every command; those that draw elsewhere in between must bind
            // it again.
            _textures.Of(step.target).Activate();
            Run(step);
        },
        command);
}

Pixels GlDevice::ReadBack(const RenderTexture& texture) {
    Pixels pixels = Pixels::Blank(texture.Size().x, texture.Size().y);
    _textures.Of(texture).Activate();
    // Waits until the GPU has finished drawing the picture.
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

void GlDevice::CoverWithOverlays(Scene& scene, const RenderTexture& target) {
    _covered = &target;
    _cover.clear();
    for (const auto& pass : _passes) pass->AddCover(scene, target.Size(), _cover);
}

void GlDevice::DrawOverlays(Scene& scene, const RenderTexture& target) {
    // Views drawn from now on are smoothed in full again, until the next cover.
    _covered = nullptr;
    _textures.Of(target).Activate();
    SetDrawMode(DrawMode::Overlay);
    for (const auto& pass : _passes) pass->DrawOverlay(scene, target.Size());
}

void GlDevice::Present(const RenderTexture& picture, glm::ivec4 viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Clearing ignores the viewport, so the window around the picture turns black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    _filters.Copy(_textures.Of(picture));
}

void GlDevice::Sweep() {
    _painter.Sweep();
    _textures.Sweep();
}

const ViewCanvas& GlDevice::CanvasOf(glm::ivec2 size) {
    auto found = std::ranges::find_if(_canvases, [&](const auto& canvas) {
        // After a change of quality the old canvases no longer match, and they drop off the end as
        // new ones come in.
        return canvas->Size() == size && canvas->GetQuality() == quality;
    });
    if (found == _canvases.end()) {
        // The last canvas is the one unused for longest. Removing it ends any reference to it that
        // CanvasOf gave out.
        if (_canvases.size() == kKeptCanvases) _canvases.pop_back();
        found =
            _canvases.insert(_canvases.end(), std::make_unique<ViewCanvas>(size, GL_RGB8, quality));
    }
    // Moves the match to the front and keeps the order of the rest: A, B, C with C found becomes
    // C, A, B.
    std::rotate(_canvases.begin(), found, found + 1);
    return *_canvases.front();
}

void GlDevice::Run(const CopyCommand& command) {
    _filters.Copy(_textures.Of(command.source));
}

void GlDevice::Run(const BlurCommand& command) {
    // Turns the radius from pixels of the target into a fraction of its size: 8 pixels on a width
    // of 400 give 0.02.
    const Vec2 reach = command.radius / Vec2(command.target.Size());
    // Blurs along x into a temporary picture, then along y into the target, which takes far fewer
    // samples than a square blur.
    const auto halfway = _graphics.Temporary(command.target.Size());
    _textures.Of(*halfway).Activate();
    _filters.Smear(_textures.Of(command.source), {reach.x, 0});
    _textures.Of(command.target).Activate();
    _filters.Smear(_textures.Of(*halfway), {0, reach.y});
}

void GlDevice::Run(const MaskCommand& command) {
    // The canvas of the picture being worked on still holds its depth.
    const bool tested = command.hiddenByScene && command.camera.depthTexture && !_canvases.empty();
    const ViewCanvas* canvas = tested ? _canvases.front().get() : nullptr;
    if (canvas) canvas->Activate();
    SetDrawMode(canvas ? DrawMode::Blended : DrawMode::Replace);
    glClearColor(0, 0, 0, 1);
    // Clears colour only, since the depth is still needed for testing.
    glClear(GL_COLOR_BUFFER_BIT);

    const Mat4 toClip = command.camera.GetView().viewProjection;
    for (const Ref<MeshRenderer>& renderer : command.renderers) {
        if (!renderer || !renderer->IsLive() || !renderer->ShownMesh()) continue;
        _painter.PaintFlat(renderer->ShownMesh(), renderer->Owner().Matrix(), toClip);
    }
    // Without a canvas the shapes went straight into the target that Execute had bound.
    if (!canvas) return;
    // The canvas may differ in size from the target, so it is resolved at its own size and then
    // copied over.
    const auto resolved = _graphics.Temporary(canvas->Size());
    canvas->Resolve(_textures.Of(*resolved), _filters);
    Execute(CopyCommand{*resolved, command.target});
}

void GlDevice::Run(const SubtractCommand& command) {
    _filters.Tint(_textures.Of(command.source), _textures.Of(command.mask), kBlack, 1);
}

void GlDevice::Run(const TintCommand& command) {
    _filters.Tint(_textures.Of(command.source), _textures.Of(command.mask), command.color,
                  command.solid ? kSolidGain : kGlowGain);
}

}  // namespace klomb
