#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/ogg.h"

namespace klomb {

/// The sound device: a fixed number of voices, each playing one file. All OpenAL is in here.
class Speakers {
public:
    using Voice = unsigned;

    struct Tone {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 left .. 1 right; stereo files ignore it
        bool loop = false;
    };

    static constexpr int kLoopbackRate = 44100;

    /// The machine's default device; null if it has none.
    static std::unique_ptr<Speakers> OpenDevice();
    /// A device that mixes only when `Mix` asks.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Decodes the file on first use, on another thread if `inBackground`; true once it is done.
    bool Prepare(const std::filesystem::path& file, bool inBackground);
    /// Plays a prepared file; nothing when every voice is taken.
    std::optional<Voice> Start(const std::filesystem::path& file, const Tone& tone);
    void Adjust(Voice voice, const Tone& tone);
    /// Gives the voice back. What it still plays fades out, so that it ends without a click.
    void Release(Voice voice);
    bool IsSounding(Voice voice) const;
    /// Once a frame: frees the voices that have faded out.
    void Advance(float seconds);
    void SetPaused(bool paused);

    /// Loopback only: the next stretch of the mix, left and right interleaved.
    std::vector<float> Mix(float seconds);

private:
    struct Recording {
        std::future<Samples> decoding;
        unsigned buffer = 0;
    };
    struct Fade {
        Voice voice;
        float secondsLeft;
    };
    struct Context;

    explicit Speakers(std::unique_ptr<Context> context);

    std::unique_ptr<Context> _context;
    std::map<std::filesystem::path, Recording> _recordings;
    std::vector<Voice> _voices;
    std::vector<Voice> _idle;
    std::vector<Fade> _fading;
};

}  // namespace klomb
