// A content file of any bytes, read as a template beside the shipped ones: the reader may only
// answer with a DataError.

#include <cstddef>
#include <cstdint>

#include "app/options.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace klomb;
    static LogCapture silence([](LogLevel, std::string_view) {});
    // A fresh folder each time, so that nothing read before is cached.
    Content content(DefaultContentFolder());
    RegisterEngine(content.Types());
    RegisterGame(content.Types());
    content.Provide("fuzzed.json", std::string(reinterpret_cast<const char*>(data), size));
    try {
        content.Load<Template>("fuzzed");
    } catch (const DataError&) {
    }
    return 0;
}
