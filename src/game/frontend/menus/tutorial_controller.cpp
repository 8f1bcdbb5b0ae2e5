/*
 * Opens two one-time tutorials on the return to the main menu. The menu event leads to
 * OnMenuReturn, whose two checks share _isShowingTutorial, so the first to open a panel holds the
 * other back. Closing a panel clears that flag and runs the checks again.
 */
#include "game/frontend/menus/tutorial_controller.h"

#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/frontend/missions/mission_controller.h"

namespace klomb {

void TutorialController::Describe(Schema<TutorialController>& schema) {
    schema.Field("doTestTutorials", &TutorialController::doTestTutorials);
    schema.Required("missionsTutorialPanel", &TutorialController::missionsTutorialPanel);
    schema.Required("mysteryBoxTutorialPanel", &TutorialController::mysteryBoxTutorialPanel);
    schema.Field("mysteryBoxTutorialPanelMask", &TutorialController::mysteryBoxTutorialPanelMask);
    schema.Method("OnMenuReturn", &TutorialController::OnMenuReturn);
    schema.Method("OnMenuReturnAfter", &TutorialController::OnMenuReturnAfter);
    schema.Method("OnTutorialFinished", &TutorialController::OnTutorialFinished);
}

void TutorialController::OnEnable() {
    Listen(Events::MAIN_MENU_RETURN, this, &TutorialController::OnMenuReturn);
}

void TutorialController::Start() {
    if (!doTestTutorials) return;
    // Both flags are cleared in the store itself, so with the test switch on, each start offers
    // the tutorials anew.
    Store().SaveTutorialMissionsPrompted(false);
    Store().SaveTutorialMysteryBoxPrompted(false);
}

void TutorialController::OnMenuReturn() {
    // With a mission and a box both waiting, the missions panel opens now and the box panel once
    // that one is closed.
    CheckMissions();
    CheckMysteryBoxes();
}

void TutorialController::OnTutorialFinished() {
    if (!_isShowingTutorial) return;
    // Must be cleared before the checks run, or both would return at once.
    _isShowingTutorial = false;
    OnMenuReturn();
}

void TutorialController::CheckMissions() {
    if (Store().GetTutorialMissionPrompted() || _isShowingTutorial) return;
    if (Missions(GetScene())->GetNumberOfMissionsAwaitingCollection() < 1) return;
    PlaySound("menuTutorial");
    Store().SaveTutorialMissionsPrompted(true);
    missionsTutorialPanel->SetActive(true);
    _isShowingTutorial = true;
}

void TutorialController::CheckMysteryBoxes() {
    if (Store().GetTutorialMBPrompted() || _isShowingTutorial) return;
    if (Store().GetCurrentMysteryBoxes() < 1) return;
    PlaySound("menuTutorial");
    Store().SaveTutorialMysteryBoxPrompted(true);
    mysteryBoxTutorialPanel->SetActive(true);
    // The mask is an optional field of the schema, unlike the panel, hence the test.
    if (mysteryBoxTutorialPanelMask) mysteryBoxTutorialPanelMask->SetActive(true);
    _isShowingTutorial = true;
}

}  // namespace klomb
