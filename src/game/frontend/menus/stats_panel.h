#pragma once

#include "engine/scene/component.h"

namespace klomb {

class CharacterInstance;
class SaveDataController;
class Template;
class Text;

/// What one text of the stats screen shows: the name of its object and the words.
struct StatsLine {
    std::string_view name;
    std::string shown;
};

/// Every value of the stats screen, read from the store, tab by tab. `best` is the character with
/// the best score, null before the first run. A share or average over nothing shows 0.
std::vector<StatsLine> ReadStatsLines(const SaveDataController& store,
                                      const CharacterInstance& current,
                                      const CharacterInstance* best);

/// A trap row's kill count and its share of all deaths: "3    (25%)".
std::string TrapKillsLine(int kills, int deaths);

/// A duration in seconds as "01h:02m:03s"; a day and more counts on in hours ("26h:03m:04s").
std::string ConvertSecondsToTimeString(float sec);

/// The menu's statistics screen: twelve tabs of what the store remembers, for all characters and
/// for the current one. Each text is found below the screen by the name of its line.
class StatsPanel final : public Component {
public:
    static constexpr int kTabCount = 12;

    std::vector<Ref<Object>> panels;  ///< in tab order: score, gems, ... traps, pickups
    std::vector<Ref<Text>> currentSkinNameLabels;
    Ref<Object> statBoxParent;
    Asset<Template> trapStatBoxPrefab;
    Ref<Object> pickupStatBoxParent;
    Asset<Template> pickupStatBoxPrefab;

    static void Describe(Schema<StatsPanel>& schema);
    /// Reads every value afresh and shows the first tab.
    void OnEnable() override;
    /// Shows only the tab of that index; one outside the tabs hides them all.
    void ToggePanel(int index);

private:
    void BuildRows();
    void FillRows();

    std::vector<Ref<Object>> _statBoxes;        ///< one a trap kind
    std::vector<Ref<Object>> _pickupStatBoxes;  ///< one a pickup kind
};

}  // namespace klomb
