#pragma once

#include "game/core/boot_controller.h"
#include "game/model/enums.h"

namespace klomb {

class Animator;
class Score;
class Text;
class UICanvas;

/// Offers, once a run, to go on from the last door: for gems, for a video, or free with one hat.
class ContinueRoundManager final : public BootController {
public:
    Ref<Object> continuePanel;
    Ref<Text> continuePanelFloorText;
    Ref<Text> continueGemsCostText;
    Ref<Object> continueGemsPanelMask;  ///< covers a price that cannot be paid
    Ref<Object> gemsIcon;
    Ref<Object> adButton;
    Ref<Animator> countdownAnimator;  ///< its clip declines the offer when it ends
    Ref<UICanvas> uiCanvas;

    static void Describe(Schema<ContinueRoundManager>& schema);
    void Subscribe() override;

    /// Whether this death gets the offer, which the answer uses up.
    bool CheckForContinuePrompt();
    void ActivateContinuePanel();
    void SetFloorToStart(int floor);

    // Each does nothing unless the offer is open, so it is settled only once.
    void ContinueGemsButtonPressed();
    void ContinueAdButtonPressed();
    void CancelContinueButtonPressed();

private:
    void Load();
    void OnNewFloorStarted(int floor);
    void OnRoundInitialized();
    void AdEndHook(bool rewarded, AdSource source);
    void OnApplyHatEffect(SpecialEffect effect) { _isFree = effect == SpecialEffect::FreeContinue; }
    bool IsOfferOpen() const { return continuePanel->IsSwitchedOn(); }
    int Price() const;
    bool CanPay() const;
    void Accept();
    void InitiateRoundContinue();

    Ref<Score> _score;
    int _floorToStart = 1;       ///< of the door passed last, or of the next round's first
    float _scoreToContinue = 0;  ///< metres at that door
    bool _didContinue = false;   ///< this run has had its offer
    bool _isFree = false;
};

}  // namespace klomb
