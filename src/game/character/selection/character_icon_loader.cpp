/*
 * Spawns the carousel's icons, keeps them in one ordered list and updates single icons as
 * characters and bundles are unlocked. Each icon's object bears the refName of what it shows, and
 * that name is the only link back: lookups, the bundle test and the sorting all go through it.
 * Load has to run first, since it sets the loaders that sorting and hat changes use. Changes to
 * the list are followed by a call to the carousel, so that both agree on the items and their
 * order.
 */
#include "game/character/selection/character_icon_loader.h"

#include "engine/scene/template.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/selection/bundle_select_icon.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/save_data_controller.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/ref_name.h"

namespace klomb {

void CharacterIconLoader::Describe(Schema<CharacterIconLoader>& schema) {
    schema.Required("characterIconPrefab", &CharacterIconLoader::characterIconPrefab);
    schema.Required("bundleIconPrefab", &CharacterIconLoader::bundleIconPrefab);
    schema.Required("characterIconList", &CharacterIconLoader::characterIconList);
}

void CharacterIconLoader::Load(CharacterLoader& loader, const Skins& characters,
                               const Bundles& bundles, const CharacterInstance& initialChar) {
    _iconList = {};
    _characterLoader = loader;
    _hatLoader = loader.Owner().Get<HatLoader>();
    for (const Ref<CharacterInstance>& character : characters) {
        // A character that is both locked and hidden gets no icon here; AddCharacterIconToList can
        // add it later.
        if (Store().GetSkinIsUnlocked(*character) || !character->hideIfLocked) {
            SpawnCharacterIcon(*character);
        }
    }
    for (const Ref<CharacterBundleInstance>& bundle : bundles) {
        if (!bundle->hideFromCharList) SpawnBundleIcon(*bundle);
    }
    // The initial character may have no icon, in which case FindIcon gives null and the carousel
    // is told of no icon to centre.
    if (!_iconList.empty())
        characterIconList->StageNewItems(_iconList, FindIcon(initialChar.refName));
}

void CharacterIconLoader::SpawnCharacterIcon(CharacterInstance& character) {
    // The mark is kept on the character itself, so a second call for the same one adds no second
    // icon.
    if (character.GetIsInIconList()) return;
    Object& object = SpawnIcon(characterIconPrefab, character.refName);
    character.SetIsInIconList(true);

    CharacterSelectIcon& icon = *object.Get<CharacterSelectIcon>();
    const int variant = Store().GetSkinEquippedVariant(character);
    // If the equipped variant has no sprite, the picture from the template stays.
    if (const Asset<Sprite> sprite = character.VariantIcon(variant)) {
        icon.SetCharacterIcon(sprite, variant);
    }
    if (Store().GetSkinIsUnlocked(character)) {
        icon.SetIsLocked(false);
        icon.SetHasHat(nullptr);
    } else {
        // A locked character is shown with its default hat. An unlocked one starts bare, and
        // RefreshEquippedHatForIcon puts on the stored hat.
        icon.SetHasHat(character.defaultHat);
        icon.SetIsLocked(true);
    }
}

void CharacterIconLoader::SpawnBundleIcon(const CharacterBundleInstance& bundle) {
    Object& object = SpawnIcon(bundleIconPrefab, bundle.refName);
    // Without a picture of its own, the template's stands.
    if (bundle.bundleIcon) object.Get<BundleSelectIcon>()->bundleIcon->sprite = bundle.bundleIcon;
}

Object& CharacterIconLoader::SpawnIcon(Asset<Template> prefab, const std::string& refName) {
    Object& object = GetScene().Spawn(prefab, characterIconList->contentContainer->Owner());
    // FindIcon and SortCharacterIcons compare this name, so renaming the object would cut the icon
    // off from its character or bundle.
    object.name = refName;
    _iconList.push_back(object.Get<Rect>());
    return object;
}

void CharacterIconLoader::AddCharacterIconToList(CharacterInstance& character) {
    // The new icon goes to the end of the list, whatever its group, until SortCharacterIcons is
    // next called.
    SpawnCharacterIcon(character);
    characterIconList->StageNewItems(_iconList, nullptr);
}

// Splits the icons into three groups, sorts two of them, joins them again and then brings the
// scene's order into line. Bundles keep the order they had among themselves.
void CharacterIconLoader::SortCharacterIcons() {
    if (_iconList.empty()) return;
    SnapScrollList::Items bundles;
    SnapScrollList::Items unlocked;
    std::vector<std::pair<Ref<Rect>, Ref<CharacterInstance>>> locked;
    for (const Ref<Rect>& icon : _iconList) {
        const std::string& name = icon->Owner().name;
        // Null for bundles and unlocked characters alike, which is why the bundle test comes first
        // below. An icon that passes neither test is treated as unlocked.
        const Ref<CharacterInstance> lockedSkin =
            FindByRefName(_characterLoader->GetAllLockedSkins(), name);
        if (GetIsBundleIcon(*icon)) {
            bundles.push_back(icon);
        } else if (lockedSkin) {
            locked.emplace_back(icon, lockedSkin);
        } else {
            unlocked.push_back(icon);
        }
    }

    // Most played first; among equals, the earliest unlocked, those unlocked from the start
    // (order -1) before all.
    const auto score = [&](const Ref<Rect>& icon) {
        const Ref<CharacterInstance> skin =
            _characterLoader->GetSkinFromRefName(icon->Owner().name);
        // The score is negated because the sort is ascending: 300 becomes -300 and comes before
        // -120. Pairs compare their second part only when the first is equal, so of two characters
        // at 0 with orders 2 and -1, the latter leads. A name with no skin counts as 0 and -1.
        return std::pair(skin ? -Store().GetScoreSkinCumulative(*skin) : 0.0f,
                         skin ? Store().GetSkinUnlockOrder(*skin) : -1);
    };
    // Being stable, the sort leaves icons with equal score and order as they stood, so they do not
    // swap places from one call to the next.
    std::ranges::stable_sort(unlocked, {}, score);
    std::ranges::stable_sort(
        locked, {}, [](const auto& entry) { return entry.second->GetOriginalOrderIndex(); });

    _iconList = std::move(bundles);
    _iconList.insert(_iconList.end(), unlocked.begin(), unlocked.end());
    for (const auto& [icon, skin] : locked) _iconList.push_back(icon);
    // The sibling index decides the order under the container, so it must match the position in
    // the list before the carousel is told of the change.
    for (int i = 0; i < std::ssize(_iconList); ++i) _iconList[i]->Owner().SetSiblingIndex(i);
    characterIconList->OnItemsReordered();
}

void CharacterIconLoader::UnlockCharacterIcon(const CharacterInstance& character) {
    // Null when the character has no icon, and then there is nothing to update.
    if (const Ref<CharacterSelectIcon> icon = GetCharacterIconFromInstance(character)) {
        icon->SetIsLocked(false);
        icon->SetHasHat(nullptr);
    }
}

void CharacterIconLoader::UnlockBundleIcon(const CharacterBundleInstance& bundle) {
    const Ref<Rect> icon = FindIcon(bundle.refName);
    if (!icon) return;
    // Taken out of the list before the object is destroyed, so that later lookups and sorts do not
    // meet it. The local reference still holds the icon for the steps that follow.
    std::erase(_iconList, icon);
    characterIconList->RemoveItem(*icon);
    // Out of the layout at once, not only at the end of the frame.
    icon->Owner().SetActive(false);
    icon->Owner().Destroy();
}

void CharacterIconLoader::SetSelectedCharacterIcon(const CharacterInstance& character) {
    // Without an icon for the character the carousel stays where it is.
    if (const Ref<Rect> icon = FindIcon(character.refName)) characterIconList->WarpToItem(*icon);
}

void CharacterIconLoader::RefreshEquippedHatForIcon(const CharacterInstance& character) {
    if (const Ref<CharacterSelectIcon> icon = GetCharacterIconFromInstance(character)) {
        // The hat is read from the store, so a new choice must be stored before this is called.
        icon->SetHasHat(_hatLoader->GetHatFromRefName(Store().GetSkinEquippedHat(character)));
    }
}

Ref<CharacterSelectIcon> CharacterIconLoader::GetCharacterIconFromInstance(
    const CharacterInstance& character) const {
    const Ref<Rect> icon = FindIcon(character.refName);
    return icon ? icon->Owner().Get<CharacterSelectIcon>() : nullptr;
}

Ref<BundleSelectIcon> CharacterIconLoader::GetBundleIconFromInstance(
    const CharacterBundleInstance& bundle) const {
    const Ref<Rect> icon = FindIcon(bundle.refName);
    return icon ? icon->Owner().Get<BundleSelectIcon>() : nullptr;
}

bool CharacterIconLoader::GetIsBundleIcon(const Rect& rect) const {
    // Judged by the object's name alone, not by the component it carries.
    return IsBundleRefName(rect.Owner().name);
}

Ref<Rect> CharacterIconLoader::FindIcon(std::string_view refName) const {
    for (const Ref<Rect>& icon : _iconList) {
        // Empty references are passed over, and the first icon with the name is returned.
        if (icon && icon->Owner().name == refName) return icon;
    }
    return nullptr;
}

}  // namespace klomb
