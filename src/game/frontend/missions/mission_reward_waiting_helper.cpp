/*
 * Switches the effects layer at each Update by the height of a marker object; a marker exactly at
 * the threshold leaves it off.
 */
#include "game/frontend/missions/mission_reward_waiting_helper.h"

namespace klomb {

void MissionRewardWaitingHelper::Describe(Schema<MissionRewardWaitingHelper>& schema) {
    schema.Required("fxLayer", &MissionRewardWaitingHelper::fxLayer);
    schema.Field("yPosThreshold", &MissionRewardWaitingHelper::yPosThreshold);
    schema.Required("rectHelper", &MissionRewardWaitingHelper::rectHelper);
}

void MissionRewardWaitingHelper::Update() {
    fxLayer->SetActive(rectHelper->Position().y > yPosThreshold);
}

}  // namespace klomb
