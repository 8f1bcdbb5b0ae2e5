#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <typeindex>

#include "base/color.h"
#include "engine/content/asset.h"
#include "engine/content/type_info.h"

namespace klomb {

class Registry;

/// The content folder: reads its files, expands `base` and `with`, and owns what is loaded.
/// A name is a path under the folder without its ending. Every fault throws `DataError`.
class Content {
public:
    explicit Content(std::filesystem::path folder);
    ~Content();

    /// The classes that content may name.
    Registry& Types();

    /// Loads a `T` once, from the file that the text names or from a definition in place. A `T`
    /// that is no JSON record reads itself, in `void Open(const Json& nameOrDefinition, Content&)`.
    template <class T>
    const T& Load(const Json& source) {
        if (const void* known = Cached(typeid(T), source)) return *static_cast<const T*>(known);
        // Kept before it is read, so that assets may refer to each other.
        const auto asset = std::make_shared<T>();
        Keep(typeid(T), source, asset);
        if constexpr (requires { asset->Open(source, *this); }) {
            asset->Open(source, *this);
        } else {
            Read(Definition(source), *asset, Reader{*this});
        }
        return *asset;
    }

    template <class T>
    const T& Load(std::string_view name) {
        return Load<T>(Json().With(std::string(name)));
    }

    /// Everything that `List` finds in a folder.
    template <class T>
    std::vector<Asset<T>> LoadFolder(std::string_view folder) {
        std::vector<Asset<T>> assets;
        for (const std::string& name : List(folder)) assets.push_back(Load<T>(name));
        return assets;
    }

    /// The names of the JSON files in and below a folder, sorted. Files and folders whose own
    /// name begins with "_" are only there for others to build on, and are left out.
    std::vector<std::string> List(std::string_view folder) const;

    /// The expanded JSON of the file that a text names, or of a definition in place.
    Json Definition(const Json& source);

    /// Where the file with that name and ending (".ogg") is; it must exist.
    std::filesystem::path Locate(const Json& name, std::string_view ending);
    std::string ReadText(const Json& name, std::string_view ending);

    Color ReadColor(const Json& json);

    /// Stands `text` in for a file, named with its ending.
    void Provide(std::string fileName, std::string text);

    /// The files in the folder that nothing has read or located so far.
    std::vector<std::string> UnusedFiles() const;

private:
    struct State;

    const void* Cached(std::type_index type, const Json& source) const;
    void Keep(std::type_index type, const Json& source, std::shared_ptr<void> asset);

    std::unique_ptr<State> _state;
};

}  // namespace klomb
