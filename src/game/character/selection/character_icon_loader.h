#pragma once

#include "game/character/catalogue/character_loader.h"
#include "game/character/selection/snap_scroll_list.h"

namespace klomb {

class BundleSelectIcon;
class CharacterSelectIcon;
class HatLoader;

/// Builds the carousel's icons, one a character and one a bundle, named with their `refName`,
/// and keeps them in order: bundles, then unlocked characters, most played first, then locked
/// ones in catalogue order. Its list of icons is the very list the carousel holds.
class CharacterIconLoader final : public Component {
public:
    using Skins = CharacterLoader::Skins;
    using Bundles = std::vector<Ref<CharacterBundleInstance>>;

    Asset<Template> characterIconPrefab;  ///< carries a `CharacterSelectIcon`
    Asset<Template> bundleIconPrefab;     ///< carries a `BundleSelectIcon`
    Ref<SnapScrollList> characterIconList;

    static void Describe(Schema<CharacterIconLoader>& schema);

    /// An icon for every character that is unlocked or not hidden while locked, in catalogue
    /// order, then for every bundle not hidden from the list; centres `initialChar`'s.
    void Load(CharacterLoader& loader, const Skins& characters, const Bundles& bundles,
              const CharacterInstance& initialChar);
    void SortCharacterIcons();
    /// For a character that had no icon: adds one, and goes back to the first icon.
    void AddCharacterIconToList(CharacterInstance& character);
    void UnlockCharacterIcon(const CharacterInstance& character);
    /// Takes the bundle's icon away, if it has one.
    void UnlockBundleIcon(const CharacterBundleInstance& bundle);
    /// Centres the character's icon at once.
    void SetSelectedCharacterIcon(const CharacterInstance& character);
    /// Shows the hat that the character is stored as wearing on its icon.
    void RefreshEquippedHatForIcon(const CharacterInstance& character);

    Ref<CharacterSelectIcon> GetCharacterIconFromInstance(const CharacterInstance& character) const;
    Ref<BundleSelectIcon> GetBundleIconFromInstance(const CharacterBundleInstance& bundle) const;
    bool GetIsBundleIcon(const Rect& rect) const;

private:
    void SpawnCharacterIcon(CharacterInstance& character);
    void SpawnBundleIcon(const CharacterBundleInstance& bundle);
    Object& SpawnIcon(Asset<Template> prefab, const std::string& refName);
    Ref<Rect> FindIcon(std::string_view refName) const;

    Ref<CharacterLoader> _characterLoader;
    Ref<HatLoader> _hatLoader;
    SnapScrollList::Items _iconList;  ///< in carousel order
};

}  // namespace klomb
