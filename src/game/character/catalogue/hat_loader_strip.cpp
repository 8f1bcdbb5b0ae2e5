// The hat strip of the selection screen.

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_icon_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/hat_select_icon.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/frontend/rewards/gems_controller.h"

namespace klomb {
namespace {

// A panel with an animator plays its way in and out, if it has those states.
void Show(Object& panel) {
    const Ref<Animator> anim = panel.Get<Animator>();
    if (panel.IsActive() && anim && anim->HasState("In")) anim->Play("In");
    panel.SetActive(true);
}

void Dismiss(Object& panel) {
    const Ref<Animator> anim = panel.Get<Animator>();
    if (panel.IsActive() && anim && anim->HasState("Out")) {
        // The panel stays active here, because switching it off at once would cut the animation
        // short.
        anim->Play("Out");
    } else {
        panel.SetActive(false);
    }
}

void Click(const Ref<Button>& button) {
    // A button left unset in the scene is skipped.
    if (button) button->Click();
}

}  // namespace

void HatLoader::HatSelectIn() {
    Show(*hatIconPanel);
    camAnimator->Play("CameraHatsIn");
    // Must be set before the click below. The icon may still be the one last tapped when the strip
    // was closed, and the click would then count as a second tap and take the hat off.
    _isLoadingMenu = true;
    _iconLoader->WarpScrollerToIcon(*_currentHat);
    HatIconClicked(*_currentHat);
}

void HatLoader::HatSelectOut() {
    camAnimator->Play("CameraHatsOut");
    _lightCont->CharacterSelectLightingUnlocked();
    // Without this, a locked hat that was being tried on would stay on the runner after the strip
    // closes.
    RevertPreview();
    Dismiss(*hatIconPanel);
}

void HatLoader::LoadMBButtonPressed() {
    // Comes before the clicks, which lead away from the strip.
    RevertPreview();
    Click(selectHatButton);
    Click(selectSkinButton);
    Click(mysteryBoxButton);
}

void HatLoader::RevertPreview() {
    // If the stored hat is A and locked B is being tried on, A is loaded again. A stored name that
    // is no hat gives null, which bares the head.
    if (!Store().GetHatIsUnlocked(*_currentHat)) LoadHat(GetCurrentEquippedHat());
}

void HatLoader::BuyHatGemsButtonPressed() {
    // The current hat is the one on show, as a tap loads even a locked hat.
    const bool affords = Gems().GetDoesHaveEnoughGems(*_currentHat);
    Show(*(affords ? confirmGemPurchasePanelYes : confirmGemPurchasePanelNo));
}

// The balance may have changed while the confirmation was up: it is tested again, so that the
// wallet never goes below zero.
void HatLoader::UnlockHatGems() {
    Dismiss(*confirmGemPurchasePanelYes);
    // A hat that has been unlocked in the meantime is not paid for again.
    if (Store().GetHatIsUnlocked(*_currentHat)) return;
    if (!Gems().GetDoesHaveEnoughGems(*_currentHat)) {
        Show(*confirmGemPurchasePanelNo);
        return;
    }
    // Spending is sent as a negative collection: a cost of 50 fires -50. The payment goes out
    // before the hat is asked for.
    Events::GEMS_COLLECTED.FireEvent(-Gems().GetHatGemsCost(*_currentHat), gem_source::kSpending);
    UnlockHatCheck(*_currentHat);
}

void HatLoader::HatIconClicked(const HatInstance& hat) {
    const Ref<HatSelectIcon> icon = _iconLoader->GetHatIconFromInstance(hat);
    // A hat without an icon passes null, which merely hides the rarity panel.
    HatIconClicked(icon ? icon->Owner().Get<Rect>() : nullptr);
}

void HatLoader::HatIconClicked(const Ref<Rect>& icon) {
    if (!icon) {
        rarityPanel->SetActive(false);
        return;
    }
    // The old icon loses its mark in every case; the branch for wearing a hat sets the mark again
    // on the icon just tapped.
    if (_previousClickedIcon)
        _previousClickedIcon->Owner().Get<HatSelectIcon>()->SetIconIsActive(false);

    const bool isSecondTap = icon == _previousClickedIcon && !_isLoadingMenu;
    if (isSecondTap || icon->Owner().Get<HatSelectIcon>()->GetIsNullHat()) {
        // Forgotten so that a third tap on the same icon counts as a first one and puts the hat
        // back on.
        _previousClickedIcon = nullptr;
        PlaySound("skinRolloverLocked");
        // The no-hat entry is passed rather than null, so that going bareheaded can be stored like
        // any other choice.
        LoadHat(GetNoHat());
        SetHatUIData(GetNoHat());
        rarityPanel->SetActive(false);
        mainHatNameText->color = titleTextNoHatColor;
    } else if (const Ref<HatInstance> hat = GetHatFromRefName(icon->Owner().name)) {
        rarityPanel->SetActive(true);
        PlaySound("skinRollover");
        _previousClickedIcon = icon;
        icon->Owner().Get<HatSelectIcon>()->SetIconIsActive(true);
        LoadHat(hat);
        SetHatUIData(*hat);
        mainHatNameText->color = titleTextYesHatColor;
    }
    // Cleared after either branch, so only the click made by HatSelectIn is exempt from the
    // second-tap rule.
    _isLoadingMenu = false;
}

void HatLoader::SetHatUIData(const HatInstance& hat) {
    hatUIPanel->SetActive(true);
    const std::string price = std::to_string(Gems().GetHatGemsCost(hat));
    for (const Ref<Text>& text : hatNameTexts) text->text = hat.displayName;
    for (const Ref<Text>& text : hatGemsCostTexts) text->text = price;
    SetRarity(hat);
    SetUnlock(hat);
    effectPanel->SetActive(hat.hatEffect != SpecialEffect::None);
    // The effect texts keep their old contents, which do not show because their panel has just
    // been hidden.
    if (hat.hatEffect == SpecialEffect::None) return;
    hatSpecialEffectDescText->text = hat.effectString;
    hatSpecialEffectTitleText->text = hat.effectTitle;
}

void HatLoader::SetRarity(const HatInstance& hat) {
    // For a rarity without a mark, the icon and text stay as they were.
    if (const auto mark = Tuning().RarityMark(static_cast<int>(hat.rarity))) {
        std::tie(hatRarityIcon->sprite, hatRarityText->text) = *mark;
    }
}

void HatLoader::SetUnlock(const HatInstance& hat) {
    // All four are closed first, so at most one lock panel is open whichever hat was shown before.
    for (const Ref<Object>& panel :
         {unlockGemsPanel, unlockMBPanel, unlockMissionPanel, unlockSkinPanel}) {
        panel->SetActive(false);
    }
    const bool isUnlocked = Store().GetHatIsUnlocked(hat);
    confirmHatButton->SetActive(isUnlocked);
    // An owned hat needs no lock panel, only the confirm button and the normal lighting.
    if (isUnlocked) {
        _lightCont->CharacterSelectLightingUnlocked();
        return;
    }
    _lightCont->CharacterSelectLightingLocked();
    using enum HatInstance::UnlockOptions;
    switch (hat.unlockOptions) {
        case GemsAndMB: return unlockGemsPanel->SetActive(true);
        case MysteryBoxOnly: return unlockMBPanel->SetActive(true);
        case MissionOnly: return unlockMissionPanel->SetActive(true);
        case SkinOnly:
            if (const auto owner = Skins().GetSkinFromRefName(hat.characterUnlockRefName)) {
                hatSkinUnlockedText->text = owner->displayName;
            }
            return unlockSkinPanel->SetActive(true);
    }
}

}  // namespace klomb
