/*
 * Fills the statistics screen whenever it is enabled and switches between its tabs. The first
 * enabling spawns one row for each trap and pickup kind; every enabling then writes the lines from
 * ReadStatsLines and refreshes the numbers in the rows. The row lists hold no kind of their own: a
 * row belongs to the enum value at the same position, so BuildRows and FillRows must walk the
 * enums in the same order.
 */
#include "game/frontend/menus/stats_panel.h"

#include "base/names.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/model/entities.h"

namespace klomb {

namespace {

// The row must have a child of that name with a Text on it, as both are used unchecked.
void Show(const Object& row, std::string_view child, std::string shown) {
    row.Find(child)->Get<Text>()->text = std::move(shown);
}

}  // namespace

void StatsPanel::Describe(Schema<StatsPanel>& schema) {
    schema.Required("panels", &StatsPanel::panels);
    schema.Field("currentSkinNameLabels", &StatsPanel::currentSkinNameLabels);
    schema.Required("statBoxParent", &StatsPanel::statBoxParent);
    schema.Required("trapStatBoxPrefab", &StatsPanel::trapStatBoxPrefab);
    schema.Required("pickupStatBoxParent", &StatsPanel::pickupStatBoxParent);
    schema.Required("pickupStatBoxPrefab", &StatsPanel::pickupStatBoxPrefab);
    schema.Method("ToggePanel", &StatsPanel::ToggePanel);
}

void StatsPanel::OnEnable() {
    // The rows outlive a closing of the screen, and building them again would show each kind
    // twice.
    if (_statBoxes.empty()) BuildRows();
    const auto& characters = *GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    const CharacterInstance& current = characters.GetCurrentSkin();
    for (const auto& label : currentSkinNameLabels) label->text = "(" + current.displayName + ")";
    // The time of this visit so far counts in what the screen shows.
    Events::LOG_APP_TIME.FireEvent();
    // The returned list lives until the loop ends and belongs to nobody else, so its texts can be
    // moved out.
    for (auto& [name, shown] :
         ReadStatsLines(Store(), current, characters.GetHighScoreSkin().Get())) {
        Show(Owner(), "#" + std::string(name), std::move(shown));
    }
    FillRows();
    ToggePanel(0);
}

// Hiding all panels first means the previous tab need not be remembered. The signed size keeps the
// comparison right for a negative index.
void StatsPanel::ToggePanel(int index) {
    for (const auto& panel : panels) panel->SetActive(false);
    if (index >= 0 && index < std::ssize(panels)) panels[index]->SetActive(true);
}

void StatsPanel::BuildRows() {
    for (const auto type : EnumValues<EntityTrap::EntityTrapType>()) {
        Object& row = GetScene().Spawn(trapStatBoxPrefab, *statBoxParent);
        Show(row, "#name", std::string(EnumName(type)));
        _statBoxes.push_back(row);
    }
    for (const auto type : EnumValues<EntityPickup::EntityPickupType>()) {
        Object& row = GetScene().Spawn(pickupStatBoxPrefab, *pickupStatBoxParent);
        Show(row, "#name", std::string(EnumName(type)));
        _pickupStatBoxes.push_back(row);
    }
}

// A trap's share is of all deaths, not of its own spawns.
void StatsPanel::FillRows() {
    const int deaths = Store().GetTotalDeaths();
    for (size_t i = 0; const auto type : EnumValues<EntityTrap::EntityTrapType>()) {
        const Object& row = *_statBoxes[i++];
        Show(row, "#spawned", std::to_string(Store().GetTrapsSpawnedType(EnumName(type))));
        Show(row, "#killed", TrapKillsLine(Store().GetTrapKillsTotal(EnumName(type)), deaths));
    }
    for (size_t i = 0; const auto type : EnumValues<EntityPickup::EntityPickupType>()) {
        const Object& row = *_pickupStatBoxes[i++];
        Show(row, "#spawned", std::to_string(Store().GetPickupsSpawnedType(EnumName(type))));
    }
}

}  // namespace klomb
