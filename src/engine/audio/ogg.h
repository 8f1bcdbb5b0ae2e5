#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace klomb {

/// Decoded sound: mono, or stereo with its channels interleaved.
struct Samples {
    int channels = 1;
    int rate = 44100;
    std::vector<int16_t> values;
};

/// The length in seconds, read without decoding; nothing unless it is mono or stereo Ogg Vorbis.
std::optional<float> OggDuration(const std::filesystem::path& path);

/// As much of the file as can be decoded. Safe on any thread.
Samples DecodeOgg(const std::filesystem::path& path);

}  // namespace klomb
