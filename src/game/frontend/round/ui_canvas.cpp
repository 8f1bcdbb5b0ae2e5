/*
 * Switches panels, camera and controls between menu, run and game over, and turns button presses
 * into events. Load has to come first, as it finds Pregame and the animators that the rest uses. A
 * start, from the menu or from a reset, begins Pregame's timer and fires ROUND_INITIALIZED.
 * CONTROL_STARTED then shows the game panel, PLAYER_KILLED takes the controls away and
 * POSTSCORE_BEGIN brings up the results. Menu and restart buttons only begin a transition; the
 * reset itself happens when InitiateRoundRestart fires ROUND_RESET.
 */
#include "game/frontend/round/ui_canvas.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/round/endgame_to_pregame_transition.h"
#include "game/frontend/round/high_score_floor.h"
#include "game/frontend/round/pregame.h"
#include "game/online/cloud_controller.h"
#include "game/online/gif_controller.h"

namespace klomb {

namespace {

using Power = CharacterInstance::CharacterPower;

// Switches the stick's parent and not the stick itself. A stick without a parent is left as it is.
void ShowStick(bool shown) {
    if (Object* holder = Tuning().joystick->Parent()) holder->SetActive(shown);
}

}  // namespace

void UICanvas::Describe(Schema<UICanvas>& schema) {
    schema.Required("pregamePanel", &UICanvas::pregamePanel);
    schema.Required("gamePanel", &UICanvas::gamePanel);
    schema.Required("postgamePanel", &UICanvas::postgamePanel);
    schema.Required("introPanel", &UICanvas::introPanel);
    schema.Field("DisableIntro", &UICanvas::DisableIntro);
    schema.Required("cameraAnimator", &UICanvas::cameraAnimator);
    schema.Field("HappyQuotesText", &UICanvas::HappyQuotesText);
    schema.Field("HappyQuotes", &UICanvas::HappyQuotes);
    schema.Required("scoreText", &UICanvas::scoreText);
    schema.Required("abilityButton", &UICanvas::abilityButton);
    schema.Required("restartTransitionHook", &UICanvas::restartTransitionHook);
    schema.Required("highScoreFloor", &UICanvas::highScoreFloor);
    schema.Field("abilityMeterTrans", &UICanvas::abilityMeterTrans);
    schema.Required("joystickTrans", &UICanvas::joystickTrans);
    schema.Required("abilityIconLeftTrans", &UICanvas::abilityIconLeftTrans);
    schema.Required("abilityIconRightTrans", &UICanvas::abilityIconRightTrans);
    schema.Required("jsLeftTrans", &UICanvas::jsLeftTrans);
    schema.Required("jsRightTrans", &UICanvas::jsRightTrans);
    schema.Method("StartGameButtonPressed", &UICanvas::StartGameButtonPressed);
    schema.Method("MysteryBoxButtonPressed", &UICanvas::MysteryBoxButtonPressed);
    schema.Method("AbilityButtonPressed", &UICanvas::AbilityButtonPressed);
    schema.Method("AbilityButtonReleased", &UICanvas::AbilityButtonReleased);
    schema.Method("JumpButtonPressed", &UICanvas::JumpButtonPressed);
    schema.Method("LungeButtonPressed", &UICanvas::LungeButtonPressed);
    schema.Method("SlowButtonPressed", &UICanvas::SlowButtonPressed);
    schema.Method("SlowButtonReleased", &UICanvas::SlowButtonReleased);
    schema.Method("MenuButtonPressed", &UICanvas::MenuButtonPressed);
    schema.Method("QuickRestartButtonPressed", &UICanvas::QuickRestartButtonPressed);
    schema.Method("ReShareReplayButtonPressed", &UICanvas::ReShareReplayButtonPressed);
    schema.Method("ResetCanStart", &UICanvas::ResetCanStart);
    schema.Method("ShareReplayButtonPressed", &UICanvas::ShareReplayButtonPressed);
    schema.Method("CancelShareReplayButtonPressed", &UICanvas::CancelShareReplayButtonPressed);
}

void UICanvas::Subscribe() {
    Listen(Events::LOAD_COMPLETE_START_GAME, this, &UICanvas::Load);
    Listen(Events::PLAYER_SET, this, &UICanvas::OnPlayerSet);
    Listen(Events::CONTROL_STARTED, this, &UICanvas::OnControlStarted);
    Listen(Events::PLAYER_KILLED, this, &UICanvas::OnPlayerKilled);
    Listen(Events::POSTSCORE_BEGIN, this, &UICanvas::OnPostscore);
    Listen(Events::ROUND_RESET, this, &UICanvas::OnRoundReset);
}

void UICanvas::Load() {
    // Pregame is looked up under the same name as Postgame is in Score, so both belong to the
    // loader object.
    _pregame = GetScene().Find<Pregame>(objects::kLoader);
    _pregameAnimator = pregamePanel->Get<Animator>();
    _gameAnimator = gamePanel->Get<Animator>();
    _postgameAnimator = postgamePanel->Get<Animator>();
    introPanel->SetActive(!DisableIntro);
    if (DisableIntro) _pregameAnimator->SetTrigger("Quickstart");
    ShowHappyQuote();
    PlaySound("intro");
}

void UICanvas::OnPlayerSet(Object& player) {
    _motor = player.Get<CharacterMotor>();
    // Read once for each PLAYER_SET, so the ability button follows a change of character only from
    // the next such event on.
    _currentAbility = Characters(GetScene()).GetCurrentAbility();
}

void UICanvas::StartGameButtonPressed() {
    // Ignores a second press within half a second. A double tap would otherwise spawn the
    // countdown's objects twice and fire ROUND_INITIALIZED twice.
    if (!_canStart) return;
    highScoreFloor->Enable();
    _pregameAnimator->Play("Out");
    cameraAnimator->Play("Game Start");
    _pregame->StartPregameTimer();
    _canStart = false;
    // The delay runs by the name registered in Describe. Until it is over, _canStart stays false.
    CallAfter("ResetCanStart", 0.5f);
    // The saved control settings are read at each start by button, so a change made in the menu
    // counts for the coming run.
    SetJoystickSide();
    PlaySound("startSFX");
    Events::ROUND_INITIALIZED.FireEvent();
}

void UICanvas::MysteryBoxButtonPressed() {
    cameraAnimator->SetTrigger("GiftIn");
    _pregameAnimator->Play("Out");
}

// The start that does without the menu: no panel to play out, no start sound and no layout of the
// stick. It doesn't check _canStart either, so the caller has to call it just once for each start.
void UICanvas::StartFromReset() {
    cameraAnimator->Play("Started");
    _pregame->StartPregameTimer();
    Events::ROUND_INITIALIZED.FireEvent();
}

void UICanvas::SetJoystickSide() {
    // Their panel is hidden, so they may never have been laid out.
    abilityIconLeftTrans->LayOutNow();
    const auto moveMeters = [this](const Rect& place) {
        for (const Ref<Object>& meter : abilityMeterTrans)
            meter->SetPosition(place.Owner().Position());
    };
    // Tilt needs no stick, so only the meters move, to the left. Otherwise stick and meters take
    // opposite sides: a stick on the left sends the meters to the right, and the reverse.
    if (Store().GetCurrentControlMode() == SaveDataController::kTiltControl) {
        moveMeters(*abilityIconLeftTrans);
    } else if (Store().GetCurrentJoystickSide() == SaveDataController::kStickLeft) {
        joystickTrans->SetPosition(jsLeftTrans->Owner().Position());
        moveMeters(*abilityIconRightTrans);
    } else if (Store().GetCurrentJoystickSide() == SaveDataController::kStickRight) {
        joystickTrans->SetPosition(jsRightTrans->Owner().Position());
        moveMeters(*abilityIconLeftTrans);
    }
}

void UICanvas::ShowHappyQuote() {
    // The text is touched only if there are quotes, so a scene without quotes may leave it unset,
    // but one that lists quotes has to set it.
    if (!HappyQuotes.empty()) HappyQuotesText->text = Rng().Pick(HappyQuotes);
}

void UICanvas::OnControlStarted() {
    ShowHappyQuote();
    gamePanel->SetActive(true);
    _gameAnimator->Play("In");
    // The score text was hidden by the last reset, and the ability button and the stick by the
    // last death. All three come back here, the stick only if it is the chosen control.
    scoreText->Owner().SetActive(true);
    abilityButton->SetActive(true);
    ShowStick(Store().GetCurrentControlMode() == SaveDataController::kStickControl);
}

void UICanvas::UpdateScore(float score) {
    scoreText->text = FormatFixed(std::max(score, 0.0f), 2);
}

void UICanvas::ResetScore() {
    scoreText->text.assign(1, '0');  // not from a literal, which GCC 12 warns of here for nothing
}

void UICanvas::AbilityButtonPressed() {
    // Rich has no action on a press, so the button does nothing for it.
    switch (_currentAbility) {
        case Power::Walk: return SlowButtonPressed();
        case Power::Jump: return JumpButtonPressed();
        case Power::Lunge: return LungeButtonPressed();
        case Power::Rich: return;
    }
}

void UICanvas::AbilityButtonReleased() {
    // Walk lasts as long as the button is held and needs its end announced. Jump and Lunge are
    // triggered by the press alone.
    if (_currentAbility == Power::Walk) SlowButtonReleased();
}

void UICanvas::JumpButtonPressed() {
    // The motor is unset until PLAYER_SET, so a press before then is dropped, as is one after
    // death.
    if (_motor && _motor->GetCurrentCharacterState() != CharacterMotor::CharacterState::Dead) {
        Events::JUMP_BEGIN.FireEvent();
    }
}

void UICanvas::LungeButtonPressed() {
    Events::LUNGE_BEGIN.FireEvent();
}

void UICanvas::SlowButtonPressed() {
    if (_motor) Events::WALK_BEGIN.FireEvent();
}

void UICanvas::SlowButtonReleased() {
    if (_motor) Events::WALK_END.FireEvent();
}

void UICanvas::OnPlayerKilled() {
    // OnControlStarted shows both again, so they stay away through the results and the next
    // countdown.
    abilityButton->SetActive(false);
    ShowStick(false);
}

void UICanvas::OnPostscore() {
    PlaySound("gameOver");
    postgamePanel->SetActive(true);
    _gameAnimator->Play("Main UI Out");
    _postgameAnimator->Play("In");
}

void UICanvas::MenuButtonPressed() {
    // The flag is set by the first press and cleared by ROUND_RESET. In between, neither this
    // button nor the quick restart can begin a second transition on top of the first.
    if (!_isLoadingMenu) BeginRestartTransition(ResetType::Menu);
}

void UICanvas::QuickRestartButtonPressed() {
    if (!_isLoadingMenu) BeginRestartTransition(ResetType::QuickRestart);
}

void UICanvas::ReShareReplayButtonPressed() {
    // Without a cloud controller the press does nothing.
    if (CloudController* cloud = Cloud()) cloud->ReShareURL();
}

// ROUND_RESET is not fired here. It follows when a hook such as FadePanelAnimationHook calls
// InitiateRoundRestart.
void UICanvas::BeginRestartTransition(ResetType type) {
    _isLoadingMenu = true;
    restartTransitionHook->StartResetProcess(type);
    if (type == ResetType::Menu) StartSequence(MenuReset());
}

Sequence UICanvas::MenuReset() {
    // This second has to be over before ROUND_RESET fires. Pregame reads the flag from BackToMenu
    // while it handles that event, and a flag set later would bring the menu's objects only at the
    // following reset.
    co_await Seconds(1);
    _pregame->BackToMenu();
    gamePanel->SetActive(false);
}

// Listeners that take the type can tell a menu return, a quick restart and a continued round
// apart; Score and Pregame treat all of them alike.
void UICanvas::InitiateRoundRestart(ResetType type) {
    Events::ROUND_RESET.FireEvent(type);
}

void UICanvas::OnRoundReset(ResetType type) {
    _isLoadingMenu = false;
    scoreText->Owner().SetActive(false);
    // A continued round stops here, so the results panel and the high score floor are left as they
    // are. The score text, hidden above, returns with CONTROL_STARTED.
    if (type == ResetType::ContinueRound) return;
    // A quick restart leaves out this animation, so the menu does not slide in between two runs.
    if (type == ResetType::Menu) _pregameAnimator->Play("In");
    postgamePanel->SetActive(false);
    highScoreFloor->Enable();
}

void UICanvas::ShareReplayButtonPressed(std::string_view p_type) {
    // The recorder may be absent, and then sharing and cancelling both do nothing.
    if (GIFController* recorder = GIFController::Instance().Get()) recorder->ShareGIF(p_type);
}

void UICanvas::CancelShareReplayButtonPressed() {
    if (GIFController* recorder = GIFController::Instance().Get()) recorder->CancelUpload();
}

}  // namespace klomb
