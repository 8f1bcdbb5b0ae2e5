/*
 * Checks which clips the traps play and when, by looking after every frame at the audio sources
 * below a trap. Looping traps are listened to for four seconds, triggered ones before and after
 * the message that sets them off, and the saw's buzz is timed frame by frame as it fades. The
 * constructor registers the types first, because the audio scene that it spawns next is built from
 * them.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "game/game.h"
#include "game/level/traps/trap_audio.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The trap sounds, with the game's audio library and nothing else.
class TrapAudioTest : public testing::Test, public Stage {
protected:
    TrapAudioTest() {
        RegisterGame(content.Types());
        Spawn(R"({ "base": "scenes/audio", "overrides": { "AudioPlayer": null } })");
    }
    ~TrapAudioTest() override { EXPECT_THAT(problems, IsEmpty()); }

    /// The clips that its sources play in that time, by file name.
    std::set<std::string> Heard(Object& trap, float seconds) {
        std::set<std::string> heard;
        // Rounds to the nearest whole frame, so that a small error in the division does not lose
        // one.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames(1);
            // A clip must be playing at the end of some frame to be noticed, and one heard in many
            // frames still counts once.
            for (const Ref<AudioSource>& source : trap.AllBelow<AudioSource>()) {
                if (source->IsPlaying()) heard.insert(source->clip->file.stem().string());
            }
        }
        return heard;
    }
};

TEST_F(TrapAudioTest, EveryLoopingTrapSoundsItsCycle) {
    const std::pair<std::string_view, std::set<std::string>> cases[] = {
        {"traps/floor_saw", {"floor_saw", "trap_warning_beep"}},
        {"traps/guillotine", {"guillotine_impact", "guillotine_release"}},
        {"traps/hammer", {"hammer_creak", "hammer_impact", "trap_warning_beep"}},
        {"traps/pendulum_saw", {"pendulum_blade_buzz_loop"}},
        {"traps/police_car", {"police_siren_loop"}},
        {"traps/scissors", {"scissors_snip"}},
        {"traps/spike_log", {"spike_log_loop"}},
        {"traps/stapler", {"staple_close"}},
        {"traps/tenderizer", {"tenderizer_impact"}},
        {"traps/woodchipper", {"woodchipper_idle"}},
    };
    for (const auto& [name, clips] : cases) {
        Object& trap = Spawn(fmt::format(R"("{}")", name));
        trap.Get<EntityTrap>()->SetEntityData("");  // as the spawner places it
        // The match is exact: a clip that is missing fails, and so does one that should not sound.
        // Both sides are sorted sets, so the order in which the clips play is not checked.
        EXPECT_THAT(Heard(trap, 4), ElementsAreArray(clips)) << name;
        trap.Destroy();
    }
}

TEST_F(TrapAudioTest, EveryTrapThatIsSetOffSoundsAsItStrikes) {
    const std::pair<std::string_view, std::set<std::string>> cases[] = {
        {"traps/bear_trap", {"bear_trap_close"}},
        {"traps/mousetrap", {"mouse_trap"}},
        {"traps/filing_cabinet", {"filing_cabinet"}},
    };
    for (const auto& [name, clips] : cases) {
        Object& trap = Spawn(fmt::format(R"("{}")", name));
        trap.Get<EntityTrap>()->SetEntityData("");
        // A full second of silence first shows that the trap does not sound merely by being
        // placed.
        EXPECT_THAT(Heard(trap, 1), IsEmpty()) << name;
        trap.Send("ActivateTriggeredTrap");
        EXPECT_THAT(Heard(trap, 1.5f), ElementsAreArray(clips)) << name;
        trap.Destroy();
    }
}

TEST_F(TrapAudioTest, TheSawsBuzzFadesOutOverTwentyFramesOfEachFade) {
    const struct {
        int fades;
        bool restartsHalfway;
        int frames;  ///< until it is silent
    } cases[] = {{1, false, 20}, {2, false, 10}, {1, true, 31}};
    // Each StopBuzz runs a fade of its own, so two at once need 20 / 2 = 10 frames. A PlayBuzz
    // after 10 frames does not cancel the fade under way: no other StopBuzz follows, yet the buzz
    // is silent at frame 31, which is 21 frames later.
    for (const auto& [fades, restartsHalfway, frames] : cases) {
        Object& saw = Spawn(R"({ "components": { "TrapFloorSawAudio": { "buzzSource": "Buzz" } },
            "children": [{ "name": "Buzz", "components": { "AudioSource": { "loop": true } } }] })");
        RunFrames(1);
        TrapFloorSawAudio& audio = *saw.Get<TrapFloorSawAudio>();
        const AudioSource& buzz = *saw.Child(0).Get<AudioSource>();
        audio.PlayBuzz();
        for (int i = 0; i < fades; ++i) audio.StopBuzz();
        int heard = 0;
        // The limit of 100 ends the loop for a buzz that never stops, and the count then fails the
        // check below.
        for (; buzz.IsPlaying() && heard < 100; ++heard) {
            if (restartsHalfway && heard == 10) audio.PlayBuzz();
            RunFrames(1);
        }
        EXPECT_EQ(heard, frames) << fades << (restartsHalfway ? " and a restart" : "");
        saw.Destroy();
    }
}

}  // namespace
}  // namespace klomb
