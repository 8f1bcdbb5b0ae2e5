#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Button;

/// Lets the back key press the button that closes whatever screen is open.
class AndroidBackButton final : public Component {
public:
    enum class MenuState {
        None,
        MainMenu,
        CharSelect,
        HatSelect,
        Missions,
        MBSection,
        RewardScreen,
        EndGameWaiting,
        EndGameScreen,
        SettingsMain,
        SettingsAbout,
        ContinuePrompt,
        DoubleGemsPrompt,
        BonusBoxPrompt,
        Stats,
        Leaderboards,
    };

    Ref<Button> settMainBackButton;
    Ref<Button> settAboutBackButton;
    Ref<Button> mbMainBackButton;
    Ref<Button> missionsBackButton;
    Ref<Button> hatBackButton;
    Ref<Button> endGameHomeButton;
    Ref<Button> continueNoButton;
    Ref<Button> bonusGemsButton;
    Ref<Button> rewardCloseButton;
    Ref<Button> statsBackButton;
    Ref<Button> leaderboardsBackButton;

    static void Describe(Schema<AndroidBackButton>& schema);
    void Update() override;

    /// Screens name themselves here as they open. "none" also remembers the screen that a reward
    /// returns to; a name that is not known changes nothing.
    void SetMenuState(std::string_view state);
    void GoBack();
    MenuState GetMenuState() const { return _currentMenuState; }
    /// The screen that the reward screen covers.
    MenuState GetSavedRewardState() const { return _savedRewardState; }
    /// The reward screen has closed by its own button: the back key serves that screen again.
    void ReturnFromReward() { _currentMenuState = _savedRewardState; }

private:
    MenuState _currentMenuState = MenuState::None;
    MenuState _savedRewardState = MenuState::None;
};

/// `SetMenuState` on the scene's `AndroidBackButton`.
void SetBackKeyState(const Scene& scene, std::string_view state);

}  // namespace klomb
