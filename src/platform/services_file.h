#pragma once

#include <filesystem>
#include <string_view>

#include "platform/services.h"

namespace klomb {

/// The services file: a JSON object (comments allowed) with the sections "cloud" {"url",
/// "apiKey"} and "gifHost" {"uploadUrl", "publicHost", "apiKey", "testKey"}, every one of them
/// optional and every value a text.
class ServicesFile {
public:
    /// Looked for in the data folder when no file is named.
    static constexpr std::string_view kDefaultName = "services.json";

    /// Throws `DataError` ("file:line: what") for a file that cannot be read, is not JSON, holds a
    /// value that is not a text or a name it does not know. No message quotes the file's text,
    /// so a key in it never reaches a log.
    static Services Read(const std::filesystem::path& file);

    /// The services of a launch: those of `file`, or with none named, of `kDefaultName` in
    /// `dataFolder` if it is there. A file that cannot be used is one warning, and the game plays
    /// offline.
    static Services Load(const std::filesystem::path& file,
                         const std::filesystem::path& dataFolder);
};

}  // namespace klomb
