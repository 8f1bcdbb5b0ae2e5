#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Sits on the root of a placed entity, says what kind it is and holds its data string.
class EntityCarrier : public Component {
public:
    std::string dataString;

    static void Describe(Schema<EntityCarrier>& schema);

    /// Stores the string, then sends "ReceiveEntityData" to the own object.
    virtual void SetEntityData(std::string data);
};

class EntityTrap final : public EntityCarrier {
public:
    /// The names are part of saved data.
    enum class EntityTrapType {
        FloorSaw,
        Hammer,
        Shark,
        BowlingBallRain,
        PendulumSaw,
        Beartrap,
        PencilRain,
        SpikeballShot,
        MouseTrap,
        Guillotine,
        Tenderizer,
        GemsTrap,
        PoliceDonut,
        LaserBeamSmall,
        LaserBeamLarge,
        SpikeballCrush,
        LevelDoor,
        Ramp,
        Spikewall,
        Woodchipper,
        Scissors,
        Stapler,
        DonutBarrage,
        MonsterTruck,
        SpikeLog,
        FilingCabinet,
        FireHazmatEnemy,
        Fire,
        DynamiteDrop,
        DynamiteBlastingZone,
        TanningBed,
    };

    EntityTrapType type = EntityTrapType::FloorSaw;

    static void Describe(Schema<EntityTrap>& schema);
    static EntityTrapType GetRandomTrapType(Random& random);
};

class EntityClutter final : public EntityCarrier {
public:
    enum class EntityClutterType {
        Desk,
        Employee,
        WaterCooler,
        Gravestone,
        PartyTable,
        Balloon,
        OfficePartyBanner,
        TextObject,
        NPCGeneric,
        VendingMachine,
        QVGeneric,
    };

    EntityClutterType type = EntityClutterType::Desk;

    static void Describe(Schema<EntityClutter>& schema);
};

class EntityPickup final : public EntityCarrier {
public:
    /// The names are part of saved data.
    enum class EntityPickupType { Gem, Coffee, Helmet, MysteryBox, GemLayout };

    EntityPickupType type = EntityPickupType::Gem;

    static void Describe(Schema<EntityPickup>& schema);
};

/// A carrier that splits its string into fields, at every '~' or '-'.
class EntityData final : public EntityCarrier {
public:
    enum class EntityType {
        Gem,
        Coffee,
        Helmet,
        MysteryBox,
        Clutter,
        Employee,
        Trap_FloorSaw,
        Trap_Hammer,
        Trap_Shark,
        Trap_BowlingBallRain,
        Trap_PendulumSaw,
        Trap_Beartrap,
        Trap_PencilRain,
        Trap_SpikeballShot,
        Trap_DoorWall,
        Trap_MouseTrap,
        Trap_Guillotine,
        Trap_Tenderizer,
        Trap_GemsTrap,
    };

    EntityType entityType = EntityType::Gem;
    bool doBroadcastData = true;

    static void Describe(Schema<EntityData>& schema);

    void SetEntityData(std::string data) override;
    const std::vector<std::string>& GetParsedData() const { return _dataParsed; }

private:
    std::vector<std::string> _dataParsed;
};

}  // namespace klomb
