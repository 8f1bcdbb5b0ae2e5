#pragma once

#include "base/json.h"
#include "engine/graphics/shape.h"

namespace klomb {

class Content;

/// Reads a shape as docs/content/models.md describes it. Throws `DataError`.
Shape ReadShape(const Json& json, Content& content);

}  // namespace klomb
