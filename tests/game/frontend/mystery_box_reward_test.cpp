#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "support/hire_template.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

// Norm, free and common, and Glorp, locked and legendary: both can come out of a box. Sid comes
// only with a mission, so no box gives him. No hat but "hat_000", which no box gives either.
constexpr std::string_view kHats = R"({
  "name": "Hat Library",
  "components": { "HatLibrary": { "hatList": ["hat_000"] } },
  "children": [{ "name": "hat_000", "components": { "HatInstance": {
    "refName": "hat_000", "displayName": "No Hat", "hatIcon": "icon:close", "prefab": {}, "isUnlockedByDefault": true } } }]
})";

constexpr std::string_view kCharacters = R"({
  "name": "Character Library",
  "components": { "CharacterLibrary": { "characterList": ["norm", "sid", "glorp"] } },
  "children": [
    { "base": "characters/_entry", "with": { "id": "norm", "displayName": "Norm" },
      "components": { "CharacterInstance": { "isUnlockedByDefault": true } } },
    { "base": "hire", "with": { "id": "sid", "displayName": "Sid", "rarity": "Legendary" },
      "components": { "CharacterInstance": { "unlockOptions": "MissionOnly" } } },
    { "base": "hire", "with": { "id": "glorp", "displayName": "Glorp", "rarity": "Legendary" },
      "components": { "CharacterInstance": { "unlockOptions": "MysteryBoxOnly" } } }
  ]
})";

class BoxOdds : public PlayFixture {
protected:
    BoxOdds() {
        driver.LaunchEmpty();
        ProvideHireTemplate(GetScene().GetContent());
        GetScene().GetContent().Provide("scenes/character_library.json", std::string(kCharacters));
        GetScene().GetContent().Provide("scenes/hat_library.json", std::string(kHats));
        driver.GetApp().Boot();
        Play("wait 3");
    }
};

// The weights are 50 for a common and 1 for a legendary; a common prize turns to gems 15 times in
// 100. Whatever a box draws, the screen is told what it is: a character, or the gems.
TEST_F(BoxOdds, DrawsByRarityAndGivesGemsForACommonNowAndThenOrWhenNothingIsThere) {
    const struct {
        float hatChance;  // 0: always a character; 1: always a hat, of which there are none
        int legendary, norm, gems;  // expected of 5100 boxes, give or take a fifth
    } cases[] = {{0, 100, 4250, 750}, {1, 0, 0, 5100}};
    for (const auto& [hatChance, legendary, norm, gems] : cases) {
        SCOPED_TRACE(hatChance);
        GetScene().Find<GameController>(objects::kGameController)->HAT_spawnChance = hatChance;
        const size_t before = Fired("GIVE_REWARD").size();
        int legendaryBoxes = 0;
        for (int box = 0; box < 5100; ++box) {
            legendaryBoxes += MysteryBoxes(GetScene()).StageMysteryBoxReward() == 2;
            MysteryBoxes(GetScene()).TriggerGiftReward();
        }
        const std::vector<std::string> fired = Fired("GIVE_REWARD");
        ASSERT_EQ(fired.size(), before + 5100);
        std::map<std::string, int> given;
        for (size_t i = before; i < fired.size(); ++i) ++given[fired[i]];
        const auto near = [](int count, int expected) {
            return count >= expected * 4 / 5 && count <= expected * 6 / 5;
        };
        EXPECT_EQ(legendaryBoxes, given["Skin glorp"]);
        EXPECT_PRED2(near, given["Skin glorp"], legendary);
        EXPECT_PRED2(near, given["Skin norm"], norm);
        EXPECT_PRED2(near, given["Gems 2000,2"], gems);
        EXPECT_EQ(given["Skin sid"], 0);
    }
}

}  // namespace
}  // namespace klomb
