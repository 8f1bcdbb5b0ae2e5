/*
 * Runs the replay recorder from round to round. ROUND_STARTED sets the active camera filming into
 * `m_QueuedFrames`; PLAYER_KILLED schedules `StopRendering` a little later, and ROUND_ENDED saves
 * at once if filming is still on. `Save` pauses the camera, finds the death among the queued
 * pictures, names the file and starts the `PreProcess` sequence. ROUND_RESET deals with the old
 * file according to `State`, then `Flush` empties the shared buffers and sets up the next round.
 * Cancelled workers wait in `_retired` until they end, so that files they still wrote can be
 * removed.
 */
#include "game/online/gif_controller.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/level/props/rotators.h"
#include "game/online/cloud_controller.h"
#include "game/online/gif_camera.h"
#include "game/online/worker.h"
#include "platform/device.h"

namespace klomb {
namespace {

constexpr uint64_t kOwnStream = 0x7265636f72646572;  // "recorder"
constexpr int kRotatorOdds = 5;                      // the turntable turns one round in five

}  // namespace

void GIFController::Describe(Schema<GIFController>& schema) {
    schema.Field("camPositions", &GIFController::camPositions);
    schema.Required("gifCam", &GIFController::gifCam);
    schema.Field("m_TestingCamera", &GIFController::m_TestingCamera);
    schema.Field("doTestRotator", &GIFController::doTestRotator);
    schema.Field("m_CameraRotator", &GIFController::m_CameraRotator);
    schema.Field("doDisplayGIF", &GIFController::doDisplayGIF);
    schema.Required("m_DisplayGIFImage", &GIFController::m_DisplayGIFImage);
    schema.Field("m_DisplayGIFImageShareScreen", &GIFController::m_DisplayGIFImageShareScreen);
    schema.Required("m_LoadingPanel", &GIFController::m_LoadingPanel);
    schema.Required("m_ShareButton", &GIFController::m_ShareButton);
    schema.Required("m_ShareButtonImage", &GIFController::m_ShareButtonImage);
    schema.Required("m_UploadAnim", &GIFController::m_UploadAnim);
    schema.Method("StopRendering", &GIFController::StopRendering);
    schema.Method("TextureLooper", &GIFController::TextureLooper);
    schema.Method("Ready", &GIFController::Ready);
    schema.Method("StopRenderingandSave", &GIFController::StopRenderingandSave);
}

// The last four digits are tenths of a millisecond: 123456 microseconds give 1234, and the largest
// value, 999999, gives 9999, so the field never grows wider.
std::string GIFController::FileName(const LocalTime& time) {
    return fmt::format("GIF-{:04}{:02}{:02}{:02}{:02}{:02}{:04}.gif", time.date.year,
                       time.date.month, time.date.day, time.hour, time.minute, time.second,
                       time.microsecond / 100);
}

void GIFController::OnCreate() {
    if (instance && instance.Get() != this) return Owner().Destroy();
    instance = this;
    Listen(Events::ROUND_STARTED, this, &GIFController::Record);
    Listen(Events::PLAYER_KILLED, this, &GIFController::StopRecording);
    Listen(Events::ROUND_ENDED, this, &GIFController::StopRecordingNow);
    Listen(Events::ROUND_RESET, this, &GIFController::ResetRecording);
}

void GIFController::OnDestroy() {
    // A duplicate destroyed by `OnCreate` stops here and leaves the first controller's instance
    // alone.
    if (instance.Get() != this) return;
    instance = {};
    // Has to be set before `Flush`, which ends in `Setup` and would otherwise ready the cameras
    // again.
    isClosing = true;
    // The game is closing: a file still being written is cancelled, and one that nobody shared
    // goes as a reset would take it. Either way the worker has ended when this returns.
    if (State == RecorderState::Paused && !hasUploaded) DiscardFile();
    CancelEncoding();
    Flush();
    while (!_retired.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SweepRetired();
    }
    m_RecycledRenderTexture.reset();
}

void GIFController::Initialize(int p_Width, int p_Height, int p_Quality, float p_Wait) {
    m_Width = p_Width;
    m_Height = p_Height;
    m_GifQuality = p_Quality;
    m_WaitBetweenFrame = p_Wait;
    m_AfterDeathRecordingDelay = 2.5f;
    m_RecycledRenderTexture = RenderTexture::Create(p_Width, p_Height);
    Setup();
}

void GIFController::Setup() {
    if (isClosing) return;
    // The camera's own `Setup` also sets its count of kept pictures back to zero, so the count at
    // death is relative to this round.
    if (gifCam->State == RecorderState::Paused) gifCam->Setup(*this, m_RecycledRenderTexture);
    Init();
}

void GIFController::Init() {
    State = RecorderState::Ready;
    m_ActiveCamera = m_TestingCamera ? m_TestingCamera : gifCam;
    // Made once and kept, so each round goes on along the same stream. The picks below draw from
    // it and not from the game's generator.
    if (!_random) _random.emplace(Random(Rng()).Next() ^ kOwnStream);
    if (!camPositions.empty()) {
        const Object& pose = *_random->Pick(camPositions);
        gifCam->Owner().SetPosition(pose.Position());
        gifCam->Owner().SetRotation(pose.Rotation());
    }
    if (m_CameraRotator) {
        // Drawn before `doTestRotator` is looked at, so switching the test on does not shift the
        // later picks.
        const bool turns = _random->Int(0, kRotatorOdds) == 0;
        // It starts each round square to the rig, wherever the last one left it.
        m_CameraRotator->Owner().SetLocalRotation(kNoRotation);
        m_CameraRotator->SetEnabled(doTestRotator || turns);
    }
    m_ActiveCamera->State = RecorderState::Ready;
}

void GIFController::Record() {
    if (State == RecorderState::PreProcessing) {
        return LogInfo("Attempting to resume recording during the pre-processing step.");
    }
    State = RecorderState::Recording;
    m_ShareButton->SetInteractable(false);
    m_ActiveCamera->Record();
}

void GIFController::StopRecording() {
    // `Save` needs this count to find the death, because the camera films on until the delayed
    // call.
    _framesAtDeath = m_ActiveCamera->FramesKept();
    CallAfter("StopRendering", m_AfterDeathRecordingDelay);
}

void GIFController::StopRendering() {
    if (State == RecorderState::PreProcessing) {
        return LogInfo("Attempting to save during the pre-processing step.");
    }
    if (m_QueuedFrames.empty()) {
        return LogInfo("Nothing to save. Maybe you forgot to start the recorder ?");
    }
    State = RecorderState::Paused;
    Save();
}

void GIFController::StopRecordingNow() {
    // When the delayed stop has already saved, the state has moved on and there is nothing left to
    // do.
    if (State != RecorderState::Recording) return;
    // Drops the pending `StopRendering`, which would otherwise try to save the same round a second
    // time.
    CancelCalls();
    Save();
}

void GIFController::Save() {
    if (State == RecorderState::PreProcessing) {
        return LogInfo("Attempting to save during the pre-processing step.");
    }
    if (m_QueuedFrames.empty()) {
        return LogInfo("Nothing to save. Maybe you forgot to start the recorder ?");
    }
    // Paused before anything is counted, since the camera adds to the queue only while it records.
    m_ActiveCamera->Pause();
    // How fast the camera films depends on the frame rate, so the death is found by count.
    const int saved = static_cast<int>(m_QueuedFrames.size());
    const int filmedSince = m_ActiveCamera->FramesKept() - _framesAtDeath;
    // With 90 pictures queued, 200 kept at death and 237 now, 37 came after the death, so it lies
    // at 90 - 37 = 53. If more were filmed since than the queue holds, the result is clamped to 0.
    // A round that ended with no death has -1 and also gives 0.
    _deathFrame = _framesAtDeath < 0 ? 0 : std::max(0, saved - filmedSince);
    // From here until the state changes, `Record`, `Save` and `Ready` all leave the recorder
    // alone.
    State = RecorderState::PreProcessing;
    const Device& device = Service<Device>();
    m_FilePath = device.dataFolder / "Gifs" / FileName(device.Now());
    StartSequence("PreProcess", PreProcess());
}

void GIFController::Ready() {
    if (State != RecorderState::PreProcessing) State = RecorderState::Ready;
}

void GIFController::Pause() {
    State = RecorderState::Paused;
    m_ShareButton->SetInteractable(true);
    m_UploadAnim->SetTrigger("Uploading");
    StopSequences();
}

void GIFController::ResetRecording(ResetType) {
    // Decides what becomes of the old file while `State` and `m_FilePath` still describe the old
    // round; `Flush` below clears the path and makes the state Ready.
    switch (State) {
        case RecorderState::Paused:
            if (!hasUploaded) DiscardFile();
            break;
        case RecorderState::Ready: Pause(); break;
        case RecorderState::Recording: LogInfo("Why am I here? (recording)"); break;
        case RecorderState::PreProcessing:
            Pause();
            DiscardFile();
            break;
        case RecorderState::Uploading:
            LogInfo("Why am I here? (uploading)");
            // An answer still to come belongs to the round that asked, not to the next one.
            if (CloudController* cloud = Cloud(); cloud && !hasUploaded) cloud->Cancel();
            break;
    }
    Flush();
    m_UploadAnim->Play("Developing");
    m_LoadingPanel->SetActive(true);
    m_ShareButtonImage->fill = 0;
    m_WorkerThreadProgress = 0;
    hasUploaded = false;
}

void GIFController::DiscardFile() {
    // A file still being written is left to `SweepRetired`; a finished one is removed right here.
    // Failure to remove is ignored, as the file may not exist.
    if (m_Worker && m_Worker->Result() == Worker::Outcome::Working) return CancelEncoding();
    std::error_code ignored;
    if (!m_FilePath.empty()) std::filesystem::remove(m_FilePath, ignored);
}

void GIFController::CancelEncoding() {
    if (!m_Worker) return;
    if (m_Worker->Result() == Worker::Outcome::Working) {
        m_Worker->Cancel();
        // The path goes along with the worker because `m_FilePath` will soon name another round's
        // file. Cancelling does not wait for the worker to end, so its outcome is checked later.
        _retired.push_back({std::move(m_Worker), m_FilePath});
    }
    m_Worker.reset();
}

void GIFController::SweepRetired() {
    std::erase_if(_retired, [](const Retired& retired) {
        const Worker::Outcome outcome = retired.worker->Result();
        // Still running, so it stays in the list for the next sweep.
        if (outcome == Worker::Outcome::Working) return false;
        // It was past its last frame when it was cancelled, and wrote the file all the same.
        std::error_code ignored;
        if (outcome == Worker::Outcome::Saved) std::filesystem::remove(retired.file, ignored);
        return true;
    });
}

void GIFController::Flush() {
    StopSequences();
    CancelCalls();
    for (const Ref<Image>& image : {m_DisplayGIFImage, m_DisplayGIFImageShareScreen}) {
        // Only the main image is required by the schema; the share screen's may be unset.
        if (image) image->texture.reset();
    }
    m_DisplayGifIndex = 0;
    // Must precede the clearing of `m_FilePath`, which is copied for a worker that is still
    // running.
    CancelEncoding();
    m_TextureLooperList.clear();
    m_QueuedFrames.clear();
    m_ReplayFrameCounter = 0;
    // -1 stands for no death yet, which `Save` tells apart from a death at picture 0.
    _framesAtDeath = -1;
    _deathFrame = 0;
    m_FilePath.clear();
    // At the end of the game the cameras may already be gone.
    for (const Ref<GIFCamera>& camera : {gifCam, m_ActiveCamera}) {
        // `Setup` below configures `gifCam` only when it is paused, so skipping this would carry
        // the old count and target into the next round.
        if (camera) camera->Pause();
    }
    Setup();
}

}  // namespace klomb
