/*
 * Adds this folder's components to the registry, leaving out the bases ClutterBehaviour and
 * EmployeeClutter. New clutter has to join one of these lists before content can name it.
 */
#include "game/game.h"
#include "game/level/clutter/clutter_behaviour.h"
#include "game/level/clutter/employee_clutter.h"
#include "game/level/clutter/employee_collision.h"
#include "game/level/clutter/employee_setup.h"
#include "game/level/clutter/office_clutter.h"

namespace klomb {

void RegisterClutter(Registry& types) {
    types.Add<EmployeeSetup, EmployeeCollision>();
    types.Add<ClutterEmployeeData, ClutterGenericNPCData, ClutterNPCData>();
    types.Add<ClutterWaterCoolerData, ClutterPartyBannerData, ClutterBalloonData, ClutterDeskData,
              ClutterGenericData, ClutterScreenHelper, ClutterCollisionInterceptor>();
}

}  // namespace klomb
