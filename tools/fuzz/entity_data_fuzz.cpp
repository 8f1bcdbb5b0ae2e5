// A placed entity and its data string: the first line names a template that sections place
// ("traps/hammer"), the rest is the string. Placed and handed its data as the spawner does.

#include <cstddef>
#include <cstdint>

#include "booted_game.h"
#include "engine/scene/template.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

bool IsPlaceable(std::string_view name) {
    for (const std::string_view folder : {"traps/", "clutter/", "pickups/", "people/"}) {
        if (name.starts_with(folder)) return true;
    }
    return false;
}

}  // namespace
}  // namespace klomb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace klomb;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return 0;
    const std::string name(input.substr(0, end));
    Scene& scene = BootedGame().GetScene();
    Content& content = scene.GetContent();
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (const std::string_view folder : {"traps", "clutter", "pickups", "people"}) {
            for (std::string& found : content.List(folder)) all.push_back(std::move(found));
        }
        return all;
    }();
    if (!IsPlaceable(name) || std::ranges::find(names, name) == names.end()) return 0;

    Object& placed = scene.Spawn(content.Load<Template>(name), Vec3(0, 0, 40));
    if (const Ref<EntityCarrier> carrier = placed.Get<EntityCarrier>()) {
        carrier->SetEntityData(std::string(input.substr(end + 1)));
    }
    placed.Destroy();
    BootedGame().Step();
    return 0;
}
