/*
 * Reads the back key once a frame and passes a press to the button that suits the current state.
 * Screens set that state by name through SetMenuState, or through SetBackKeyState when they have
 * only the scene. A second state remembers what lies under a reward screen, so that the back key
 * serves it again afterwards.
 */
#include "game/frontend/menus/android_back_button.h"

#include "engine/ui/button.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/scene_objects.h"
#include "platform/input.h"

namespace klomb {

using enum AndroidBackButton::MenuState;

// GoBack uses the current state's button directly, so a scene has to fill in the buttons of the
// states it sets.
void AndroidBackButton::Describe(Schema<AndroidBackButton>& schema) {
    schema.Field("settMainBackButton", &AndroidBackButton::settMainBackButton);
    schema.Field("settAboutBackButton", &AndroidBackButton::settAboutBackButton);
    schema.Field("mbMainBackButton", &AndroidBackButton::mbMainBackButton);
    schema.Field("missionsBackButton", &AndroidBackButton::missionsBackButton);
    schema.Field("hatBackButton", &AndroidBackButton::hatBackButton);
    schema.Field("endGameHomeButton", &AndroidBackButton::endGameHomeButton);
    schema.Field("continueNoButton", &AndroidBackButton::continueNoButton);
    schema.Field("bonusGemsButton", &AndroidBackButton::bonusGemsButton);
    schema.Field("rewardCloseButton", &AndroidBackButton::rewardCloseButton);
    schema.Field("statsBackButton", &AndroidBackButton::statsBackButton);
    schema.Field("leaderboardsBackButton", &AndroidBackButton::leaderboardsBackButton);
    schema.Method("SetMenuState", &AndroidBackButton::SetMenuState);
}

void AndroidBackButton::Update() {
    if (Service<Input>().State(Key::Back).pressed) GoBack();
}

void AndroidBackButton::SetMenuState(std::string_view state) {
    // The keys view string literals, which last as long as the program, so a static map may keep
    // them.
    static const std::map<std::string_view, MenuState> kStates{
        {"none", None},
        {"mainMenu", MainMenu},
        {"mbMain", MBSection},
        {"settMain", SettingsMain},
        {"settAbout", SettingsAbout},
        {"miss", Missions},
        {"charSelect", CharSelect},
        {"hatSelect", HatSelect},
        {"endGame", EndGameScreen},
        {"endGameWait", EndGameWaiting},
        {"cont", ContinuePrompt},
        {"bonGems", DoubleGemsPrompt},
        {"reward", RewardScreen},
        {"stats", Stats},
        {"boards", Leaderboards},
    };
    const auto named = kStates.find(state);
    if (named == kStates.end()) return;
    // A repeated "none" must not overwrite the saved screen. For example "endGame", "none",
    // "reward" saves EndGameScreen, and closing the reward returns to it.
    if (named->second == None && _currentMenuState != None) _savedRewardState = _currentMenuState;
    _currentMenuState = named->second;
}

void AndroidBackButton::GoBack() {
    switch (_currentMenuState) {
        // Leaving this screen confirms the character instead of pressing a button.
        case CharSelect: return Characters(GetScene()).CharacterConfirmed();
        case HatSelect: return hatBackButton->Click();
        case Missions: return missionsBackButton->Click();
        case MBSection: return mbMainBackButton->Click();
        case EndGameScreen: return endGameHomeButton->Click();
        case SettingsMain: return settMainBackButton->Click();
        case SettingsAbout: return settAboutBackButton->Click();
        case ContinuePrompt: return continueNoButton->Click();
        case DoubleGemsPrompt: return bonusGemsButton->Click();
        case Stats: return statsBackButton->Click();
        case Leaderboards: return leaderboardsBackButton->Click();
        case RewardScreen:
            rewardCloseButton->Click();
            // Restored after the click, so it wins over any state set while the click is handled.
            _currentMenuState = _savedRewardState;
            return;
        // The back key does nothing in None, MainMenu, EndGameWaiting and BonusBoxPrompt.
        default: return;
    }
}

void SetBackKeyState(const Scene& scene, std::string_view state) {
    // The scene must hold the input controller object with this component on it.
    scene.Find<AndroidBackButton>(objects::kInputController)->SetMenuState(state);
}

}  // namespace klomb
