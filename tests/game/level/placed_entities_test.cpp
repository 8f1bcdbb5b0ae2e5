/*
 * Places single objects around a despawn line at z 10 and checks which are removed, hidden,
 * shifted or kept. Objects are written as short JSON with the fields under test, and frames then
 * run so that the components can act. Removal is seen through a Ref, which turns false once its
 * object is gone. The last test concerns data strings alone and needs no line.
 */
#include "engine/graphics/drawable.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/game.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAreArray;

/// The runner has left everything below z 10 behind.
class PlacedEntitiesTest : public testing::Test, public Stage {
protected:
    PlacedEntitiesTest() {
        RegisterGame(content.Types());
        Spawn(R"({ "name": "DespawnBoundary", "position": [0, 0, 10] })");
    }
    ~PlacedEntitiesTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    Ref<Object> Place(std::string_view roundObject, Vec3 at) {
        // The fields are pasted in as they are, so they must be valid JSON members; the doubled
        // braces come out as single ones.
        Object& placed =
            Spawn(fmt::format(R"({{ "components": {{ "RoundObject": {{ {} }} }} }})", roundObject));
        placed.SetPosition(at);
        return placed;
    }
};

TEST_F(PlacedEntitiesTest, ARoundObjectGoesOnceItIsBehindTheLineOrHasFallenOut) {
    enum Fate { Kept, Deactivated, Gone };
    // Both limits are exclusive: an object at z 10 or y -100 stays, and one at 9.9 or -100.1 goes.
    // Being switched off at the line also needs despawnOnLowerOOB, as the two middle cases with a
    // z of 5 show.
    const struct {
        std::string_view fields;
        Vec3 at;
        Fate fate;
    } cases[] = {
        {"", {0, 0, 9.9f}, Gone},
        {"", {0, 0, 10}, Kept},
        {"", {0, -100.1f, 20}, Gone},
        {"", {0, -100, 20}, Kept},
        {R"("despawnOnDespawnLineCross": false, "deactivateOnDespawnLineCross": true)",
         {0, 0, 5},
         Deactivated},
        {R"("despawnOnDespawnLineCross": false, "despawnOnLowerOOB": false,
            "deactivateOnDespawnLineCross": true)",
         {0, 0, 5},
         Kept},
        {R"("despawnOnLowerOOB": false)", {0, -200, 20}, Kept},
    };
    for (const auto& [fields, at, fate] : cases) {
        const Ref<Object> placed = Place(fields, at);
        RunSeconds(0.5f);
        // The Ref is tested first, because a destroyed object cannot be asked whether it is
        // active.
        const Fate seen = !placed ? Gone : placed->IsActive() ? Kept : Deactivated;
        EXPECT_EQ(seen, fate) << fields << " at " << at.y << ", " << at.z;
        if (placed) placed->Destroy();
    }
}

TEST_F(PlacedEntitiesTest, ARoundObjectFollowsTheOriginAndGoesAtAnyReset) {
    // One reset ends the round and the other continues it; placed objects go at both.
    for (const ResetType reset : {ResetType::Menu, ResetType::ContinueRound}) {
        const Ref<Object> shifted = Place("", {1, 2, 40});
        const Ref<Object> fixed = Place(R"("shiftWithCoordinateReset": false)", {1, 2, 40});
        const Ref<Object> staying = Place(R"("despawnOnRoundReset": false)", {0, 0, 40});
        RunFrames(1);
        Events::COORDINATE_RESET.FireEvent(25);
        // 40 - 25 = 15, with x and y untouched.
        EXPECT_EQ(shifted->Position(), Vec3(1, 2, 15));
        EXPECT_EQ(fixed->Position(), Vec3(1, 2, 40));

        Events::ROUND_RESET.FireEvent(reset);
        // The objects are gone after the next frame, so one has to run before the check.
        RunFrames(1);
        EXPECT_FALSE(shifted);
        EXPECT_FALSE(fixed);
        // Has to stop the test on failure, since the next line uses the object.
        ASSERT_TRUE(staying);
        staying->Destroy();
    }
}

TEST_F(PlacedEntitiesTest, ADespawnObjectHidesBehindTheLineAndShowsAgainAtAReset) {
    Object& sign = Spawn(R"({ "position": [0, 0, 5], "components": {
        "Text": { "text": "FLOOR" }, "DespawnObject": { "despawnType": "HideText" } } })");
    Object& lamp = Spawn(R"({ "position": [0, 0, 5], "components": {
        "MeshRenderer": {}, "DespawnObject": { "despawnType": "HideRend" } } })");
    // Without a despawnType the object itself goes, so there is nothing left to show at a reset.
    const Ref<Object> box =
        Spawn(R"({ "position": [0, 0, 5], "components": { "DespawnObject": {} } })");
    const auto shown = [&] {
        // Text is hidden by its alpha and the mesh by disabling its renderer, so each is asked in
        // its own way.
        return std::vector{sign.Get<Text>()->color.a > 0, lamp.Get<Drawable>()->IsEnabled()};
    };
    RunFrames(2);
    EXPECT_THAT(shown(), ElementsAreArray({false, false}));
    EXPECT_FALSE(box);

    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    // Checked before another frame runs: the reset itself brings back the full colour, not merely
    // some alpha.
    EXPECT_EQ(sign.Get<Text>()->color, kBlack);
    EXPECT_THAT(shown(), ElementsAreArray({true, true}));
    // Both still stand at 5, behind the line at 10, so they hide again as soon as they are
    // checked.
    RunSeconds(0.25f);
    EXPECT_THAT(shown(), ElementsAreArray({false, false}));
}

TEST_F(PlacedEntitiesTest, TheOlderCarrierSplitsItsDataAtDashesAndTildes) {
    const struct {
        std::string data;
        std::string stored;
        std::vector<std::string> fields;
    } cases[] = {
        {"3-1~x", "3~1~x", {"3", "1", "x"}},
        {"a--b", "a~~b", {"a", "", "b"}},
        {"", "", {}},
    };
    for (const auto& [data, stored, fields] : cases) {
        EntityData& carrier = *Spawn(R"({ "components": { "EntityData": {} } })").Get<EntityData>();
        carrier.SetEntityData(data);
        // Dashes are stored as tildes, so "3-1~x" becomes "3~1~x" and splits at one sign. Two in a
        // row keep the empty field between them, which holds later fields at their index.
        EXPECT_EQ(carrier.dataString, stored);
        EXPECT_THAT(carrier.GetParsedData(), ElementsAreArray(fields)) << data;
    }
}

}  // namespace
}  // namespace klomb
