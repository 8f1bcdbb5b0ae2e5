/*
 * Measures and decodes Ogg Vorbis files through vorbisfile. Both functions open the file anew for
 * the length of the call and share no state, and both ask whether it is playable before they use
 * it.
 */
#include "engine/audio/ogg.h"

#include <bit>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace klomb {
namespace {

class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path)
        : _open(ov_fopen(path.c_str(), &_file) == 0) {}
    ~OggFile() {
        // After a failed open vorbisfile has nothing to clear.
        if (_open) ov_clear(&_file);
    }
    // A copy would clear the same decoder twice.
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    // The order matters: there is no stream information to ask for until the file is open. An
    // unknown length comes back negative and so fails the last test.
    bool IsPlayable() { return _open && Channels() <= 2 && Frames() > 0; }
    int Channels() { return ov_info(&_file, 0)->channels; }
    int Rate() { return static_cast<int>(ov_info(&_file, 0)->rate); }
    int64_t Frames() { return ov_pcm_total(&_file, -1); }

    /// Fills the front of `values` and returns how many; 0 at the end or at damage.
    size_t Read(std::span<int16_t> values) {
        const long bytes = ov_read(&_file, reinterpret_cast<char*>(values.data()),
                                   static_cast<int>(values.size_bytes()),
                                   std::endian::native == std::endian::big, sizeof(int16_t),
                                   /*sgned=*/1, nullptr);
        // A read may fill less than was asked: 4096 bytes are 2048 values. Negative error codes
        // become 0, which ends the loop in `DecodeOgg`.
        return std::max(bytes, 0L) / sizeof(int16_t);
    }

private:
    OggVorbis_File _file{};
    bool _open;
};

}  // namespace

std::optional<float> OggDuration(const std::filesystem::path& path) {
    OggFile file(path);
    if (!file.IsPlayable()) return std::nullopt;
    // A frame holds one value for each channel, so 88200 frames at 44100 Hz last 2 seconds in mono
    // and stereo alike.
    return static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
}

Samples DecodeOgg(const std::filesystem::path& path) {
    OggFile file(path);
    if (!file.IsPlayable()) return {};

    // Grown as it decodes: the length a damaged file claims could be anything.
    Samples samples{file.Channels(), file.Rate()};
    std::array<int16_t, 4096> chunk;
    while (const size_t count = file.Read(chunk)) {
        samples.values.insert(samples.values.end(), chunk.begin(), chunk.begin() + count);
    }
    return samples;
}

}  // namespace klomb
