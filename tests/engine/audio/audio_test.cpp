/*
 * Plays real clips through loopback speakers and judges the sound by the samples that come out.
 * Listen runs a frame, then pulls a frame's length of mix, so game time and heard time advance
 * together; Loudness builds on it to give one figure per ear. Speakers must be connected before a
 * test listens, and the test on playing time leaves them off at first to count frames in silence.
 * Sources are written as JSON fields and enter the scene through SpawnSource.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg.h"
#include "engine/audio/speakers.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public testing::Test, public Stage {
protected:
    // The doubled braces are fmt's escape for single ones, so the fields end up inside the
    // AudioSource object of a complete JSON template.
    AudioSource& SpawnSource(std::string_view fields, Vec3 position = kZero) {
        Object& object =
            Spawn(fmt::format(R"({{"components": {{"AudioSource": {{{}}}}}}})", fields));
        object.SetPosition(position);
        return *object.Get<AudioSource>();
    }

    /// Runs frames and returns what the speakers play meanwhile.
    std::vector<Vec2> Listen(float seconds) {
        std::vector<Vec2> heard;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames(1);
            const std::vector<float> mix = audio.GetSpeakers()->Mix(kFrame);
            // The mix alternates left and right, so two floats make one Vec2.
            for (size_t i = 0; i < mix.size(); i += 2) heard.emplace_back(mix[i], mix[i + 1]);
        }
        return heard;
    }

    /// Left and right, after what played before has faded.
    Vec2 Loudness() {
        Listen(0.1f);
        const std::vector<Vec2> heard = Listen(0.3f);
        Vec2 energy(0);
        for (const Vec2 sample : heard) energy += sample * sample;
        // Root mean square for each ear, so the sign of the samples and the length of the stretch
        // do not matter.
        return glm::sqrt(energy / static_cast<float>(heard.size()));
    }

    Audio& audio = scene.Service<Audio>();
};

TEST_F(AudioTest, TheMixHoldsTheClip) {
    audio.Connect(Speakers::OpenLoopback());
    const AudioSource& source = SpawnSource(R"("clip": "sounds/jump", "playOnEnable": true)");
    const Samples clip = DecodeOgg(source.clip->file);
    ASSERT_EQ(clip.channels, 1);
    // The extra 0.2 seconds keep the index below in range once the latency is added to the clip's
    // last sample.
    const std::vector<Vec2> heard = Listen(source.clip->duration + 0.2f);

    float bestLikeness = 0;
    // The delay through the speakers is unknown, so shifts of 0 to 199 samples are tried and the
    // best match is kept. Dividing by both energies makes the likeness independent of volume, with
    // 1 for the same shape. A silent stretch gives 0 / 0, and std::max then keeps its first
    // argument, the best so far.
    for (size_t latency = 0; latency < 200; ++latency) {
        float both = 0, played = 0, written = 0;
        for (size_t i = 0; i < clip.values.size(); ++i) {
            const float value = clip.values[i];
            const float left = heard[i * Speakers::kLoopbackRate / clip.rate + latency].x;
            both += left * value;
            played += left * left;
            written += value * value;
        }
        bestLikeness = std::max(bestLikeness, both / std::sqrt(played * written));
    }
    EXPECT_GT(bestLikeness, 0.95f);
    EXPECT_NEAR(Loudness().x, 0, 1e-4f);
}

TEST_F(AudioTest, VolumeGroupsAndDistanceSetTheLoudness) {
    audio.Connect(Speakers::OpenLoopback());
    Spawn(R"({"components": {"AudioListener": {}}})");
    const auto measure = [&](std::string_view fields, Vec3 position) {
        AudioSource& source = SpawnSource(
            fmt::format(R"("clip": "sounds/shark_motor", "loop": true, {})", fields), position);
        source.Play();
        const Vec2 loudness = Loudness();
        // Without this the loop would go on sounding in the next measurement.
        source.Owner().Destroy();
        return loudness;
    };
    const Vec2 full = measure(R"("volume": 1)", kZero);
    ASSERT_GT(full.x, 0.01f);

    // The share is the loudness relative to the full one. A change of -6 dB is a factor of about
    // 0.5, so a source in Round, turned down by both settings, keeps 0.5 * 0.5 = 0.25, while
    // Effects ignores the round setting and Music ignores both.
    const struct {
        std::string_view fields;
        float distance, effectsDecibels, roundDecibels, share;
    } cases[] = {
        {R"("volume": 0.5)", 0, 0, 0, 0.5f},
        {R"("group": "Round")", 0, -6, -6, 0.25f},
        {R"("group": "Effects")", 0, -6, -77, 0.5f},
        {R"("group": "Effects")", 0, -80, 0, 0},
        {R"("group": "Music")", 0, -80, -77, 1},
        {R"("range": 10)", 6, 0, 0, 0.25f},
        {R"("range": 10)", 10, 0, 0, 0},
        {R"("spatial": false)", 500, 0, 0, 1},
    };
    for (const auto& c : cases) {
        audio.SetDecibels("seVol", c.effectsDecibels);
        audio.SetDecibels("roundAudioVol", c.roundDecibels);
        EXPECT_NEAR(measure(c.fields, kForward * c.distance).x / full.x, c.share, 0.01f)
            << c.fields;
    }

    // The last case left both settings at 0 dB, so only the position tells the ears apart.
    const Vec2 onTheRight = measure(R"("volume": 1)", {6, 0, 0});
    EXPECT_GT(onTheRight.y, 1.5f * onTheRight.x);
}

TEST_F(AudioTest, LoopsOutOfEarshotTakeNoVoiceAndComeInWhenNear) {
    audio.Connect(Speakers::OpenLoopback());
    Object& listener = Spawn(R"({"components": {"AudioListener": {}}})");
    for (int i = 1; i <= 100; ++i) {
        SpawnSource(R"("clip": "sounds/shark_motor", "loop": true, "playOnEnable": true)",
                    {0, 0, i * 100});
    }
    EXPECT_EQ(Loudness(), Vec2(0));
    // This is where the last of the hundred loops stands, at 100 * 100.
    listener.SetPosition({0, 0, 100 * 100});
    EXPECT_GT(Loudness().x, 0.01f);
}

TEST_F(AudioTest, PlayingLastsTheSameWithAndWithoutSpeakersAndInSlowMotion) {
    AudioSource& source = SpawnSource(R"("clip": "sounds/game_over", "pitch": 2)");
    const auto framesPlayed = [&] {
        int frames = 0;
        for (source.Play(); source.IsPlaying(); ++frames) RunFrames(1);
        return frames;
    };
    const int inSilence = framesPlayed();
    // Pitch 2 plays the clip in half its duration; one frame of rounding is allowed.
    EXPECT_NEAR(inSilence, source.clip->duration / 2 / kFrame, 1);

    audio.Connect(Speakers::OpenLoopback());
    // Slow motion must not stretch the sound: the count has to match the silent run at normal
    // speed exactly.
    scene.Time().scale = 0.1f;
    EXPECT_EQ(framesPlayed(), inSilence);

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, RefusesBrokenContent) {
    const std::pair<std::string_view, std::string> cases[] = {
        {R"("clip": "sounds/kazoo")", "sounds/kazoo"},
        {R"("group": "Basement")", "no group \"Basement\""},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { SpawnSource(c.first); }, ThrowsMessage<DataError>(HasSubstr(c.second)));
    }
    // A file that is no Ogg gives an empty result here, not an exception.
    EXPECT_FALSE(OggDuration(ContentFolder() / "mixer.json"));
}

}  // namespace
}  // namespace klomb
