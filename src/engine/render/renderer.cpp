/*
 * Draws the scene's main camera and the overlays into an offscreen frame, which Present and
 * Screenshot then read without drawing again. Overlay cover is gathered before the scene is
 * rendered, and the overlays themselves go on after it.
 */
#include "engine/render/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/render/gl_device.h"

namespace klomb {
namespace {

// Compares only the start of the name, because version details can follow it. glGetString needs a
// current context.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Renderer::Renderer(Scene& scene)
    : _scene(scene), _device(std::make_unique<GlDevice>(scene.Service<Graphics>())) {
    if (IsSoftwareRenderer()) _device->quality = Quality::Thrifty;
    scene.Service<Graphics>().drawsFrames = true;
}

Renderer::~Renderer() {
    _scene.Service<Graphics>().drawsFrames = false;
}

void Renderer::Draw(glm::ivec2 size) {
    // A window with a zero side still gets a frame at least one pixel each way.
    size = glm::max(size, 1);
    const Ref<Camera> camera = Camera::Main(_scene);
    if (!camera || _frame->Size() != size) _frame = RenderTexture::Create(size.x, size.y);
    _device->Sweep();
    _device->CoverWithOverlays(_scene, *_frame);
    _scene.Service<Graphics>().RenderFrame(camera.Get(), *_frame);
    _device->DrawOverlays(_scene, *_frame);
    _triangles = GlGeometry::TakeTriangleCount();
    glFlush();
}

void Renderer::DrawStill(glm::ivec2 size) {
    const Quality usual = std::exchange(_device->quality, Quality::Full);
    Draw(size);
    _device->quality = usual;
}

void Renderer::Present(glm::ivec4 viewport) {
    _device->Present(*_frame, viewport);
    glFlush();
}

Pixels Renderer::Screenshot() {
    return _device->ReadBack(*_frame);
}

void Renderer::Finish() {
    // Blocks until the commands have completed, whereas glFlush only submits them.
    glFinish();
}

}  // namespace klomb
