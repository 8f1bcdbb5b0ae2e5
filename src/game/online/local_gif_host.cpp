/*
 * Stores a replay on disk and answers as a web host would. Keep makes an id from the file's name,
 * writes the bytes to a temporary file and renames it to the path that PathOf gives for that id.
 * The answer carries the same id, so PathOf leads back to the copy.
 */
#include "game/online/local_gif_host.h"

#include <fstream>

#include <fmt/format.h>

#include "base/json.h"

namespace klomb {
namespace {

/// The name without its extension, in the letters that an id may hold.
std::string IdOf(const std::filesystem::path& name) {
    // The id goes into a file name, so other bytes become underscores: "run 1.gif" gives "run_1".
    std::string id = name.stem().string();
    for (char& letter : id) {
        const bool kept = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                          (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
        if (!kept) letter = '_';
    }
    return id.empty() ? "replay" : id;
}

HttpResponse Failure(std::string why) {
    return {.failed = true, .error = std::move(why)};
}

}  // namespace

HttpResponse LocalGifHost::Keep(const std::filesystem::path& name, std::string_view bytes) const {
    const std::string id = IdOf(name);
    const std::filesystem::path kept = PathOf(id);
    // Written beside, then put in place, so that no half of a replay is ever kept.
    const std::filesystem::path partial = kept.string() + ".part";
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) return Failure(fmt::format("cannot make the folder: {}", error.message()));
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::ssize(bytes));
        file.close();
        // Tested after the close, which flushes: a failed open, write or flush all show here.
        if (!file) {
            std::filesystem::remove(partial, error);
            return Failure("cannot write the replay");
        }
    }
    std::filesystem::rename(partial, kept, error);
    if (error) {
        // This overwrites the rename's error, so the answer has a fixed text.
        std::filesystem::remove(partial, error);
        return Failure("cannot keep the replay");
    }
    // Doubled braces print as single ones.
    return {.status = 200, .body = fmt::format(R"({{"data": {{"id": {}}}}})", QuoteJson(id))};
}

std::filesystem::path LocalGifHost::PathOf(std::string_view id) const {
    return _folder / fmt::format("{}.gif", id);
}

}  // namespace klomb
