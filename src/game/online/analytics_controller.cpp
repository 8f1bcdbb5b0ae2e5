/*
 * Turns each TRAP_KILL_LOG event into one "gameOver" report. `Start` subscribes the handler, which
 * takes the distance from the score and the skin from the character loader, then follows the
 * current runner's fatalities component to the trap that hit it. The three fields go through
 * `ReportAnalyticsEvent`, which sends nothing when the scene has no Analytics service.
 */
#include "game/online/analytics_controller.h"

#include <string>

#include <fmt/format.h>

#include "base/log.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/fatalities/character_fatalities.h"
#include "game/frontend/round/score.h"
#include "game/model/entities.h"

namespace klomb {

void AnalyticsController::Describe(Schema<AnalyticsController>& schema) {
    schema.Required("m_SkinSelector", &AnalyticsController::m_SkinSelector);
    schema.Required("m_ScoreData", &AnalyticsController::m_ScoreData);
    schema.Field("postDebug", &AnalyticsController::postDebug);
}

void AnalyticsController::Start() {
    instance = this;
    // Never taken back: every death of the game is reported.
    Events::TRAP_KILL_LOG.AddHandler(this, &AnalyticsController::ReportDeathAnalytics);
}

void AnalyticsController::ReportAnalyticsEvent(const std::string& p_eventName,
                                               const AnalyticsFields& p_dict) {
    if (Analytics* analytics = GetScene().FindService<Analytics>()) {
        analytics->Send(p_eventName, p_dict);
    }
}

// The name that comes with the event is not used: the trap is looked up from the runner's own
// record of what hit it.
void AnalyticsController::ReportDeathAnalytics(std::string_view /*trapName*/) {
    const float distance = m_ScoreData->GetCurrentRawDistance();
    const std::string skin = m_SkinSelector->GetCurrentSkin().displayName;
    const Ref<Object> runner = m_SkinSelector->GetCurrentSkinGameObject();
    // Each link from here to the trap may be empty. An empty one makes the next empty too, so the
    // one check on `trap` covers them all.
    m_FatalityData = runner ? runner->Get<CharacterFatalities>() : nullptr;
    const Ref<Object> killer = m_FatalityData ? m_FatalityData->m_HitTrap : nullptr;
    const Ref<EntityTrap> trap = killer ? killer->Get<EntityTrap>() : nullptr;
    if (!trap) return;  // a death that no trap can answer for is not reported

    // Sent as the enum's number, so reordering the enum's values would change what the reports
    // mean.
    const auto type = static_cast<int64_t>(trap->type);
    // The metres as the float reads, without the digits that widening it would make up.
    const double metres = std::stod(fmt::format("{}", distance));
    ReportAnalyticsEvent("gameOver", {{"distance", metres}, {"skin", skin}, {"trap", type}});
    if (postDebug) {
        LogInfo(fmt::format("Round Over reported: distance({}) && skin({}) && trap({})", distance,
                            skin, type));
    }
}

}  // namespace klomb
