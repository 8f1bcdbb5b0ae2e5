/*
 * Finds the content folder from the running executable's path, which Linux exposes under /proc.
 */
#include "app/options.h"

namespace klomb {

std::filesystem::path DefaultContentFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return std::filesystem::weakly_canonical(program.parent_path() / "content");
}

}  // namespace klomb
