#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "support/folders.h"

namespace klomb {

/// An empty engine on the shipped content folder, for tests that bring their own few objects.
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Stage(uint64_t seed = 1) : engine(content, seed) { RegisterEngine(content.Types()); }

    /// Spawns a template given as JSON text: a definition, or a file's name in quotes.
    Object& Spawn(std::string_view json) {
        return scene.Spawn(content.Load<Template>(Json::Parse(json, "test")));
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(std::lround(seconds / kFrame)); }

    /// Warnings and errors logged so far.
    std::vector<std::string> problems;
    LogCapture capture{[this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) problems.emplace_back(line);
    }};
    Content content{ContentFolder()};
    Engine engine;
    Scene& scene = engine.GetScene();
};

}  // namespace klomb
