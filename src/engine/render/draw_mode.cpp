/*
 * Switches OpenGL between the drawing modes and remembers the last one set, so that DrawingAside
 * can restore it together with the framebuffer, program, viewport and scissor switch.
 */
#include "engine/render/draw_mode.h"

namespace klomb {
namespace {

DrawMode currentMode = DrawMode::Replace;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void SetDrawMode(DrawMode mode) {
    currentMode = mode;
    Switch(GL_DEPTH_TEST, mode == DrawMode::Solid || mode == DrawMode::Blended);
    Switch(GL_CULL_FACE, mode == DrawMode::Solid);
    Switch(GL_BLEND, mode == DrawMode::Blended || mode == DrawMode::Overlay);
    // The mask governs depth clears too, so clearing depth needs Solid mode.
    glDepthMask(mode == DrawMode::Solid);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The mode comes from currentMode, not from OpenGL, so switches changed outside SetDrawMode are
// not captured.
DrawingAside::DrawingAside() : _mode(currentMode), _scissors(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    glDisable(GL_SCISSOR_TEST);
}

DrawingAside::~DrawingAside() {
    SetDrawMode(_mode);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    Switch(GL_SCISSOR_TEST, _scissors);
}

}  // namespace klomb
