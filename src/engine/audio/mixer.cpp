/*
 * Describes the mixer's groups to the content reader, loads them through the content cache and
 * looks them up by name. The check in `Finish` makes the parents a tree, which code that climbs
 * from group to parent relies on.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>

namespace klomb {

void Mixer::Group::Describe(Schema<Group>& schema) {
    schema.Required("name", &Group::name);
    schema.Field("parent", &Group::parent);
    schema.Field("parameter", &Group::parameter);
}

const Mixer& Mixer::Of(Content& content) {
    return content.Load<Mixer>("mixer");
}

void Mixer::Describe(Schema<Mixer>& schema) {
    schema.Required("groups", &Mixer::groups);
    schema.Required("default", &Mixer::defaultGroup);
}

void Mixer::Finish(const Json& where) const {
    for (const Group& group : groups) {
        const Group* parent = Find(group.parent);
        // Both pointers lead into the same vector, so comparing them compares places in the list.
        // A group naming itself or a later one fails, which rules out circles.
        if (!group.parent.empty() && (!parent || parent >= &group)) {
            where.Fail(fmt::format("no group \"{}\" before \"{}\"", group.parent, group.name));
        }
    }
    if (!Find(defaultGroup)) where.Fail(fmt::format("no group \"{}\"", defaultGroup));
}

const Mixer::Group* Mixer::Find(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &Group::name);
    return name.empty() || found == groups.end() ? nullptr : &*found;
}

}  // namespace klomb
