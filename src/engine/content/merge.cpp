/*
 * Combines a patch object with the object it builds on. `Merge` first goes through the patch's
 * keys, joining lists and handing the rest to `MergeKeys`, and only then applies `overrides` to
 * the result. `Override` walks down the `children` lists and calls `Merge` again on the child it
 * finds, so a patch there follows the same rules.
 */
#include "engine/content/merge.h"

#include <optional>

#include <fmt/format.h>

namespace klomb {
namespace {

void Put(Json::Members& members, const std::string& key, const Json& value) {
    const auto found = std::ranges::find(members, key, &Json::Member::key);
    // A replaced key keeps its place among the members, and a new one goes to the end.
    if (found == members.end()) {
        if (!value.IsNull()) members.push_back({key, value});
    } else if (value.IsNull()) {
        members.erase(found);
    } else {
        found->value = value;
    }
}

/// Merges objects key by key, `levels` deep.
Json MergeKeys(const Json* base, const Json& patch, int levels) {
    // At level 0 the patch's value replaces the old one whole. `components` start at 2: a `Light`
    // with `color` and `range`, patched with only a new `range`, keeps its `color`, but a field
    // that is itself an object is not merged further.
    if (levels == 0 || !base || !base->IsObject() || !patch.IsObject()) return patch;
    Json::Members members = base->AsObject();
    for (const auto& [key, value] : patch.AsObject()) {
        Put(members, key, MergeKeys(base->Find(key), value, levels - 1));
    }
    return patch.With(std::move(members));
}

/// `object` with the patch merged into the descendant at `path`; nothing if there is none.
std::optional<Json> Override(const Json& object, std::string_view path, const Json& patch) {
    const Json* list = object.Find("children");
    if (!list) return std::nullopt;
    const bool anyDepth = path.starts_with('#');
    const size_t slash = path.find('/');
    // For "#lamp/bulb" the step is "lamp", looked for at any depth, and "bulb" must then be a
    // direct child of it.
    const std::string_view step = path.substr(0, slash).substr(anyDepth ? 1 : 0);

    // A list that had nothing to be appended to is stored as written, so it may still hold nulls
    // and inner lists.
    Json::Array children = Flatten(*list);
    for (Json& child : children) {
        const Json* name = child.Find("name");
        std::optional<Json> changed;
        if (!name || name->AsString() != step) {
            if (anyDepth) changed = Override(child, path, patch);
        } else if (slash != path.npos) {
            changed = Override(child, path.substr(slash + 1), patch);
        } else {
            // Null is tested first because `Merge` needs an object. The null stays in the list as
            // a gap, which `Flatten` drops.
            changed = patch.IsNull() ? patch : Merge(child, patch);
        }
        if (!changed) continue;
        // The first match in depth-first order wins. Each level on the way back up rebuilds its
        // object round the changed child, and `children` may be moved from because the loop ends
        // here.
        child = *changed;
        Json::Members members = object.AsObject();
        Put(members, "children", list->With(std::move(children)));
        return object.With(std::move(members));
    }
    return std::nullopt;
}

}  // namespace

Json Merge(const Json& base, const Json& patch) {
    if (patch.AsObject().empty()) return base;

    Json::Members members = base.AsObject();
    for (const auto& [key, value] : patch.AsObject()) {
        // Left for last, so that paths can also name children that this same patch adds.
        if (key == "overrides") continue;
        const Json* inherited = base.Find(key);
        if (inherited && (key == "children" || key == "shapes")) {
            // The two lists are wrapped in one and flattened, base first: [a, b] and [c] give [a,
            // b, c].
            Put(members, key, value.With(Flatten(value.With(Json::Array{*inherited, value}))));
        } else {
            Put(members, key, MergeKeys(inherited, value, key == "components" ? 2 : 1));
        }
    }

    Json merged = patch.With(std::move(members));
    if (const Json* overrides = patch.Find("overrides")) {
        for (const auto& [path, change] : overrides->AsObject()) {
            const std::optional<Json> changed = Override(merged, path, change);
            if (!changed) change.Fail(fmt::format("there is no \"{}\" to override", path));
            merged = *changed;
        }
    }
    return merged;
}

Json::Array Flatten(const Json& list) {
    Json::Array items;
    for (const Json& item : list.AsArray()) {
        if (item.IsArray()) {
            std::ranges::move(Flatten(item), std::back_inserter(items));
        } else if (!item.IsNull()) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace klomb
