/*
 * Checks the game's sound at three points: the clip a source holds, the decibels of a mixer level,
 * and the loudness of the mixed samples. Requests enter through PlaySound, an event or a call on
 * the AudioPlayer, and the outcome is read from the sources in the scene. GameSound boots the
 * stage with a character that has a voice and footsteps, while HeardSound adds a loopback speaker
 * on top and launches again. One table of names and clips feeds both the check of the clips and
 * the check of the loudness. A reported problem fails the test when the fixture is torn down, so a
 * test that provokes one on purpose has to clear it.
 */
#include "game/core/audio_player.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "game/core/audio_library.h"
#include "game/core/sounds.h"
#include "game/model/character_instance.h"
#include "support/booted_stage.h"
#include "support/folders.h"

namespace klomb {
namespace {

/// Each name of an effect and the file of its clip, "skinSelect" and "skinDeath" for a character
/// with the voice "man".
constexpr std::pair<const char*, const char*> kEffects[]{
    {"button", "button_generic"},
    {"buttonBack", "button_back"},
    {"intro", "intro"},
    {"gameOver", "game_over"},
    {"restartSplashScreen", "restart_splash_screen"},
    {"highScore", "high_score"},
    {"startSFX", "start_sfx"},
    {"tapGift", "tap_gift"},
    {"openGift", "open_gift"},
    {"skinSwipe", "skin_swipe"},
    {"scoreRollFinish", "score_roll_finish"},
    {"newHighScore", "new_high_score"},
    {"rankUp", "rank_up"},
    {"spawnGift", "spawn_gift"},
    {"missionComplete", "mission_complete"},
    {"missionCollect", "mission_collect"},
    {"missionTabSwitch", "mission_ui_switch"},
    {"rewardZone", "reward_zone"},
    {"skinRollover", "skin_select_roll_over"},
    {"skinRolloverLocked", "skin_select_roll_over_locked"},
    {"soundEffectsSliderPing", "se_vol_slider_ping"},
    {"skinSelectLocked", "skin_select_locked"},
    {"skinSelectUnlocked", "skin_select_unocked"},
    {"skinVariantUnlocked", "skin_variant_unlocked"},
    {"gemsTallyFinish", "gems_tally_positive_finish"},
    {"giftLand", "gift_land"},
    {"giftDragBegin", "gift_drag_begin"},
    {"giftDuplicatePrompt", "duplicate_gift_prompt"},
    {"menuTutorial", "menu_tutorial_prompt"},
    {"buyMBGems", "buy_mystery_box_gems"},
    {"skinSelect", "voice_man_select"},
    {"skinDeath", "voice_man_death"},
    {"highScoreCheckpoint", "high_score_checkpoint"},
    {"gemCollect", "gem_collect_sound"},
    {"helmetCollect", "helmet_collect_sound"},
    {"helmetHit", "helmet_hit_sound"},
    {"mysteryBoxCollect", "mystery_box_collect_sound"},
    {"coffeeSlurp", "coffee_slurp"},
    {"sprintBoost", "sprint_boost"},
    {"doorSlam", "door_slam_sound"},
    {"jump", "jump"},
    {"jumpLand", "jump_land"},
    {"lunge", "lunge"},
    {"death", "death"},
    {"walkDepleted", "walk_depleted"},
    {"newDoorReached", "new_door_reached"},
    {"ramp", "ramp_sound"},
    {"abilityFail", "ability_fail"},
    {"abilityGained", "ability_gained"},
    {"waterCooler", "water_cooler"},
    {"chickenDeath", "chicken_death"},
    {"fireIgniteCharacter", "fire_ignite_character"},
    {"fireKillCharacter", "fire_kill_character"},
};

// Holds a launched stage and a character whose sounds are loaded before that launch. The tests
// hand the character over with SetPlayerSkin where they need a voice or footsteps.
class GameSound : public testing::Test, protected BootedStage {
protected:
    GameSound() {
        man.skinSelectSound = content.Load<Sound>("sounds/voice_man_select");
        man.deathSound = content.Load<Sound>("sounds/voice_man_death");
        for (const char* step : {"sounds/steps_soft_1", "sounds/steps_soft_2"}) {
            man.footstepSounds.push_back(content.Load<Sound>(step));
        }
        Launch();
        // One frame passes here, so a test body starts on a scene that has been updated once since
        // the launch.
        RunFrames(1);
    }
    // Runs after the test body, while the stage in the base class still exists, so it also catches
    // problems that the body never looked at.
    ~GameSound() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    // Looks the player up at each call instead of keeping a reference, so the result belongs to
    // the scene as it stands, also after another Launch. The component has to exist, since the
    // pointer is dereferenced unchecked.
    AudioPlayer& Player() { return *scene.Find<AudioPlayer>("AudioPlayer"); }
    // The index is not checked and must be below the size of the pool. The text names the clip, as
    // in "rank_up", which lets tests compare by name or by prefix.
    std::string Clip(size_t source) {
        return PayloadText(Player().soundEffectSources[source]->clip);
    }
    // In decibels, so 0 is the full level and lower values are quieter.
    float Level(std::string_view name) { return scene.Service<Audio>().Decibels(name); }

    CharacterInstance man;  ///< with a voice and footsteps
};

/// The game's sound as the speakers give it out.
class HeardSound : public GameSound {
protected:
    // The base constructor has already launched without this speaker, so the stage is launched
    // again once it is connected. The member audio is declared further down but is bound before
    // this body runs.
    HeardSound() {
        audio.Connect(Speakers::OpenLoopback());
        Launch();
    }

    /// The loudness of the mix over the next stretch, 0..1.
    float Loudness(float seconds) {
        // Computes the root mean square: the squares of the samples are summed, divided by their
        // count, and the root is taken, so a steady 0.5 or -0.5 gives 0.5. Measuring also advances
        // the game, which is why callers use it to let time pass and drop the result. The stretch
        // must round to at least one frame, or the division is 0 by 0 and gives NaN.
        double energy = 0;
        size_t count = 0;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames(1);
            // Takes one frame's worth of samples for each frame run, which keeps the sound in step
            // with game time.
            for (const float sample : audio.GetSpeakers()->Mix(kFrame)) {
                energy += sample * sample;
                ++count;
            }
        }
        return static_cast<float>(std::sqrt(energy / static_cast<double>(count)));
    }

    Audio& audio = scene.Service<Audio>();
};

TEST_F(GameSound, AFullPoolCutsOffItsFirstSource) {
    // A name that is no effect plays nothing, and is reported once.
    PlaySound("unknown");
    PlaySound("unknown");
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("\"unknown\"")));
    // The report above was expected and has been checked; left in place it would fail the
    // destructor's check.
    problems.clear();
    // Asks once per source with no frame in between, which fills the pool. The next request then
    // has to take a source that is in use.
    for (size_t i = 0; i < Player().soundEffectSources.size(); ++i) PlaySound("rankUp");
    EXPECT_EQ(Clip(0), "rank_up");
    Events::APPLY_HAT_EFFECT.FireEvent(SpecialEffect::FartSounds);
    PlaySound("jump");
    // The hat turns the jump into a "dunce" clip, so the new clip can be told from the old one.
    // Source 1 still holds "rank_up", which shows that only one source was taken.
    EXPECT_THAT(Clip(0), testing::StartsWith("dunce"));
    EXPECT_EQ(Clip(1), "rank_up");
}

TEST_F(GameSound, LevelsFollowTheSettingAndTheRound) {
    // The setting does not map evenly to decibels: halfway between -80 and 0 would be -40, but 50
    // percent has to give -18.
    for (const auto& [percent, decibels] : {std::pair{0, -80}, {50, -18}, {100, 0}}) {
        Player().SEVolumeChanged(percent);
        EXPECT_EQ(Level("seVol"), decibels);
    }
    const AudioSource& music = *scene.Find<AudioSource>("MusicAudioSource");
    Events::ROUND_ENDED.FireEvent();
    // Leaves three seconds for the round's level and the music to come down before they are read.
    RunSeconds(3);
    EXPECT_EQ(Level("roundAudioVol"), -77);
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    Events::ROUND_RESET.FireEvent(ResetType::Menu);
    // The way back up gets a single frame, so a slow fade here would fail the checks below.
    RunFrames(1);
    EXPECT_EQ(Level("roundAudioVol"), 0);
    EXPECT_TRUE(music.volume == 1 && music.IsPlaying());
}

TEST_F(GameSound, EveryNameOfAnEffectPlaysItsOwnClip) {
    // Needed for "skinSelect" and "skinDeath", whose clips come from the character and not from a
    // fixed name.
    Player().SetPlayerSkin(man);
    // Has to be changed together with the table, so a row cannot be lost or added unnoticed.
    ASSERT_EQ(std::size(kEffects), 53u);
    for (const auto& [name, clip] : kEffects) {
        PlaySound(name);
        // Accepts whichever source took the request, but it must be playing: a stopped source may
        // still hold the clip of an earlier request.
        const auto playing =
            std::ranges::find_if(Player().soundEffectSources, [&clip = clip](auto& source) {
                return source->IsPlaying() && PayloadText(source->clip) == clip;
            });
        EXPECT_NE(playing, Player().soundEffectSources.end()) << name;
        // Empties the pool between names, so a clip still playing from one row cannot satisfy a
        // later one.
        for (auto& source : Player().soundEffectSources) source->Stop();
    }
}

TEST_F(GameSound, EveryEffectThatTheContentAsksForHasAName) {
    const AudioLibrary& library = *scene.Find<AudioLibrary>("Audio Library");
    // Captures the name between the brackets, so "PlaySoundEffect(jump)" yields "jump". Only
    // letters, digits and underscores match.
    const std::regex request(R"(PlaySoundEffect\((\w+)\))");
    int requests = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // The default-constructed iterator marks the end. The matches point into text, which
        // therefore has to outlive the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), request), end; it != end; ++it) {
            ++requests;
            EXPECT_TRUE(library.Effect((*it)[1].str())) << (*it)[1] << " in " << entry.path();
        }
    }
    // Without this the test would pass on an empty folder or on a pattern that no longer matches.
    EXPECT_GT(requests, 0);
}

TEST_F(GameSound, TheTurkeyHatClucksUntilDeathAndAnAdSilencesTheRound) {
    Player().SetPlayerSkin(man);
    const AudioSource& steps = *scene.Find<AudioSource>("FootstepSource");
    Events::APPLY_HAT_EFFECT.FireEvent(SpecialEffect::TurkeySounds);
    Events::AUDIO_PLAY_FOOTSOUND.FireEvent("run");
    EXPECT_THAT(PayloadText(steps.clip), testing::StartsWith("chicken_sounds"));
    // The pair holds copies, because steps refers to the live source and the next event acts on
    // that same source.
    const auto [clip, pitch] = std::pair(steps.clip, steps.pitch);
    Events::AUDIO_PLAY_FOOTSOUND.FireEvent("skid");  // any other kind steps again
    EXPECT_TRUE(steps.clip == clip && steps.pitch == pitch && steps.IsPlaying());

    Events::PLAYER_KILLED.FireEvent();
    EXPECT_EQ(Clip(0), "chicken_death");
    // Death has ended the hat's effect, so the ordinary steps of the character return, at a
    // walking pitch between 0.6 and 0.8.
    Events::AUDIO_PLAY_FOOTSOUND.FireEvent("walk");
    EXPECT_THAT(PayloadText(steps.clip), testing::StartsWith("steps_soft"));
    EXPECT_TRUE(steps.pitch >= 0.6f && steps.pitch <= 0.8f);

    Events::AD_BEGIN.FireEvent();
    // Read with no frame run since the event, so the ad must lower the level at once, and its end
    // must restore it just as directly.
    EXPECT_EQ(Level("roundAudioVol"), -77);
    Events::AD_END.FireEvent(false, AdSource::PostgameGemsBonus);
    EXPECT_EQ(Level("roundAudioVol"), 0);
}

TEST_F(GameSound, TheMusicIsALongLoop) {
    const AudioSource& music = *scene.Find<AudioSource>("MusicAudioSource");
    EXPECT_TRUE(music.loop && music.IsPlaying());
    EXPECT_GE(music.clip->duration, 45);
}

TEST_F(HeardSound, TheMusicAndEveryClipAreHeard) {
    // The music is long, so it is decoded in the background, and in real time.
    float music = 0;
    using namespace std::chrono_literals;
    // Measured on the real clock, since the decoding does not follow the game's frames. The limit
    // keeps a failed decoding from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (music == 0 && std::chrono::steady_clock::now() < deadline) {
        // Gives the decoder real time to work; running frames alone could finish before it has
        // produced a sample.
        std::this_thread::sleep_for(50ms);
        music = Loudness(0.5f);
    }
    EXPECT_GT(music, 0.01f);
    Player().MusicVolumeChanged(0);
    // The result is dropped: this stretch only lets the music die away before the silence is
    // measured.
    Loudness(0.3f);
    // Ends the test if the music is still audible, because the measurements below would then pass
    // on the music alone.
    ASSERT_LT(Loudness(0.2f), 1e-4f);

    Player().SetPlayerSkin(man);
    // Makes the request, measures 0.15 seconds, then stops the sources and lets 0.1 seconds drain,
    // so the tail of one sound is not counted for the next. It relies on silence at the start,
    // which the check above and the previous call provide.
    const auto expectHeard = [&](std::string_view what, const std::function<void()>& request) {
        request();
        EXPECT_GT(Loudness(0.15f), 0.005f) << what;
        scene.ForEach<AudioSource>([](AudioSource& source) { source.Stop(); });
        Loudness(0.1f);
    };
    for (const auto& [name, clip] : kEffects)
        expectHeard(name, [&name = name] { PlaySound(name); });
    for (const char* collection : {"impact", "grunt", "clutter", "dunce"}) {
        expectHeard(collection,
                    [&] { Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent(collection, true); });
    }
    for (const char* kind : {"run", "walk", "sprint"}) {
        expectHeard(kind, [&] { Events::AUDIO_PLAY_FOOTSOUND.FireEvent(kind); });
    }
    for (const char* loop : {"scoreTally", "gemsTally", "drumroll"}) {
        expectHeard(loop, [&] { Events::AUDIO_TALLY_BEGIN.FireEvent(loop); });
    }
    expectHeard("coffee", [] { Events::SPRINT_BEGIN.FireEvent(); });
    expectHeard("fire",
                [] { Events::APPLY_CHARACTER_EFFECTOR.FireEvent(CharacterEffector::Fire); });
    expectHeard("giftTapInc",
                [] { Events::AUDIO_PLAY_SOUNDEFFECT_PITCH.FireEvent("giftTapInc", 1.5f); });

    // Every clip of every list, and those that the traps play themselves.
    const AudioLibrary& library = *scene.Find<AudioLibrary>("Audio Library");
    std::vector<Asset<Sound>> clips;
    for (const auto* list : {&library.footstepRunSounds, &library.impactSounds, &library.grunts,
                             &library.clutterHits, &library.dunceSounds, &library.chickenSounds}) {
        // An empty list would add nothing to the loop below and so pass without a sound being
        // tried.
        EXPECT_FALSE(list->empty());
        clips.insert(clips.end(), list->begin(), list->end());
    }
    for (const Asset<Sound> clip : {library.trapWarningBeep,     library.pendulumBladeBuzzLoop,
                                    library.hammerImpact,        library.hammerCreak,
                                    library.sharkMotor,          library.floorSaw,
                                    library.bearTrapClose,       library.guillotineRelease,
                                    library.guillotineImpact,    library.woodchipperIdle,
                                    library.woodchipperActivate, library.stapleClose,
                                    library.donutBounce,         library.mouseTrap,
                                    library.monsterTruckIdle,    library.monsterTruckRev,
                                    library.pencilStripActivate, library.pencilImpact,
                                    library.filingCabinet,       library.dynomiteExplosion,
                                    library.tanningBedActivate}) {
        clips.push_back(clip);
    }
    for (const Asset<Sound>& clip : clips) {
        // A clip that is not set ends the test here, before its text is read and before it is sent
        // to the player.
        ASSERT_TRUE(clip);
        expectHeard(PayloadText(clip), [&] { Events::AUDIO_PLAY_SOUNDEFFECT_RAW.FireEvent(clip); });
    }
}

}  // namespace
}  // namespace klomb
