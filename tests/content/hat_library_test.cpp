#include <set>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/hat_physics.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/runner/character_collision.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using Effect = HatInstance::SpecialEffect;
using Unlock = HatInstance::UnlockOptions;

/// The shipped catalogue of hats, in the booted game.
class HatLibraryContent : public PlayFixture {
protected:
    HatLibraryContent() { Play("wait 2"); }

    const std::vector<Ref<HatInstance>>& Hats() {
        return GetScene().Find<HatLibrary>(objects::kHatLibrary)->hatList;
    }
    HatLoader& Loader() { return *GetScene().Find<HatLoader>(objects::kCharacterLoader); }
};

TEST_F(HatLibraryContent, EveryHatHasItsOwnNameAnIconAndTheLinesItsEffectNeeds) {
    ASSERT_EQ(Hats().size(), 21u);
    EXPECT_EQ(Hats()[0]->refName, "hat_000");
    std::set<std::string> names;
    std::multiset<Effect> effects;
    for (const Ref<HatInstance>& hat : Hats()) {
        SCOPED_TRACE(hat->refName);
        EXPECT_TRUE(names.insert(hat->refName).second) << "named twice";
        EXPECT_EQ(hat->Owner().name, hat->refName) << "characters find their hat by its name";
        EXPECT_FALSE(hat->displayName.empty());
        EXPECT_TRUE(hat->hatIcon);
        effects.insert(hat->hatEffect);
        const bool hasEffect = hat->hatEffect != Effect::None;
        EXPECT_EQ(hat->effectTitle != "-", hasEffect);
        EXPECT_EQ(hat->effectString != "-", hasEffect);

        // A hat that comes with a character names one who is on the staff; no other hat does.
        if (hat->unlockOptions == Unlock::SkinOnly) {
            EXPECT_TRUE(Characters(GetScene()).GetSkinFromRefName(hat->characterUnlockRefName));
        } else {
            EXPECT_EQ(hat->characterUnlockRefName, "-");
        }
    }
    // One hat for each effect that the game reads, and the rest plain.
    for (const Effect effect :
         {Effect::TripleAdGems, Effect::DoubleJumpHeight, Effect::CoffeeDurationExtension,
          Effect::FartSounds, Effect::EmployeeHitXtraGems, Effect::FreeContinue,
          Effect::TurkeySounds}) {
        EXPECT_EQ(effects.count(effect), 1u) << EnumName(effect);
    }
    EXPECT_EQ(effects.count(Effect::None), 14u);
}

// A hat's body must ride the head touching nothing, be left out of its wearer's rag-doll (layer
// 13) and have a collider to fall on once a death lets it go.
TEST_F(HatLibraryContent, EveryHatSitsOnTheHeadAsABodyThatCanFallOff) {
    const Ref<Object> anchor = Characters(GetScene())
                                   .GetCurrentSkinGameObject()
                                   ->Get<CharacterCollision>()
                                   ->_hatTransParent;
    ASSERT_TRUE(anchor);
    for (const Ref<HatInstance>& hat : std::span(Hats()).subspan(1)) {
        SCOPED_TRACE(hat->refName);
        Loader().LoadHat(hat);
        Play("wait 0.05");
        const Ref<Object> worn = Loader().GetCurrentHatGameObject();
        ASSERT_TRUE(worn);
        EXPECT_EQ(worn->Parent(), anchor.Get());
        EXPECT_TRUE(worn->Get<HatPhysics>());
        const Ref<RigidBody> body = worn->Get<RigidBody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_NEAR(body->mass, 1, 0.5f);
        EXPECT_EQ(worn->layer, 13);
        const std::vector<Ref<BoxCollider>> boxes = worn->AllBelow<BoxCollider>();
        EXPECT_FALSE(boxes.empty());
        for (const Ref<BoxCollider>& box : boxes) {
            EXPECT_FALSE(box->IsEnabled());
            EXPECT_EQ(box->Owner().layer, 13);
        }
    }
}

// Struck down in the lobby, the runner loses the hat it wears, which flies off and comes to rest
// on the floor.
TEST_F(HatLibraryContent, EveryHatFallsOffAtDeathAndComesToRest) {
    std::vector<std::string> names;
    for (const Ref<HatInstance>& hat : std::span(Hats()).subspan(1)) names.push_back(hat->refName);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Relaunch();
        // Norm wears it, as a player who bought it would.
        Play(fmt::format("pref MASTER_FirstPlay Y; pref HAT_{}_unlocked 1", name));
        Play(fmt::format("pref OTH_norm_hatEquipped {}; wait 2", name));
        const Ref<Object> worn = Loader().GetCurrentHatGameObject();
        StrikeDown();
        Play("wait 3");
        ASSERT_TRUE(worn);
        EXPECT_FALSE(worn->Parent());
        const RigidBody& body = *worn->Get<RigidBody>();
        EXPECT_FALSE(body.isKinematic);
        EXPECT_LT(glm::length(body.velocity), 0.3f) << "it has come to rest";
        EXPECT_GT(worn->Position().y, -0.3f) << "above the floor";
        EXPECT_LT(worn->Position().y, 1.2f) << "on the floor";
        for (const Ref<BoxCollider>& box : worn->AllBelow<BoxCollider>())
            EXPECT_TRUE(box->IsEnabled());
    }
}

}  // namespace
}  // namespace klomb
