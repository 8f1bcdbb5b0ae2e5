// A placed entity and its data string: the first line names a template that sections place
// ("traps/hammer"), the rest is the string. Placed and handed its data as the spawner does.

#include <cstddef>
#include <cstdint>

#include "booted_game.h"
#include "engine/scene/template.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace klomb;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return 0;
    const std::string name(input.substr(0, end));
    Scene& scene = BootedGame().GetScene();
    Content& content = scene.GetContent();
    // What a section may place: a whole template that carries data. Parts that only load
    // inside another are left out.
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> placeable;
        for (const std::string_view folder : {"traps", "clutter", "pickups", "people"}) {
            for (std::string& found : content.List(folder)) {
                try {
                    if (content.Load<Template>(found).Get<EntityCarrier>()) {
                        placeable.push_back(std::move(found));
                    }
                } catch (const DataError&) {
                }
            }
        }
        return placeable;
    }();
    if (std::ranges::find(names, name) == names.end()) return 0;

    Object& placed = scene.Spawn(content.Load<Template>(name), Vec3(0, 0, 40));
    placed.Get<EntityCarrier>()->SetEntityData(std::string(input.substr(end + 1)));
    placed.Destroy();
    BootedGame().Step();
    return 0;
}
