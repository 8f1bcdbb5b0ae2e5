#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"
#include "game/model/enums.h"

// The small links from clips and widgets to the round flow.

namespace klomb {

class ContinueRoundManager;
class Image;
class UICanvas;

/// In the intro scene, which it leaves for the game scene.
class Intro final : public Component {
public:
    static void Describe(Schema<Intro>& schema);
    void StartGame() { GetScene().LoadScene(1); }
};

/// Makes its widget the start button.
class StartGameButtonHook final : public Component, public PointerListener {
public:
    void OnClick(const PointerEvent&) override;
};

/// Keeps the pointer off the widgets from the countdown until the player has control.
class UIBlocker final : public Component {
public:
    Ref<Image> blockerPanel;

    static void Describe(Schema<UIBlocker>& schema);
    void OnEnable() override;

private:
    void OnRoundInitialized();
    void OnControlStarted();
};

class FadePanelAnimationHook final : public Component {
public:
    Ref<UICanvas> canvas;
    ResetType resetType = ResetType::Menu;

    static void Describe(Schema<FadePanelAnimationHook>& schema);
    void LoadHook();
};

class DisableAfterAnimationHook final : public Component {
public:
    static void Describe(Schema<DisableAfterAnimationHook>& schema);
    void DiasbleGameObject() { Owner().SetActive(false); }
};

class GameOverPanelAnimationHook final : public Component {
public:
    static void Describe(Schema<GameOverPanelAnimationHook>& schema);
    void StartScoreRoll();
};

class ContinueCountdownHook final : public Component {
public:
    Ref<ContinueRoundManager> contMan;

    static void Describe(Schema<ContinueCountdownHook>& schema);
    void CountdownContinueOver();
};

}  // namespace klomb
