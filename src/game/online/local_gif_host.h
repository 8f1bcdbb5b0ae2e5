#pragma once

#include <filesystem>
#include <string_view>

#include "platform/http_client.h"

namespace klomb {

/// Stands in for the GIF host when none is configured. It keeps a copy of the replay in a folder
/// of its own, where no round's reset looks, and answers the way the host does, with the copy's
/// name for an id; there is no public link.
class LocalGifHost {
public:
    explicit LocalGifHost(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Keeps the bytes under the name, wholly or not at all: 200 and {"data": {"id": ID}}, or a
    /// failure that says why.
    HttpResponse Keep(const std::filesystem::path& name, std::string_view bytes) const;
    /// Where the replay of that id is kept.
    std::filesystem::path PathOf(std::string_view id) const;

private:
    std::filesystem::path _folder;
};

}  // namespace klomb
