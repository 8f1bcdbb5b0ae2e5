#pragma once

#include "engine/content/schema.h"

namespace klomb {

/// The nested groups that sources play in, as mixer.json lists them.
struct Mixer {
    struct Group {
        std::string name;
        std::string parent;     ///< a group listed before this one, or none
        std::string parameter;  ///< the name under which the game sets its level, or none

        static void Describe(Schema<Group>& schema);
    };

    std::vector<Group> groups;
    std::string defaultGroup;  ///< for sources that name none

    static const Mixer& Of(Content& content);
    static void Describe(Schema<Mixer>& schema);
    void Finish(const Json& where) const;

    /// Nullptr if there is none of that name.
    const Group* Find(std::string_view name) const;
};

}  // namespace klomb
