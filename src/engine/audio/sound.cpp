/*
 * Opening a sound finds its file and measures its length; a file of the wrong kind is reported
 * against the name that asked for it.
 */
#include "engine/audio/sound.h"

#include <fmt/format.h>

#include "engine/audio/ogg.h"
#include "engine/content/content.h"

namespace klomb {

void Sound::Open(const Json& name, Content& content) {
    file = content.Locate(name, ".ogg");
    const std::optional<float> length = OggDuration(file);
    if (!length) name.Fail(fmt::format("{}.ogg is not mono or stereo Ogg Vorbis", name.AsString()));
    duration = *length;
}

}  // namespace klomb
