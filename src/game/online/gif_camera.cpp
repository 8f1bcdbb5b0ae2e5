#include "game/online/gif_camera.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "game/online/gif_controller.h"

namespace klomb {

void GIFCamera::Describe(Schema<GIFCamera>& schema) {
    schema.Field("m_CaptureCamera", &GIFCamera::m_CaptureCamera);
    schema.Field("m_BufferSize", &GIFCamera::m_BufferSize);
    schema.Field("m_FramePerSecond", &GIFCamera::m_FramePerSecond);
}

void GIFCamera::SetGifCamSettings(float bufferSize, int fps) {
    m_BufferSize = bufferSize;
    m_FramePerSecond = fps;
}

void GIFCamera::Setup(GIFController& controller, std::shared_ptr<RenderTexture> target) {
    m_Controller = controller;
    m_Width = controller.m_Width;
    m_Height = controller.m_Height;
    m_WaitBetweenRenders = controller.m_WaitBetweenFrame;
    if (!m_CaptureCamera) m_CaptureCamera = Owner().Get<Camera>();
    State = RecorderState::Ready;
    m_RecycledRenderTexture = std::move(target);
    m_CaptureCamera->target = m_RecycledRenderTexture;
    m_MaxFrameCount = static_cast<int>(std::lround(m_BufferSize * m_FramePerSecond));
    m_TimePerFrame = 1.0f / static_cast<float>(m_FramePerSecond);
    m_Time = 0;
    m_FramesKept = 0;
}

void GIFCamera::Record() {
    State = RecorderState::Recording;
    StopSequence("Capture");
    StartSequence("Capture", Capture());
}

void GIFCamera::Pause() {
    State = RecorderState::Paused;
    StopSequence("Capture");
}

Sequence GIFCamera::Capture() {
    while (State == RecorderState::Recording) {
        co_await EndOfFrame();
        // Each turn counts the last frame's real time, and only a turn that keeps a frame draws
        // one: at 60 frames a second that is every second turn.
        m_Time += Time().realDelta;
        if (m_Time >= m_TimePerFrame) {
            m_Time -= m_TimePerFrame;
            // Drawn with the next frame's view, whose pixels the renderer fills meanwhile.
            Service<Graphics>().RenderBeside(*m_CaptureCamera);
        }
        co_await Seconds(m_WaitBetweenRenders);
    }
}

void GIFCamera::OnRenderImage(const RenderTexture& source, const RenderTexture& destination) {
    if (State != RecorderState::Recording) return;  // paused while it waited for the frame
    Service<Graphics>().Execute({CopyCommand{source, destination}});
    // The picture drawn is a pooled texture, which stays out of the pool while the queue holds it.
    auto& queue = m_Controller->m_QueuedFrames;
    while (!queue.empty() && std::ssize(queue) >= m_MaxFrameCount) queue.pop_front();
    queue.push_back(source.shared_from_this());
    ++m_FramesKept;
}

}  // namespace klomb
