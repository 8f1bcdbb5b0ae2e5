/*
 * Makes the folder with `mkdtemp`, which fills in the six X of `name` in place; a failed removal
 * goes unreported.
 */
#include "platform/temp_folder.h"

#include <cstdlib>

namespace klomb {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "klomb-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace klomb
