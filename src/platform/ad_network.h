#pragma once

#include <string>

namespace klomb {

enum class AdFormat { RewardedVideo, Interstitial, Banner };

/// What the ad network tells the game, always on the main thread.
class AdListener {
public:
    virtual void OnAdAvailable(AdFormat format) = 0;
    virtual void OnAdUnavailable(AdFormat format) = 0;
    virtual void OnAdRequestError(const std::string& description) = 0;
    virtual void OnAdStarted(AdFormat format) = 0;
    /// `message` is "CLOSE_FINISHED", "CLOSE_ABORTED" or "ERROR", or empty if the network gave
    /// none.
    virtual void OnAdFinished(AdFormat format, const std::string& status,
                              const std::string& message) = 0;

protected:
    ~AdListener() = default;
};

/// The phone's ad network: asked for a video, it answers through the listener in a later frame.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// `appId` and `token` identify the game to the network.
    virtual void Start(const std::string& appId, const std::string& token) = 0;
    /// One listener at a time; nullptr stops the notices.
    virtual void SetListener(AdListener* listener) = 0;
    /// Asks for an ad of the format; once available, `Show` plays it.
    virtual void Request(AdFormat format) = 0;
    virtual void Show(AdFormat format) = 0;
};

}  // namespace klomb
