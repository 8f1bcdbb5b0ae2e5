/*
 * Finds, reads and caches what the content folder holds. Text goes from a provided string or a
 * file through the expander to `Definition`, and `Load` builds an asset from that. `Cached` and
 * `Keep` must form the same key, or an asset would be loaded twice. `Locate` notes each file it
 * finds, and `UnusedFiles` takes those notes away from the folder's listing.
 */
#include "engine/content/content.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/expander.h"
#include "engine/content/palette.h"
#include "engine/content/registry.h"

namespace klomb {
namespace {

namespace fs = std::filesystem;

/// An asset is known by its name, or by the very value that defines it.
using AssetKey = std::tuple<const void*, std::string, std::type_index>;

// The type is part of the key, so one file loaded as two types makes two assets.
AssetKey KeyOf(std::type_index type, const Json& source) {
    if (source.IsString()) return {nullptr, source.AsString(), type};
    return {source.Identity(), "", type};
}

/// The files in and below `folder`, as sorted paths relative to `root`.
std::set<std::string> FilesBelow(const fs::path& root, std::string_view folder) {
    std::set<std::string> files;
    std::error_code absent;
    // Given an error code, the iterator of a missing folder is simply empty instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).string());
    }
    return files;
}

}  // namespace

struct Content::State {
    struct Kept {
        Json source;  ///< held so that its identity is never given to another value
        // Made as a shared pointer to the real type, it still destroys the asset properly through
        // `void`.
        std::shared_ptr<void> asset;
    };

    fs::path folder;
    Expander expander;
    Registry types;
    std::optional<Palette> palette;
    std::map<std::string, std::string> provided;
    std::set<std::string> used;
    std::map<AssetKey, Kept> assets;
};

// The expander's callback reaches `_state` through `this`, so it can only run once this
// constructor has set it.
Content::Content(fs::path folder)
    : _state(new State{std::move(folder), Expander([this](const Json& name) {
                           return Json::Parse(ReadText(name, ".json"), name.AsString() + ".json");
                       })}) {}

Content::~Content() = default;

Registry& Content::Types() {
    return _state->types;
}

std::vector<std::string> Content::List(std::string_view folder) const {
    std::set<std::string> files = FilesBelow(_state->folder, folder);
    for (const auto& [file, text] : _state->provided) {
        // The slash keeps "levels2/a.json" out of a listing of "levels". A provided file that is
        // also on disk appears once, as the set drops the double.
        if (file.starts_with(fmt::format("{}/", folder))) files.insert(file);
    }
    std::vector<std::string> names;
    for (const std::string& file : files) {
        // The search starts where the folder's own name ends, so a folder beginning with "_" can
        // itself be listed. For "levels", both "levels/_base.json" and "levels/_old/a.json" are
        // left out.
        if (!file.ends_with(".json") || file.find("/_", folder.size()) != file.npos) continue;
        names.push_back(fs::path(file).replace_extension().string());
    }
    return names;
}

Json Content::Definition(const Json& source) {
    return source.IsString() ? _state->expander.ExpandFile(source)
                             : _state->expander.Expand(source);
}

fs::path Content::Locate(const Json& name, std::string_view ending) {
    const std::string file = name.AsString() + std::string(ending);
    // Judged by the text alone, before the disk is touched: two dots in a row are refused even
    // inside a file's name.
    const bool leavesFolder = file.starts_with('/') || file.find("..") != file.npos;
    std::error_code absent;
    if (leavesFolder || !fs::is_regular_file(_state->folder / file, absent)) {
        name.Fail(fmt::format("there is no \"{}\" in {}", file, _state->folder.string()));
    }
    // Written as `FilesBelow` writes it, relative and with its ending, so that the two can be
    // compared.
    _state->used.insert(file);
    return _state->folder / file;
}

std::string Content::ReadText(const Json& name, std::string_view ending) {
    const auto provided = _state->provided.find(name.AsString() + std::string(ending));
    // Returns before `Locate`, so provided text needs no file on disk and marks none as used.
    if (provided != _state->provided.end()) return provided->second;

    const std::ifstream file(Locate(name, ending), std::ios::binary);
    if (!file) name.Fail(fmt::format("\"{}{}\" cannot be read", name.AsString(), ending));
    return (std::ostringstream() << file.rdbuf()).str();
}

Color Content::ReadColor(const Json& json) {
    // Read with the first colour and then kept. If that throws, the palette stays empty and the
    // next colour tries again.
    if (!_state->palette) _state->palette.emplace(Definition(json.With(std::string("palette"))));
    return _state->palette->Read(json);
}

void Content::Provide(std::string fileName, std::string text) {
    _state->provided[std::move(fileName)] = std::move(text);
}

std::vector<std::string> Content::UnusedFiles() const {
    std::vector<std::string> unused;
    // Needs both sides in the same order, which the two sets ensure.
    std::ranges::set_difference(FilesBelow(_state->folder, ""), _state->used,
                                std::back_inserter(unused));
    return unused;
}

const void* Content::Cached(std::type_index type, const Json& source) const {
    const auto found = _state->assets.find(KeyOf(type, source));
    return found == _state->assets.end() ? nullptr : found->second.asset.get();
}

void Content::Keep(std::type_index type, const Json& source, std::shared_ptr<void> asset) {
    // `emplace` leaves an existing entry alone, so references that `Load` has handed out stay
    // valid.
    _state->assets.emplace(KeyOf(type, source), State::Kept{source, std::move(asset)});
}

}  // namespace klomb
