/*
 * Decodes every clip in the sounds folder and checks that its peak lies in a set range, that it
 * starts and ends without a click, and that it is no copy of another clip. Decode() gives one run
 * of samples per channel; the test measures each channel alone, then compares the first channel
 * with those of the clips heard before.
 */
#include <gmock/gmock.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include "support/folders.h"

namespace klomb {
namespace {

using Samples = std::vector<float>;
using Channels = std::vector<Samples>;

/// Empty if the file is not Ogg Vorbis.
Channels Decode(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Channels channels(static_cast<size_t>(ov_info(&file, -1)->channels));
    float** block = nullptr;
    for (long count = 0; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;) {
        for (size_t i = 0; i < channels.size(); ++i) {
            // count is in samples per channel, and block points into the decoder's own buffer,
            // which the next read reuses, so the samples are copied out now.
            channels[i].insert(channels[i].end(), block[i], block[i] + count);
        }
    }
    ov_clear(&file);
    return channels;
}

bool Loops(const std::string& name) {
    static const std::set<std::string> others = {"music", "monster_truck_idle", "shark_motor",
                                                 "woodchipper_idle"};
    return name.ends_with("_loop") || others.contains(name);
}

float Decibels(float sample) {
    // Full scale, 1, gives 0 dB and 0.1 gives -20. A sample of 0 gives minus infinity, which is
    // below every limit, so a silent start passes.
    return 20 * std::log10(std::abs(sample));
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

/// A seam clicks when it is a larger step than the sound takes by itself on either side.
void ExpectSeamless(std::span<const float> samples) {
    constexpr size_t kNear = 320;
    // samples must hold at least kNear values, which the caller asserts. With 0.04 as the largest
    // step near the ends, the seam has to stay under 0.06.
    EXPECT_LT(std::abs(samples.front() - samples.back()),
              1.5f * std::max(LargestStep(samples.first(kNear)), LargestStep(samples.last(kNear))));
}

/// 1 when two sounds of about one length are the same wave at any volume; near 0 when unrelated.
float Likeness(const Samples& a, const Samples& b) {
    const auto [shorter, longer] = std::minmax({a.size(), b.size()});
    if (longer - shorter > shorter / 10) return 0;
    const auto dot = [length = shorter](const Samples& x, const Samples& y) {
        return std::inner_product(x.data(), x.data() + length, y.data(), 0.0f);
    };
    // If b is a at half volume, with S for dot(a, a), this is 0.5 S / sqrt(S * 0.25 S) = 1. abs()
    // makes an inverted wave count as the same too.
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(Sounds, EveryClipIsDistinctHasHeadroomAndDoesNotClick) {
    std::map<std::string, Samples> heard;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "sounds")) {
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const Channels channels = Decode(entry.path());
        ASSERT_FALSE(channels.empty());

        for (const Samples& samples : channels) {
            ASSERT_GT(samples.size(), 1000u);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            const float peak = Decibels(std::max(-lowest, highest));
            EXPECT_LT(peak, -1);
            EXPECT_GT(peak, -30);
            if (Loops(name)) {
                ExpectSeamless(samples);
            } else {
                EXPECT_LT(Decibels(samples.front()), -40);
                EXPECT_LT(Decibels(samples.back()), -40);
            }
        }
        for (const auto& [other, samples] : heard) {
            EXPECT_LT(Likeness(channels.front(), samples), 0.95f) << "sounds like " << other;
        }
        // Stored after the comparison, or the clip would be compared with itself; each pair is
        // compared once, in whatever order the folder is listed.
        heard[name] = channels.front();
    }
    EXPECT_THAT(heard, testing::Contains(testing::Key("music")));
}

}  // namespace
}  // namespace klomb
