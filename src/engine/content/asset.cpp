/*
 * Copies the name into the exception, which may outlive the view.
 */
#include "engine/content/asset.h"

#include <string>

namespace klomb {

void ThrowMissing(std::string_view what) {
    throw MissingReference(std::string(what));
}

}  // namespace klomb
