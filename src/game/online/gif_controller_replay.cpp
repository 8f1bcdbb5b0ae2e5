// The recorder after the run: the frames read back, the file written, the preview and the share.
#include <algorithm>
#include <bit>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/online/cloud_controller.h"
#include "game/online/gif_controller.h"
#include "game/online/worker.h"

namespace klomb {
namespace {

constexpr float kConversionDelay = 0.5f;  ///< seconds before the first frame is read back
constexpr int kPreviewEvery = 5;          ///< frames 0, 5, 10... make the preview
constexpr float kPreviewFrameSeconds = 0.07f;
constexpr float kDoneProgress = 0.98f;

}  // namespace

Sequence GIFController::PreProcess() {
    co_await Seconds(kConversionDelay);
    m_TextureLooperList.clear();
    std::error_code ignored;
    std::filesystem::create_directories(m_FilePath.parent_path(), ignored);
    // The worker writes each frame as it comes, so that the pictures are never all held twice,
    // on the graphics side and here. One frame a display frame, because each read-back waits
    // for the graphics side.
    StartWorker(static_cast<int>(m_QueuedFrames.size()));
    while (!m_QueuedFrames.empty()) {
        const std::shared_ptr<const RenderTexture> frame = std::move(m_QueuedFrames.front());
        m_QueuedFrames.pop_front();
        m_Worker->Add(ToGifFrame(*frame));
        ++m_ReplayFrameCounter;
        // No wait after the last: the file can be finished by the next frame, and the pause
        // that follows it ends this sequence before the preview would be shown.
        if (!m_QueuedFrames.empty()) co_await NextFrame();
    }
    if (OnPreProcessingDone) OnPreProcessingDone();
    DisplayGIF();
}

GifFrame GIFController::ToGifFrame(const RenderTexture& frame) {
    Pixels pixels = Service<Graphics>().ReadBack(frame);
    if (m_ReplayFrameCounter == 0 || m_ReplayFrameCounter >= kPreviewEvery) {
        m_ReplayFrameCounter = 0;
        m_TextureLooperList.push_back(RenderTexture::FromPixels(pixels));
    }
    return {pixels.width, pixels.height, std::move(pixels.data)};
}

void GIFController::StartWorker(int frameCount) {
    m_Worker = std::make_unique<Worker>(
        frameCount, m_FilePath, m_GifQuality,
        [this](int id, const std::string&) { OnGIFEncoded(id); },
        [this](int id, float progress) { OnGIFProgressReport(id, progress); });
    m_Worker->Start();
}

void GIFController::DisplayGIF() {
    if (!doDisplayGIF) return;
    m_LoadingPanel->SetActive(false);
    for (const Ref<Image>& image : {m_DisplayGIFImage, m_DisplayGIFImageShareScreen}) {
        if (image) image->Owner().SetActive(true);
    }
    // The preview opens on the death, which is what the replay was kept for, and not on the lobby
    // where a short run began: on the last of its pictures filmed before the death.
    m_DisplayGifIndex = std::max(0, _deathFrame - 1) / kPreviewEvery;
    TextureLooper();
    CallEvery("TextureLooper", kPreviewFrameSeconds, kPreviewFrameSeconds);
}

void GIFController::TextureLooper() {
    if (m_TextureLooperList.empty()) return;
    m_DisplayGifIndex %= static_cast<int>(m_TextureLooperList.size());
    for (const Ref<Image>& image : {m_DisplayGIFImage, m_DisplayGIFImageShareScreen}) {
        if (image) image->texture = m_TextureLooperList[m_DisplayGifIndex];
    }
    ++m_DisplayGifIndex;
}

void GIFController::Update() {
    SweepRetired();
    if (State != RecorderState::PreProcessing) return;
    ReadProgress();
    m_ShareButtonImage->fill = m_WorkerThreadProgress;
    // Nearly all, and the file closed: a share is never refused once the button offers it.
    if (m_WorkerThreadProgress >= kDoneProgress && IsGIFCreated()) {
        m_ShareButtonImage->fill = 1;
        Pause();
    }
}

void GIFController::ReadProgress() {
    if (!m_Worker) return;
    const uint64_t report = _progressReport.load(std::memory_order_acquire);
    if (static_cast<int>(report >> 32) == m_Worker->Id()) {
        m_WorkerThreadProgress = std::bit_cast<float>(static_cast<uint32_t>(report));
    }
}

bool GIFController::IsGIFCreated() const {
    return m_Worker && _savedWorkerId.load(std::memory_order_acquire) == m_Worker->Id();
}

void GIFController::OnGIFProgressReport(int p_id, float p_progress) {
    // One word, so that no reader ever pairs one worker's id with another's progress.
    const uint64_t report =
        uint64_t(static_cast<uint32_t>(p_id)) << 32 | std::bit_cast<uint32_t>(p_progress);
    _progressReport.store(report, std::memory_order_release);
}

void GIFController::OnGIFEncoded(int p_id) {
    // The path is the one it was handed, which this thread never touches; the id says whose.
    _savedWorkerId.store(p_id, std::memory_order_release);
}

void GIFController::ShareGIF(std::string_view p_type) {
    if (State == RecorderState::PreProcessing) {
        return LogInfo(
            "Attempting to pause recording during the pre-processing step. The recorder is "
            "automatically paused when pre-processing.");
    }
    if (IsGIFCreated() && State == RecorderState::Paused && !hasUploaded) {
        m_ShareType = p_type == "facebook" ? ShareType::FACEBOOK : ShareType::NATIVE;
        State = RecorderState::Uploading;
        m_UploadAnim->SetTrigger("Uploading");
        if (CloudController* cloud = Cloud())
            cloud->UploadFile(m_FilePath.string(), UploadSite, m_ShareType);
        return;
    }
    if (hasUploaded) return m_UploadAnim->SetTrigger("UploadComplete");
    LogInfo("Not Finished Making GIF");
}

void GIFController::CancelUpload() {
    if (CloudController* cloud = Cloud()) cloud->Cancel();
    Pause();
}

void GIFController::UploadFinished() {
    // An upload of an earlier round's file that answers late is no news for this one.
    if (State != RecorderState::Uploading) return LogInfo("An upload ended after its round");
    hasUploaded = true;
    m_UploadAnim->Play("Sharing Upload Ready");
    Events::GIF_SHARED.FireEvent();
}

}  // namespace klomb
