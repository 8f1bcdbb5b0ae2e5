#include "game/frontend/rewards/gift_trigger.h"

#include "engine/scene/template.h"

namespace klomb {

void GiftTrigger::Describe(Schema<GiftTrigger>& schema) {
    schema.Required("bladeSpawn", &GiftTrigger::bladeSpawn);
    schema.Field("bladeList", &GiftTrigger::bladeList);
    schema.Method("TapGift", &GiftTrigger::TapGift);
}

void GiftTrigger::TapGift() {
    if (bladeList.empty()) return;
    const auto spot = bladeList.begin() + Rng().Int(0, static_cast<int>(bladeList.size()));
    GetScene().Spawn(bladeSpawn, **spot);
    bladeList.erase(spot);
}

}  // namespace klomb
