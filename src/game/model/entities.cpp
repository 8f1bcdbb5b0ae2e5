/*
 * Stores the data string of a placed entity and tells the entity's other components that it has
 * come. The carriers share this path and differ in their type field; EntityData also splits the
 * string before it passes the message on.
 */
#include "game/model/entities.h"

namespace klomb {

void EntityCarrier::Describe(Schema<EntityCarrier>& schema) {
    schema.Field("dataString", &EntityCarrier::dataString);
}

void EntityCarrier::SetEntityData(std::string data) {
    dataString = std::move(data);
    // Sent after the string is stored, because the receivers read it back from the carrier.
    Owner().Send("ReceiveEntityData");
}

void EntityTrap::Describe(Schema<EntityTrap>& schema) {
    schema.Inherit<EntityCarrier>();
    schema.Field("type", &EntityTrap::type);
}

EntityTrap::EntityTrapType EntityTrap::GetRandomTrapType(Random& random) {
    // Draws from the whole enumeration, so a type added there can come up here at once.
    const std::vector<EntityTrapType> types = EnumValues<EntityTrapType>();
    return random.Pick(types);
}

void EntityClutter::Describe(Schema<EntityClutter>& schema) {
    schema.Inherit<EntityCarrier>();
    schema.Field("type", &EntityClutter::type);
}

void EntityPickup::Describe(Schema<EntityPickup>& schema) {
    schema.Inherit<EntityCarrier>();
    schema.Field("type", &EntityPickup::type);
}

void EntityData::Describe(Schema<EntityData>& schema) {
    schema.Inherit<EntityCarrier>();
    schema.Field("entityType", &EntityData::entityType);
    schema.Field("doBroadcastData", &EntityData::doBroadcastData);
}

void EntityData::SetEntityData(std::string data) {
    // One separator is left to split at: "3-fire~2" becomes "3~fire~2" and gives three fields. A
    // minus sign counts as a separator too.
    dataString = ReplaceAll(std::move(data), "-", "~");
    // Filled before the broadcast, so that a receiver finds the new fields in GetParsedData. An
    // empty string gives no fields at all.
    _dataParsed = dataString.empty() ? std::vector<std::string>{} : Split(dataString, '~');
    if (doBroadcastData) EntityCarrier::SetEntityData(dataString);
}

}  // namespace klomb
