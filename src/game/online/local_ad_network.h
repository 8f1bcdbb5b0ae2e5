#pragma once

#include "engine/scene/component.h"
#include "platform/ad_network.h"

namespace klomb {

class Camera;
class Image;
class RenderTexture;
class Text;

/// The ad network of a machine that has none: its one video is a commercial shot on a little set
/// in the office, filmed by the set's camera and shown over every screen with a countdown and a
/// close button. Closed before the countdown has run out, by
/// the button or the back key, it is "CLOSE_ABORTED"; closed after, "CLOSE_FINISHED". It must be
/// updated before the back key's other listeners. Answers come a frame after each question,
/// as a real network's would.
class LocalAdNetwork final : public Component, public AdNetwork {
public:
    float seconds = 5;         ///< of real time, which record markers do not slow
    Ref<Object> set;           ///< active while the commercial runs
    Ref<Camera> camera;        ///< films the set
    Ref<Object> screen;        ///< over every other screen while the commercial runs
    Ref<Image> picture;        ///< fills the screen with what the camera films
    Ref<Text> countdown;       ///< the whole seconds left
    Ref<Image> countdownRing;  ///< fills down with the time left
    Ref<Object> timerBadge;    ///< holds the countdown; gone at the end
    Ref<Object> endCard;       ///< shown once the commercial has been seen whole

    static void Describe(Schema<LocalAdNetwork>& schema);
    void Update() override;
    void LateUpdate() override;

    using Component::Start;
    void Start(const std::string& appId, const std::string& token) override;
    void SetListener(AdListener* listener) override { _listener = listener; }
    void Request(AdFormat format) override;
    void Show(AdFormat format) override;

    /// The close button.
    void Close();
    bool IsPlaying() const { return _playing; }

private:
    Sequence Answer(AdFormat format, bool available);
    Sequence AnnounceStart();
    void ShowRemaining();

    std::shared_ptr<RenderTexture> _film;
    AdListener* _listener = nullptr;
    bool _playing = false;
    float _elapsed = 0;  ///< seconds of the commercial seen
};

}  // namespace klomb
