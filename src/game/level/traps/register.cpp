/*
 * Adds the trap component types to the registry in one call, `RegisterTraps`, roughly one
 * statement for each trap header. Traps, their helpers and their voices are separate types, so
 * each has to be named. Bases such as `LoopingTrap` and `TrapAudio` are not in the lists.
 */
#include "game/game.h"
#include "game/level/traps/ball_traps.h"
#include "game/level/traps/dynamite_traps.h"
#include "game/level/traps/fire_traps.h"
#include "game/level/traps/laser_traps.h"
#include "game/level/traps/looping_traps.h"
#include "game/level/traps/mechanism_traps.h"
#include "game/level/traps/pencil_traps.h"
#include "game/level/traps/shark_traps.h"
#include "game/level/traps/trap_audio.h"
#include "game/level/traps/trap_controller.h"
#include "game/level/traps/trap_fire_character_helper.h"
#include "game/level/traps/trap_triggers.h"

namespace klomb {

void RegisterTraps(Registry& types) {
    types.Add<TrapSpikeballData, TrapSpikeball3ShotData, TrapBowlingBallRainData, TrapArrows,
              TrapPush>();
    types.Add<TrapDynamiteBlastingZoneData, TrapDynamiteDropData, TrapDynamiteDropHelper,
              TrapDynamiteHelper, TrapATVDropperData>();
    types.Add<TrapFireHazmatHelper, TrapFireHazmatData, TrapFireParticlesHelper, TrapTanningBedData,
              TrapTanningBedLaserHelper, TrapTanningCharacterHelper>();
    // The beam and its solid part are separate components, so both are needed for a working laser.
    types.Add<TrapLaserBeamData, TrapLaserBeamHelper>();
    // Nine of these have empty class bodies, from `TrapFloorBladeData` to `TrapSpikewallData`.
    // They still need their own entries, because each is a distinct type.
    types
        .Add<TrapFloorBladeData, TrapHammerData, TrapPendulumData, TrapPoliceCarData,
             TrapScissorData, TrapSpikeLogData, TrapDonutBarrageData, TrapMonsterTruckData,
             TrapSpikewallData, TrapGuillotineData, TrapGuillotineController, TrapTenderizerData>();
    types.Add<TrapStaplerData, TrapFilingCabinetData, TrapBearTrapData, TrapMousetrapData,
              TrapWoodchipperData, TrapRampData, TrapFreeGemsData>();
    types.Add<TrapPencilArrowsData, TrapPencilArrowHelper>();
    types.Add<TrapSharkData, TrapSharkHelper>();
    // These are the concrete voices from `trap_audio.h`. `TrapAudio` itself is abstract and could
    // not be created. A new voice has to be added here as well as declared there.
    types.Add<TrapBearTrapAudio, TrapDonutAudio, TrapFilingCabinetAudio, TrapFloorSawAudio,
              TrapGuillotineAudio, TrapHammerAudio, TrapMonsterTruckAudio, TrapMousetrapAudio,
              TrapPencilArrowAudio, TrapPencilStripAudio, TrapPendulumAudio, TrapSharkAudio,
              TrapStaplerAudio, TrapTanningBedAudio, TrapWoodchipperAudio>();
    types.Add<TrapData, TrapController>();
    types.Add<TrapFireCharacterHelper>();
    types.Add<TrapUtilityLiveTrigger, TrapTriggerHelper>();
}

}  // namespace klomb
