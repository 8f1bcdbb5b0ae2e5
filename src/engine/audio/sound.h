#pragma once

#include <filesystem>

namespace klomb {

class Content;
class Json;

/// An Ogg Vorbis file: "sounds/jump" names sounds/jump.ogg. It is decoded when it is first heard.
struct Sound {
    std::filesystem::path file;
    float duration = 0;  ///< seconds

    void Open(const Json& name, Content& content);
};

}  // namespace klomb
