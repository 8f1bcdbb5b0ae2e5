/*
 * Joins the source directory, fixed at compile time, to a literal subfolder.
 */
#include "support/folders.h"

namespace klomb {

std::filesystem::path ContentFolder() {
    return KLOMB_SOURCE_DIR "/content";
}

std::filesystem::path TestsFolder() {
    return KLOMB_SOURCE_DIR "/tests";
}

}  // namespace klomb
