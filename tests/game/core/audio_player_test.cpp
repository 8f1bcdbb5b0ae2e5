#include "game/core/audio_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/core/sounds.h"
#include "support/booted_stage.h"

namespace klomb {
namespace {

class GameSound : public testing::Test, protected BootedStage {
protected:
    GameSound() {
        Launch();
        RunFrames(1);
    }
    ~GameSound() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    AudioPlayer& Player() { return *scene.Find<AudioPlayer>("AudioPlayer"); }
    std::string Clip(size_t source) {
        return PayloadText(Player().soundEffectSources[source]->clip);
    }
    float Level(std::string_view name) { return scene.Service<Audio>().Decibels(name); }
};

TEST_F(GameSound, AFullPoolCutsOffItsFirstSource) {
    PlaySound("unknown");
    for (size_t i = 0; i < Player().soundEffectSources.size(); ++i) PlaySound("rankUp");
    EXPECT_EQ(Clip(0), "rank_up");
    Events::APPLY_HAT_EFFECT.FireEvent(SpecialEffect::FartSounds);
    PlaySound("jump");
    EXPECT_THAT(Clip(0), testing::StartsWith("dunce"));
    EXPECT_EQ(Clip(1), "rank_up");
}

TEST_F(GameSound, LevelsFollowTheSettingAndTheRound) {
    for (const auto& [percent, decibels] : {std::pair{0, -80}, {50, -18}, {100, 0}}) {
        Player().SEVolumeChanged(percent);
        EXPECT_EQ(Level("seVol"), decibels);
    }
    const AudioSource& music = *scene.Find<AudioSource>("MusicAudioSource");
    Events::ROUND_ENDED.FireEvent();
    RunSeconds(3);
    EXPECT_EQ(Level("roundAudioVol"), -77);
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    Events::ROUND_RESET.FireEvent(ResetType::Menu);
    RunFrames(1);
    EXPECT_EQ(Level("roundAudioVol"), 0);
    EXPECT_TRUE(music.volume == 1 && music.IsPlaying());
}

}  // namespace
}  // namespace klomb
