#pragma once

#include <memory>

#include "engine/graphics/camera.h"
#include "game/online/recorder_state.h"

namespace klomb {

class GIFController;

/// The replay's camera. While it records it keeps the last `m_BufferSize` x `m_FramePerSecond`
/// pictures of the run on the graphics side, in the controller's queue; nothing is read back until
/// the run is over. It takes a turn every `m_WaitBetweenRenders` of game time and counts only the
/// last frame's real time a turn, so at 60 frames a second it keeps a picture every fourth frame
/// (15 a second: the 90 hold six seconds), at 30 every frame.
class GIFCamera final : public Component, public ImageEffect {
public:
    Ref<Camera> m_CaptureCamera;          ///< the camera on its own object if not set
    float m_WaitBetweenRenders = 0.033f;  ///< game seconds; the controller's replaces it
    float m_BufferSize = 3;               ///< seconds kept
    int m_FramePerSecond = 30;
    RecorderState State = RecorderState::Paused;

    static void Describe(Schema<GIFCamera>& schema);

    /// For content: takes effect at the next `Setup`.
    void SetGifCamSettings(float bufferSize, int fps);
    /// Takes the controller's size and wait, and films into `target`. Ready afterwards.
    void Setup(GIFController& controller, std::shared_ptr<RenderTexture> target);
    /// Films until `Pause`.
    void Record();
    void Pause();
    /// Frames that the queue keeps at most.
    int MaxFrameCount() const { return m_MaxFrameCount; }
    /// Pictures kept since `Setup`, those that the queue has let go of among them.
    int FramesKept() const { return m_FramesKept; }

    /// Each picture that it films: the one drawn goes to the queue as it is, and the target
    /// gets a copy.
    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override;

private:
    Sequence Capture();

    int m_MaxFrameCount = 90;
    float m_TimePerFrame = 1.0f / 30;  ///< real seconds
    float m_Time = 0;                  ///< real seconds since the last frame kept
    int m_FramesKept = 0;
    int m_Width = 0;
    int m_Height = 0;
    Ref<GIFController> m_Controller;
    std::shared_ptr<RenderTexture> m_RecycledRenderTexture;
};

}  // namespace klomb
