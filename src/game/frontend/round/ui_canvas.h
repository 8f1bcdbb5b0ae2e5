#pragma once

#include "game/core/boot_controller.h"
#include "game/model/character_instance.h"
#include "game/model/enums.h"

namespace klomb {

class Animator;
class CharacterMotor;
class EndgameToPregameTransition;
class HighScoreFloor;
class Pregame;
class Rect;
class Text;

/// Shows the panel that suits each phase of a round, and answers the buttons that lead to the next.
class UICanvas final : public BootController {
public:
    // The menu, the in-run panel and the tally each have an `Animator`.
    Ref<Object> pregamePanel;
    Ref<Object> gamePanel;
    Ref<Object> postgamePanel;
    Ref<Object> introPanel;
    bool DisableIntro = false;
    Ref<Animator> cameraAnimator;
    Ref<Text> HappyQuotesText;
    std::vector<std::string> HappyQuotes;
    Ref<Text> scoreText;
    Ref<Object> abilityButton;
    Ref<EndgameToPregameTransition> restartTransitionHook;
    Ref<HighScoreFloor> highScoreFloor;

    // The meters and the stick, and the places that they are moved to.
    std::vector<Ref<Object>> abilityMeterTrans;
    Ref<Object> joystickTrans;
    Ref<Rect> abilityIconLeftTrans;
    Ref<Rect> abilityIconRightTrans;
    Ref<Rect> jsLeftTrans;
    Ref<Rect> jsRightTrans;

    static void Describe(Schema<UICanvas>& schema);
    void Subscribe() override;

    void StartGameButtonPressed();
    void MysteryBoxButtonPressed();
    /// The countdown that follows a quick restart or a continue.
    void StartFromReset();

    void UpdateScore(float score);
    void ResetScore();
    void AbilityButtonPressed();
    void AbilityButtonReleased();
    void JumpButtonPressed();
    void LungeButtonPressed();
    void SlowButtonPressed();
    void SlowButtonReleased();

    void MenuButtonPressed();
    void QuickRestartButtonPressed();
    /// The replay's share-again button: the last uploaded replay goes to the share sheet again.
    void ReShareReplayButtonPressed();
    void BeginRestartTransition(ResetType type);
    /// For the moment when a transition hides the scene.
    void InitiateRoundRestart(ResetType type);

    /// The replay's buttons on the tally.
    void ShareReplayButtonPressed(std::string_view p_type);
    void CancelShareReplayButtonPressed();

private:
    void Load();
    void OnPlayerSet(Object& player);
    void OnControlStarted();
    void OnPlayerKilled();
    void OnPostscore();
    void OnRoundReset(ResetType type);
    void ResetCanStart() { _canStart = true; }
    void SetJoystickSide();
    void ShowHappyQuote();
    Sequence MenuReset();

    Ref<Pregame> _pregame;
    Ref<Animator> _pregameAnimator;
    Ref<Animator> _gameAnimator;
    Ref<Animator> _postgameAnimator;
    Ref<CharacterMotor> _motor;
    CharacterInstance::CharacterPower _currentAbility{};
    bool _isLoadingMenu = false;  ///< a transition is under way
    bool _canStart = true;
};

}  // namespace klomb
