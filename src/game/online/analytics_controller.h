#pragma once

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace klomb {

class CharacterFatalities;
class CharacterLoader;
class Score;

/// Sends the one event the game reports: "gameOver" at every death, with the distance run, the
/// character and the trap that killed it.
class AnalyticsController final : public Component {
public:
    Ref<CharacterLoader> m_SkinSelector;
    Ref<Score> m_ScoreData;
    bool postDebug = false;                   ///< log each report
    Ref<CharacterFatalities> m_FatalityData;  ///< the current runner's, read at each report

    static void Describe(Schema<AnalyticsController>& schema);
    /// Empty until one has started.
    static const Ref<AnalyticsController>& Instance() { return instance; }
    /// Takes `Instance` and listens for deaths for the rest of the game.
    void Start() override;

    void ReportAnalyticsEvent(const std::string& p_eventName, const AnalyticsFields& p_dict);
    void ReportDeathAnalytics(std::string_view trapName);

    // Moments the game could report; none is sent.
    void OnSkinAwarded() {}
    void OnGiftAwarded() {}
    void OnHighScoreMade() {}
    void OnMissionComplete() {}

private:
    static inline Ref<AnalyticsController> instance;
};

}  // namespace klomb
