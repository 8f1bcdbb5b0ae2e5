#pragma once

#include <string>

namespace klomb {

class Content;
class Json;

/// A text file read whole: "missions/missions" names missions/missions.txt.
struct TextAsset {
    std::string text;

    void Open(const Json& name, Content& content);
};

}  // namespace klomb
