/*
 * Stores type-erased entries by name. The first entry under a name stays, and the views used as
 * keys must outlive the registry.
 */
#include "engine/content/registry.h"

#include <fmt/format.h>

namespace klomb {

void Registry::Insert(std::string_view name, std::type_index family, const void* entry) {
    _entries.try_emplace(name, family, entry);
}

const void* Registry::Lookup(std::string_view name, std::type_index family,
                             std::string_view familyName, const Json& where) const {
    const auto found = _entries.find(name);
    // The family must match too, since `Find` casts the pointer to that family's entry type.
    if (found == _entries.end() || found->second.first != family) {
        where.Fail(fmt::format("unknown {} \"{}\"", familyName, name));
    }
    return found->second.second;
}

}  // namespace klomb
