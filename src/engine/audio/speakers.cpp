/*
 * Drives OpenAL with a fixed pool of voices. A file must pass `Prepare`, asked again until it says
 * true, before `Start` can play it. A voice goes from the idle list to its user, by `Release` to
 * the fading list, and by `Advance` back to the idle one, so it is in one place at a time. Each
 * decoded file keeps one buffer, which all its voices share until the speakers are destroyed.
 */
#include "engine/audio/speakers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace klomb {
namespace {

constexpr int kVoices = 64;
/// The device eases every change of gain over one block of its mix, which is shorter than this.
constexpr float kFadeSeconds = 0.06f;

/// Sound drivers print a screenful while they look for a card that is not there.
class HushedErrors {
public:
    // The duplicate keeps the real stream, so that the destructor can put it back. The descriptor
    // belongs to the whole process: other threads' errors are hushed meanwhile too.
    HushedErrors() : _saved(dup(STDERR_FILENO)) { Redirect(open("/dev/null", O_WRONLY)); }
    ~HushedErrors() { Redirect(_saved); }

private:
    static void Redirect(int file) {
        if (file < 0) return;
        dup2(file, STDERR_FILENO);
        // `dup2` has made a second descriptor for the same stream, so this one is no longer
        // needed.
        close(file);
    }

    int _saved;
};

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was made on.
struct Speakers::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    static std::unique_ptr<Speakers> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto opened = std::make_unique<Context>();
        // Owned from here on, so that the early return below closes the device.
        opened->device.reset(device);
        opened->context.reset(alcCreateContext(device, attributes));
        if (!opened->context || !alcMakeContextCurrent(opened->context.get())) return nullptr;
        return std::unique_ptr<Speakers>(new Speakers(std::move(opened)));
    }
};

std::unique_ptr<Speakers> Speakers::OpenDevice() {
    const HushedErrors hushed;
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Context::Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    const HushedErrors hushed;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    return Context::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Speakers::Speakers(std::unique_ptr<Context> context)
    : _context(std::move(context)), _voices(kVoices) {
    // Distance is already part of the gain that callers pass, and positions only carry the pan.
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, _voices.data());
    _idle = _voices;
}

Speakers::~Speakers() {
    // Voices go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. Both need the context to be current, so it is let go last. A file that was never
    // finished has buffer 0, which OpenAL ignores.
    alDeleteSources(kVoices, _voices.data());
    for (const auto& [file, recording] : _recordings) alDeleteBuffers(1, &recording.buffer);
    alcMakeContextCurrent(nullptr);
}

bool Speakers::Prepare(const std::filesystem::path& file, bool inBackground) {
    Recording& recording = _recordings[file];
    if (recording.buffer) return true;
    if (!recording.decoding.valid()) {
        recording.decoding =
            std::async(inBackground ? std::launch::async : std::launch::deferred, DecodeOgg, file);
    }
    // A deferred task answers `deferred`, not `timeout`, so a short file goes straight on and is
    // decoded inside `get`, on this thread. A background one is only looked at, never waited for.
    if (recording.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        return false;
    }
    const Samples samples = recording.decoding.get();
    // `get` has emptied the future; from now on the buffer's number marks the file as done. A file
    // that yields no samples gets a buffer as well, so it is not decoded again.
    alGenBuffers(1, &recording.buffer);
    alBufferData(recording.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
    return true;
}

std::optional<Speakers::Voice> Speakers::Start(const std::filesystem::path& file,
                                               const Tone& tone) {
    if (_idle.empty()) return std::nullopt;
    const Voice voice = _idle.back();
    _idle.pop_back();
    // Throws if the file was never given to `Prepare`.
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(_recordings.at(file).buffer));
    // Before playing, because the voice still has the zero gain that `Release` left on it.
    Adjust(voice, tone);
    alSourcePlay(voice);
    return voice;
}

// The depth keeps the position at distance 1: a pan of 0.6 becomes (0.6, 0, -0.8). The pan must
// lie within -1..1, or the root is not a number.
void Speakers::Adjust(Voice voice, const Tone& tone) {
    alSourcef(voice, AL_GAIN, tone.gain);
    alSourcef(voice, AL_PITCH, tone.pitch);
    alSourcei(voice, AL_LOOPING, tone.loop);
    // On the half circle in front of the device's own listener, who never moves.
    alSource3f(voice, AL_POSITION, tone.pan, 0, -std::sqrt(1 - tone.pan * tone.pan));
}

// The caller must forget the voice now. Released twice, it would enter the idle list twice and be
// handed to two sounds.
void Speakers::Release(Voice voice) {
    alSourcef(voice, AL_GAIN, 0);
    _fading.push_back({voice, kFadeSeconds});
}

bool Speakers::IsSounding(Voice voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Speakers::Advance(float seconds) {
    for (Fade& fade : _fading) {
        fade.secondsLeft -= seconds;
        if (fade.secondsLeft > 0) continue;
        // Stopped before it is idle, since OpenAL does not let a playing source change its buffer.
        // At 60 frames a second this comes in the fourth frame after the release.
        alSourceStop(fade.voice);
        _idle.push_back(fade.voice);
    }
    std::erase_if(_fading, [](const Fade& fade) { return fade.secondsLeft <= 0; });
}

void Speakers::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_context->device.get());
}

std::vector<float> Speakers::Mix(float seconds) {
    // Rounded to whole frames: half a second is 22050 frames, or 44100 floats.
    const int frames = static_cast<int>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(_context->device.get(), mix.data(), frames);
    return mix;
}

}  // namespace klomb
