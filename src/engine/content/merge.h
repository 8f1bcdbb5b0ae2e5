#pragma once

#include "base/json.h"

namespace klomb {

/// Lays an object over its base. `children` and `shapes` are appended; `components` merge field
/// by field and other objects key by key; `overrides` merge into the descendants that their paths
/// name; null removes; anything else replaces.
Json Merge(const Json& base, const Json& patch);

/// The items of a `children` or `shapes` list, with nulls dropped and inner lists spliced in, so
/// that a parameter can stand for none, one or several.
Json::Array Flatten(const Json& list);

}  // namespace klomb
