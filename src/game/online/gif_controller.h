#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>

#include "engine/scene/component.h"
#include "game/model/enums.h"
#include "game/online/gif_frame.h"
#include "game/online/recorder_state.h"
#include "game/online/worker.h"

namespace klomb {

class Animator;
class Button;
class GIFCamera;
class Image;
class RenderTexture;
class Rotator;
struct LocalTime;

/// Films the last seconds of every run and, shortly after the death, makes a looping GIF of them
/// on a thread of its own, while the tally shows a preview and the share button fills with the
/// progress. One GIF a round: a reset deletes it unless it was shared. The recorder and its
/// handlers live as long as the game.
class GIFController final : public Component {
public:
    std::vector<Ref<Object>> camPositions;  ///< the capture camera takes one of these each round
    Ref<GIFCamera> gifCam;
    Ref<GIFCamera> m_TestingCamera;  ///< films instead of `gifCam`, if set
    bool doTestRotator = false;      ///< the turntable turns every round, not one in five
    Ref<Rotator> m_CameraRotator;    ///< turns the capture camera slowly round the runner
    bool doDisplayGIF = true;        ///< show the preview loop
    Ref<Image> m_DisplayGIFImage;
    Ref<Image> m_DisplayGIFImageShareScreen;
    Ref<Object> m_LoadingPanel;     ///< shown until the preview plays
    Ref<Button> m_ShareButton;      ///< interactable once the file is written
    Ref<Image> m_ShareButtonImage;  ///< its fill is the share of the file written
    /// The share button's: its triggers "Uploading" and "UploadComplete", its states "Developing"
    /// (to which a reset returns it) and "Sharing Upload Ready".
    Ref<Animator> m_UploadAnim;
    Site UploadSite = Site::GIPHY;              ///< where a shared file goes
    float m_AfterDeathRecordingDelay = 2.5f;    ///< seconds filmed after the death
    std::function<void()> OnPreProcessingDone;  ///< once the frames are read back

    // From `Initialize`.
    int m_Width = 0;
    int m_Height = 0;
    float m_WaitBetweenFrame = 0;  ///< seconds of game time between the camera's turns
    int m_GifQuality = 0;          ///< the palette learns from every this many pixels

    RecorderState State = RecorderState::Paused;
    /// The captured frames, oldest first, filled by the camera.
    std::deque<std::shared_ptr<const RenderTexture>> m_QueuedFrames;
    std::vector<std::shared_ptr<RenderTexture>> m_TextureLooperList;  ///< the preview's frames
    std::filesystem::path m_FilePath;  ///< this round's GIF; empty until it is saved
    float m_WorkerThreadProgress = 0;  ///< 0..1, as the worker last told
    bool hasUploaded = false;          ///< this round's file was shared
    ShareType m_ShareType = ShareType::NATIVE;

    static void Describe(Schema<GIFController>& schema);
    /// Empty until one is created.
    static const Ref<GIFController>& Instance() { return instance; }
    /// "GIF-" and the time to a ten-thousandth of a second, "yyyyMMddHHmmssffff", then ".gif".
    static std::string FileName(const LocalTime& time);

    /// Takes the place of `Instance` and listens to the round, or destroys its object if
    /// another has it.
    void OnCreate() override;
    /// Waits for an encoding still under way, which it cancels first.
    void OnDestroy() override;
    void Update() override;

    /// Called once at boot with what the machine can afford: the frame size in pixels, the
    /// palette's sampling and the camera's wait in seconds.
    void Initialize(int p_Width, int p_Height, int p_Quality, float p_Wait);
    /// The share button: "facebook", or anything else for the share sheet.
    void ShareGIF(std::string_view p_type);
    void CancelUpload();
    /// The upload of this round's file has been answered.
    void UploadFinished();
    /// The file is wholly written.
    bool IsGIFCreated() const;
    void Ready();
    void StopRenderingandSave() { Save(); }

private:
    struct Retired {
        std::unique_ptr<Worker> worker;
        std::filesystem::path file;
    };

    void Record();
    void StopRecording();
    void StopRendering();
    void StopRecordingNow();
    void ResetRecording(ResetType type);
    void Save();
    void Pause();
    void Setup();
    void Init();
    void Flush();
    Sequence PreProcess();
    GifFrame ToGifFrame(const RenderTexture& frame);
    void StartWorker(int frameCount);
    void DisplayGIF();
    void TextureLooper();
    void ReadProgress();
    /// Lets go of this round's worker: one still writing is cancelled, and deletes its file.
    void CancelEncoding();
    void SweepRetired();
    /// This round's file, unless the player shared it.
    void DiscardFile();

    // On the worker's thread.
    void OnGIFProgressReport(int p_id, float p_progress);
    void OnGIFEncoded(int p_id);

    static inline Ref<GIFController> instance;

    Ref<GIFCamera> m_ActiveCamera;
    std::shared_ptr<RenderTexture> m_RecycledRenderTexture;  ///< the capture camera's target
    int m_DisplayGifIndex = 0;
    int m_ReplayFrameCounter = 0;
    int _framesAtDeath = -1;  ///< the camera's `FramesKept` when the runner died; -1 for no death
    int _deathFrame = 0;      ///< of the frames saved, the first filmed after the death
    bool isClosing = false;
    std::optional<Random> _random;  ///< the poses' own draws, so that the run's stay as they were
    std::unique_ptr<Worker> m_Worker;
    std::vector<Retired> _retired;  ///< cancelled workers of earlier rounds, until they end
    // Each report carries its worker's id, so that an earlier round's is known and ignored.
    std::atomic<uint64_t> _progressReport = 0;  ///< the id above, the progress's bits below
    std::atomic<int> _savedWorkerId = 0;        ///< the last worker that wrote its file wholly
};

}  // namespace klomb
