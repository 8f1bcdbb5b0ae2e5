#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"
#include "platform/ad_network.h"

namespace klomb {

class BackgroundMusic;
class GemsController;
class LocalAdNetwork;

/// Fetches and shows the rewarded videos that the game's placements ask for, and answers each
/// finished one with AD_END: whether it was watched to the end, and who asked. A placement names
/// itself with `SetAdSource` and then fires AD_BEGIN.
class AdController final : public Component, public AdListener {
public:
    using AdSource = klomb::AdSource;

    AdSource _currentAdSource = AdSource::PostgameGemsBonus;
    Ref<Object> adLoadingPanel;  ///< up from the request until the video starts or fails
    Ref<Object> adErrorPanel;    ///< up when no video can be had
    Ref<BackgroundMusic> bgMusic;
    /// Plays the videos when the machine has no ad network of its own.
    Ref<LocalAdNetwork> localNetwork;

    static void Describe(Schema<AdController>& schema);
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetAdSource(AdSource source) { _currentAdSource = source; }
    /// Asks the network for a rewarded video, with the loading panel up and the music off.
    void RequestVideoAd();
    /// Whether the tally offers doubled gems: by chance, and only for a round with gems.
    bool CheckDoubleGemsAd();
    /// A video can always be asked for; one that does not come shows the error panel.
    bool GetAdIsReadyRaw() const { return true; }

    void OnAdAvailable(AdFormat format) override;
    void OnAdUnavailable(AdFormat format) override;
    void OnAdRequestError(const std::string& description) override;
    void OnAdStarted(AdFormat format) override;
    void OnAdFinished(AdFormat format, const std::string& status,
                      const std::string& message) override;

private:
    AdNetwork* Network() const;
    void InitializeAdNetwork();
    void ShowError();

    Ref<GemsController> _gemsController;
    bool rewardedVideoAd = false;  ///< a video is on hand, until it starts or ends
};

}  // namespace klomb
