/*
 * Keeps track of the current character, puts it into the scene as the runner and asks for unlocks.
 * SetSkins takes the library and the stored choice, and the other methods work from the
 * `_characterLibrary` and `_currentSkin` it sets. SpawnCharacterSkinModel replaces the runner and
 * keeps references to the new one's parts, which SwitchVariant and the hat methods then use, so a
 * spawn has to come before them. Choices go straight to the store, while an unlock is only
 * requested here, through a GIVE_REWARD event.
 */
#include "game/character/catalogue/character_loader.h"

#include "base/log.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/catalogue/variant_switcher.h"
#include "game/character/runner/ability_controllers.h"
#include "game/character/runner/character_motor.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_model_rotator.h"
#include "game/character/selection/snap_scroll_list.h"
#include "game/core/audio_player.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/character_fatalities.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/frontend/round/rank_controller.h"
#include "game/model/ref_name.h"
#include "platform/input.h"

namespace klomb {
namespace {

// Asks the store and not the two lock lists, so SetSkins can use it before SetSkinsLockLists has
// filled them.
bool IsUnlocked(const Ref<CharacterInstance>& skin) {
    return Store().GetSkinIsUnlocked(*skin);
}

}  // namespace

CharacterLoader& Characters(const Scene& scene) {
    return *scene.Find<CharacterLoader>(objects::kCharacterLoader);
}

// Members bound with Field may be left empty, and the code tests them before use. Those bound with
// Required are used without a test.
void CharacterLoader::Describe(Schema<CharacterLoader>& schema) {
    schema.Required("respawnPoint", &CharacterLoader::respawnPoint);
    schema.Required("audioPlayer", &CharacterLoader::audioPlayer);
    schema.Required("hatButton", &CharacterLoader::hatButton);
    schema.Field("rewardPanel", &CharacterLoader::rewardPanel);
    schema.Required("bundlePanelParent", &CharacterLoader::bundlePanelParent);
    schema.Field("confirmGemPurchasePanelYes", &CharacterLoader::confirmGemPurchasePanelYes);
    schema.Field("confirmGemPurchasePanelNo", &CharacterLoader::confirmGemPurchasePanelNo);
    schema.Required("_modelRotator", &CharacterLoader::_modelRotator);
    DescribeScreen(schema);
    schema.Method("UnlockSkinGemsButtonPressed", &CharacterLoader::UnlockSkinGemsButtonPressed);
    schema.Method("UnlockSkinGems", &CharacterLoader::UnlockSkinGems);
    schema.Method("UnlockBundleCheck", &CharacterLoader::UnlockBundleCheck);
    schema.Method("SetVariant", &CharacterLoader::SetVariant);
    schema.Method("NormalVariantToggled", &CharacterLoader::NormalVariantToggled);
    schema.Method("SilverVariantToggled", &CharacterLoader::SilverVariantToggled);
    schema.Method("GoldVariantToggled", &CharacterLoader::GoldVariantToggled);
}

void CharacterLoader::Subscribe() {
    Listen(Events::LOAD_0_PREFS, this, &CharacterLoader::Load);
    // Only sets a flag that SetSkins reads, so it has an effect only if it arrives before SetSkins
    // runs.
    Listen(Events::DATA_LOADED_FIRSTBOOT, this, &CharacterLoader::OnFirstBoot);
    Listen(Events::LOAD_COMPLETE_START_GAME, this, &CharacterLoader::ReloadSavedSkin);
    Listen(Events::ROUND_RESET, this, &CharacterLoader::ReloadSavedSkin);
    Listen(Events::CHARACTER_UNLOCKED, this, &CharacterLoader::OnCharacterUnlocked);
    Listen(Events::BUNDLE_UNLOCKED, this, &CharacterLoader::OnBundleUnlocked);
    Listen(SnapScrollList::OnSnapScrollItemPinged, this, &CharacterLoader::OnCharIconPinged);
    Listen(SnapScrollList::OnSnapScrollItemSelected, this, &CharacterLoader::OnCharIconSelected);
    Listen(SnapScrollList::OnSnapScrollItemConfirmed, this, &CharacterLoader::OnCharIconConfirmed);
    Listen(SnapScrollList::OnSnapScrollItemClicked, this, &CharacterLoader::OnCharIconClicked);
}

// A developer's key: shows the library's test character in the carousel.
void CharacterLoader::Update() {
    if (!Service<Input>().State(Key::Develop).pressed) return;
    if (_characterLibrary->testAddChar) AddCharacterToList(*_characterLibrary->testAddChar);
}

// Needs the library and the current skin, so SetSkins must have run. It must itself run before
// ReloadSavedSkin, because the badge reads the rank controller found here.
void CharacterLoader::Load() {
    _rankController = GetScene().Find<RankController>(objects::kScoreController);
    _lighting = GetScene().Find<LightingController>(objects::kLighting);
    Icons().Load(*this, _characterLibrary->characterList, _characterLibrary->bundleList,
                 *_currentSkin);
    Icons().SortCharacterIcons();
}

// The first boot step: it sets `_characterLibrary`, which the later steps and the lookups use
// without a test.
void CharacterLoader::SetSkins() {
    _characterLibrary = GetScene().Find<CharacterLibrary>(objects::kCharacterLibrary);
    _characterLibrary->SaveSkinOrder();
    // A bundle goes once all its characters are unlocked: with two of three unlocked it stays. An
    // empty bundle goes too, since all_of is true for an empty range. The erasure is in the
    // library's own list, so later lookups no longer find the bundle.
    std::erase_if(_characterLibrary->bundleList, [](const auto& bundle) {
        return std::ranges::all_of(bundle->bundledCharacters, IsUnlocked);
    });

    for (const Ref<CharacterInstance>& skin : _characterLibrary->characterList) {
        // The first boot stores the default hat of each character that has one. Later boots do so
        // only for locked characters, so a hat the player chose for an unlocked one is not
        // overwritten.
        if (skin->defaultHat && (_isFirstBoot || !IsUnlocked(skin))) {
            Store().SaveSkinEquippedHat(*skin, skin->defaultHat->refName);
        }
        MysteryBoxes(GetScene()).ReportCharacterMBOdds(*skin, skin->GetOriginalOrderIndex());
    }
    // Starts from the last playable character, not the last one looked at, which may have been
    // locked.
    _currentSkin = GetPlayableSkin();
    Hats().SetHats(*_currentSkin, *this);
}

// Changes the store only. The two lock lists keep their old contents until SetSkinsLockLists runs.
void CharacterLoader::RelockSkins() {
    for (const Ref<CharacterInstance>& skin : _characterLibrary->characterList) {
        if (!skin->isUnlockedByDefault) Store().LockSkin(*skin);
        // Written for every character, also those that stay unlocked. Without a default hat,
        // kNoRefName replaces whatever was stored, whereas SetSkins skips such a character.
        Store().SaveSkinEquippedHat(*skin,
                                    skin->defaultHat ? skin->defaultHat->refName : kNoRefName);
    }
}

void CharacterLoader::SetSkinsLockLists() {
    // Both lists are emptied first, so a repeated call adds no duplicates. Each character then
    // lands in exactly one of them, in library order.
    _unlockedSkinList = _lockedSkinList = {};
    for (const Ref<CharacterInstance>& skin : _characterLibrary->characterList) {
        (IsUnlocked(skin) ? _unlockedSkinList : _lockedSkinList).push_back(skin);
    }
}

// The result is null after the warning, so callers must test it. The two messages tell the "no
// name" value apart from a name that is not in the library.
Ref<CharacterInstance> CharacterLoader::GetSkinFromRefName(std::string_view refName) const {
    auto skin = FindByRefName(_characterLibrary->characterList, refName);
    if (skin) return skin;
    LogWarning(refName == kNoRefName ? "Skin ref name not valid!"
                                     : "Could not retrieve skin with ref name!");
    return nullptr;
}

// A bundle that SetSkins has dropped counts as not found here, and gives a warning and null.
Ref<CharacterBundleInstance> CharacterLoader::GetBundleFromRefName(std::string_view refName) const {
    auto bundle = FindByRefName(_characterLibrary->bundleList, refName);
    if (bundle) return bundle;
    LogWarning(refName == kNoRefName ? "Bundle ref name not valid!"
                                     : "Could not retrieve bundle with ref name!");
    return nullptr;
}

// The index counts from 0 in library order. A negative or too large one makes at() throw instead
// of reading past the end.
CharacterInstance& CharacterLoader::GetCharacterFromIndex(int index) const {
    return *_characterLibrary->characterList.at(index);
}

// Searches directly, because GetSkinFromRefName would log a warning in the ordinary case that no
// run has been scored yet.
Ref<CharacterInstance> CharacterLoader::GetHighScoreSkin() const {
    return FindByRefName(_characterLibrary->characterList, Store().GetSkinRefWithHighScore());
}

CharacterInstance& CharacterLoader::GetRandomSkin() const {
    return *Rng().Pick(_characterLibrary->characterList);
}

// Goes by the unlocked list as last built. Unlocked characters with totals of 0, 12.5 and 300 give
// 2, and a locked character is left out whatever its score.
int CharacterLoader::GetUniqueCharactersPlayed() const {
    return std::ranges::count_if(_unlockedSkinList, [](const auto& skin) {
        return Store().GetScoreSkinCumulative(*skin) > 0;
    });
}

// The spawn comes first because SwitchVariant works on the new runner's switcher. The variant is
// read from the store, as the new model has not been given one yet.
void CharacterLoader::ReloadSavedSkin() {
    SpawnCharacterSkinModel(*_currentSkin);
    LoadCharacterSelectUI(*_currentSkin);
    SwitchVariant(Store().GetSkinEquippedVariant(*_currentSkin));
}

// The new runner is built and fitted out while the old one still exists; SaveSelectedSkin destroys
// the old one at the end of the handover.
void CharacterLoader::SpawnCharacterSkinModel(CharacterInstance& character) {
    Object& runner = GetScene().Spawn(character.spawnPrefab, respawnPoint->Position());
    runner.SetLocalEulerAngles({0, 180, 0});  // facing the camera
    _currentVariantSwitcher = runner.GetBelow<VariantSwitcher>();
    // Set before SaveSelectedSkin fires PLAYER_SET, so that a listener asking for the current
    // motor gets the new runner's.
    _currentMotor = runner.Get<CharacterMotor>();
    _currentFatalities = runner.Get<CharacterFatalities>();
    _currentFatalities->SetCharacter(character);
    AbilityController::AddTo(*_currentMotor, character.ability);
    // Has to precede SaveSelectedSkin, which stores and announces `_currentSkin` and takes only
    // the runner as an argument.
    _currentSkin = character;
    SaveSelectedSkin(runner);

    // Asked afresh from the store, since `_currentSkinIsUnlocked` is the caller's business and is
    // not updated here.
    const bool unlocked = Store().GetSkinIsUnlocked(character);
    hatButton->SetActive(unlocked);
    SetCanRotate(unlocked);
    // The hat is loaded again for the new runner before SaveCurrentEquippedHat, which passes the
    // hat's object on to the new runner's fatalities.
    Hats().LoadHat(Hats().GetCurrentEquippedHat());
    SaveCurrentEquippedHat();
}

// Does not compare with `_currentVariant`: after a spawn the new model must be switched even if
// the number is the same as before. A number outside the three leaves the model alone, but is
// still stored.
void CharacterLoader::SwitchVariant(int variant) {
    _currentVariant = variant;
    VariantSwitcher& switcher = *_currentVariantSwitcher;
    if (variant == CharacterInstance::kNormalVariant) switcher.SwitchToDefaultVariant();
    if (variant == CharacterInstance::kSilverVariant) switcher.SwitchToSilverVariant();
    if (variant == CharacterInstance::kGoldVariant) switcher.SwitchToGoldVariant();
    Store().SaveSkinEquippedVariant(*_currentSkin, variant);
    SetSkinIconToVariant(variant, *_currentSkin);
    SetVariantToggleState(variant);
}

void CharacterLoader::SetVariant(int variantIndex) {
    // Pressing the toggle of the variant already worn does nothing, so neither the model nor the
    // store is touched.
    if (variantIndex != _currentVariant) SwitchVariant(variantIndex);
}

// The argument is only used for the store. The effect and the rag-doll take the hat from the hat
// loader, so the loader must already have this hat as its current one.
void CharacterLoader::SetEquippedHat(const HatInstance& hat) {
    Store().SaveSkinEquippedHat(*_currentSkin, hat.refName);
    SaveCurrentEquippedHat();
}

void CharacterLoader::SaveCurrentEquippedHat() {
    const Ref<HatInstance> hat = Hats().GetCurrentEquippedHat();
    // Fired without a hat too, with None, so that listeners do not go on with the effect of the
    // hat before.
    Events::APPLY_HAT_EFFECT.FireEvent(hat ? hat->hatEffect : SpecialEffect::None);

    // Before the first spawn there is no rag-doll to dress, but the effect has been announced by
    // then.
    if (!_currentFatalities) return;
    // The "no hat" entry is a hat instance with a name of its own. The rag-doll gets null for it,
    // both as hat and as object, just as for no hat at all.
    const bool isWorn = hat && hat->refName != kNoHatRefName;
    _currentFatalities->SetEquippedHat(isWorn ? hat : nullptr,
                                       isWorn ? Hats().GetCurrentHatGameObject() : nullptr);
}

void CharacterLoader::UnlockCharacterCheck(const CharacterInstance& character) {
    if (rewardPanel) rewardPanel->SetActive(true);
    const std::string_view hat = character.defaultHat ? character.defaultHat->refName : kNoRefName;
    // Two names mean that no hat comes along: kNoRefName, used when there is no default hat, and
    // kNoHatRefName, the bare-headed entry.
    if (hat != kNoRefName && hat != kNoHatRefName) {
        // Both names travel in one string: character "fox" with hat "cap" gives "fox*cap". The
        // star is all that separates them, so neither name may contain one.
        Events::GIVE_REWARD.FireEvent(RewardType::SkinAndHat,
                                      fmt::format("{}*{}", character.refName, hat));
    } else {
        Events::GIVE_REWARD.FireEvent(RewardType::Skin, character.refName);
    }
}

void CharacterLoader::UnlockCharacterCheck(std::string_view skinRefID) {
    if (const Ref<CharacterInstance> character = GetSkinFromRefName(skinRefID)) {
        UnlockCharacterCheck(*character);
    }
}

void CharacterLoader::UnlockBundleCheck(std::string_view bundleRefName) {
    // The bundle itself is not used; the lookup only proves the name. An unknown or dropped bundle
    // ends here, before the reward panel opens.
    if (!GetBundleFromRefName(bundleRefName)) return;
    if (rewardPanel) rewardPanel->SetActive(true);
    Events::GIVE_REWARD.FireEvent(RewardType::Bundle, std::string(bundleRefName));
}

void CharacterLoader::UnlockSkinGemsButtonPressed() {
    // Nothing is paid here. The test only chooses which of the two panels opens.
    const bool affords = Gems().GetDoesHaveEnoughGems(*_currentSkin);
    const Ref<Object>& panel = affords ? confirmGemPurchasePanelYes : confirmGemPurchasePanelNo;
    if (panel) panel->SetActive(true);
}

// The balance may have changed while the confirmation was up: it is tested again, so that the
// wallet never goes below zero.
void CharacterLoader::UnlockSkinGems() {
    if (confirmGemPurchasePanelYes) confirmGemPurchasePanelYes->SetActive(false);
    if (!Gems().GetDoesHaveEnoughGems(*_currentSkin)) {
        if (confirmGemPurchasePanelNo) confirmGemPurchasePanelNo->SetActive(true);
        return;
    }
    // Spending goes out as a negative collection: a price of 50 is sent as -50. It follows the
    // balance test directly and comes before the reward is asked for.
    Events::GEMS_COLLECTED.FireEvent(-Gems().GetCharacterGemsCost(*_currentSkin), -1);
    UnlockCharacterCheck(*_currentSkin);
}

CharacterInstance& CharacterLoader::GetPlayableSkin() const {
    const Skins& all = _characterLibrary->characterList;
    const auto stored = FindByRefName(all, Store().GetCurrentSkinIDPlayable());
    // A stored name that matches nothing falls back to the first character, so the library must
    // hold at least one.
    return stored ? *stored : *all.at(0);
}

void CharacterLoader::SaveSelectedSkin(Object& runner) {
    Store().SaveCurrentSkinID(_currentSkin->refName);
    // The playable name is kept apart from the current one, so looking at a locked character does
    // not replace it. Callers must therefore set `_currentSkinIsUnlocked` before they spawn.
    if (_currentSkinIsUnlocked) Store().SaveCurrentSkinIDPlayable(_currentSkin->refName);
    // `_currentPlayer` is still the old runner at this point; the new one is the event's argument.
    Events::PLAYER_SET.FireEvent(runner);
    audioPlayer->SetPlayerSkin(*_currentSkin);
    // Empty on the first spawn, when there is no runner to remove.
    if (_currentPlayer) _currentPlayer->Destroy();
    _currentPlayer = runner;
    // Read after the spawn has turned the runner, so it holds 0, 180, 0 and not the prefab's own
    // angles.
    _cachedCharRotation = runner.LocalEulerAngles();
}

GemsController& CharacterLoader::Gems() const {
    return *GetScene().Find<GemsController>(objects::kGemsPanel);
}

// The hat loader and the icon loader sit on the same object as this loader, while the gems
// controller is searched for in the scene.
HatLoader& CharacterLoader::Hats() const {
    return *Owner().Get<HatLoader>();
}

CharacterIconLoader& CharacterLoader::Icons() const {
    return *Owner().Get<CharacterIconLoader>();
}

}  // namespace klomb
